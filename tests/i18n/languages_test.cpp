/*
 * Pins the lookups between language records, device codes and locale strings. A record's index
 * doubles as its language number, so both the code lookup and the table check depend on the order
 * of language_records. The locale tests first cut a locale name down to its language, then choose
 * among four variables passed as plain strings, so no test has to change the process environment.
 */
#include "i18n/languages.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <set>
#include <string_view>
#include <utility>

namespace zetra {
namespace {

TEST(LanguageRecords, EachListsItsOwnCodeFirstAndNoDeviceCodeTwice) {
  std::set<std::string_view> seen;
  for (std::size_t i = 0; i < language_records.size(); ++i) {
    const language_record& record = language_records[i];
    SCOPED_TRACE(record.code);
    EXPECT_EQ(record.device_codes[0], record.code);
    EXPECT_EQ(language_from_device_code(record.code), static_cast<int>(i));
    for (const std::string_view code : record.device_codes) {
      // The set spans all records, so a code claimed by two languages fails just like one repeated
      // within a record. Empty slots are skipped because two of them would clash.
      if (!code.empty()) {
        EXPECT_TRUE(seen.insert(code).second) << code;
      }
    }
  }
}

// The check every table of texts passes at compile time, here on tables that break it.
TEST(OneBlockPerLanguage, FailsForAMissingExtraOrMisplacedBlock) {
  struct block {
    std::string_view code;
  };
  constexpr std::size_t n = language_records.size();
  std::array<block, n> in_order{};
  for (std::size_t i = 0; i < n; ++i) in_order[i].code = language_records[i].code;
  EXPECT_TRUE(one_block_per_language(in_order));

  std::array<block, n - 1> one_missing{};
  // The remaining blocks are correct and in order, so only the count can give this table away.
  for (std::size_t i = 0; i + 1 < n; ++i) one_missing[i] = in_order[i];
  EXPECT_FALSE(one_block_per_language(one_missing));

  std::array<block, n + 1> one_extra{};
  for (std::size_t i = 0; i < n; ++i) one_extra[i] = in_order[i];
  one_extra[n].code = "xx";
  EXPECT_FALSE(one_block_per_language(one_extra));

  std::array<block, n> swapped = in_order;
  // The length is right and every code is present, so only a comparison position by position
  // catches this.
  std::swap(swapped[3], swapped[4]);
  EXPECT_FALSE(one_block_per_language(swapped));

  std::array<block, n> unnamed = in_order;  // an initialiser one block short leaves it empty
  unnamed[n - 1].code = {};
  EXPECT_FALSE(one_block_per_language(unnamed));
}

TEST(LocaleLanguage, TextBeforeRegionCodesetModifierOrSubtag) {
  const std::pair<std::string_view, std::string_view> rows[] = {
      {"de_DE.UTF-8", "de"}, {"fr.UTF-8", "fr"}, {"sr@latin", "sr"}, {"pt-BR", "pt"}, {"C", "C"},
      {"C.UTF-8", "C"},      {"", ""},
  };
  for (const auto& [locale, language] : rows) EXPECT_EQ(locale_language(locale), language);
}

// The first locale variable that is neither null nor empty settles the locale, starting with
// LC_ALL. LANGUAGE overrides it only if a locale is set and is not C or POSIX: LANGUAGE "de" with
// LANG "C.UTF-8" yields "C".
TEST(EnvironmentDeviceCode, AsGnuProgramsReadTheLocale) {
  struct row {
    const char* name;
    const char* language;
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
    std::string_view code;
  };
  const row rows[] = {
      {"nothing set", nullptr, nullptr, nullptr, nullptr, ""},
      {"LANG alone", nullptr, nullptr, nullptr, "nb_NO.UTF-8", "nb"},
      {"LC_ALL first", nullptr, "it_IT", "ru_RU", "de_DE", "it"},
      {"an empty variable is unset", nullptr, "", "", "fi_FI", "fi"},
      {"LANGUAGE first", "ja_JP:de", "ko_KR", nullptr, nullptr, "ja"},
      // not "pl": the catalogue has no Polish, so the next entry
      {"LANGUAGE skips unknown entries", "pl:zh_TW", nullptr, nullptr, "en_US", "zh"},
      {"LANGUAGE with Norwegian Nynorsk", "nn_NO", nullptr, nullptr, "en_US", "nn"},
      {"LANGUAGE with no known entry", "pl:eo::", nullptr, nullptr, "da_DK", "da"},
      {"LANGUAGE ignored in the C locale", "de", nullptr, nullptr, "C.UTF-8", "C"},
      {"LANGUAGE ignored in the POSIX locale", "de", "POSIX", nullptr, "fr_FR", "POSIX"},
      {"LANGUAGE ignored without a locale", "de", nullptr, nullptr, nullptr, ""},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(environment_device_code(r.language, r.lc_all, r.lc_messages, r.lang), r.code);
  }
}

}  // namespace
}  // namespace zetra
