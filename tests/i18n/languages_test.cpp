#include "i18n/languages.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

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
      if (!code.empty()) {
        EXPECT_TRUE(seen.insert(code).second) << code;
      }
    }
  }
}

TEST(LocaleLanguage, TextBeforeRegionCodesetModifierOrSubtag) {
  const std::pair<std::string_view, std::string_view> rows[] = {
      {"de_DE.UTF-8", "de"}, {"fr.UTF-8", "fr"}, {"sr@latin", "sr"}, {"pt-BR", "pt"}, {"C", "C"},
      {"C.UTF-8", "C"},      {"", ""},
  };
  for (const auto& [locale, language] : rows) EXPECT_EQ(locale_language(locale), language);
}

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
