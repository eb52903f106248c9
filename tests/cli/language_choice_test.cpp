/*
 * Checks how the language index is chosen, once from the value of an option and once from the
 * locale variables. Both ways end in index 1 when nothing matches. The variables are passed in as
 * plain strings, so the tests do not depend on the environment they run in.
 */
#include "cli/language_choice.hpp"

#include <gtest/gtest.h>

#include "i18n/languages.hpp"

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace zetra {
namespace {

TEST(LanguageFromOption, DigitsOfALanguageIndexAreTheIndexAnythingElseADeviceCode) {
  struct row {
    std::string value;
    int language;
  };
  const int last = mg_language_number - 1;
  // Leading zeros do not matter, however many there are, but the value must be below the language
  // count. A device code must match exactly: "de" gives 3, while "de_DE", "DE" and " de" fall back
  // to 1.
  const std::vector<row> rows = {
      {"0", 0},
      {std::to_string(last), last},
      {"007", 7},
      {"0000000000000000000016", 16},
      {std::to_string(mg_language_number), 1},  // one past the last index: a device code
      {std::to_string(mg_language_number) + "0", 1},
      {"99999999999999999999999", 1},
      {"-1", 1},
      {"de", 3},
      {"cz", 0},
      {"cs", 0},
      {"zh", 17},
      {"de_DE", 1},
      {"DE", 1},
      {"", 1},
      {" de", 1},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.value);
    EXPECT_EQ(language_from_option(r.value), r.language);
  }
}

// Every text of two bytes but the digits is a device code: the option picks the language the
// start-up rule picks for it, the first that lists it (Norwegian for "nb", English for "xx").
TEST(LanguageFromOption, EveryTwoByteCodeAsTheStartUpRuleChoosesIt) {
  // The counters are int so that they can reach 256 and hand isdigit a value from 0 to 255; a
  // negative char would be outside its range.
  for (int first = 0; first < 256; ++first) {
    for (int second = 0; second < 256; ++second) {
      const std::string code{static_cast<char>(first), static_cast<char>(second)};
      if (std::isdigit(first) != 0 && std::isdigit(second) != 0) continue;
      ASSERT_EQ(language_from_option(code), language_from_device_code(code))
          << first << " " << second;
    }
  }
}

TEST(LanguageFromLocale, LanguageListThenFirstSetVariableGivesTheLanguagePart) {
  struct row {
    const char* name;
    const char* language_list;
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
    int language;
  };
  // A null pointer is an unset variable, and an empty string counts the same. The first set one of
  // LC_ALL, LC_MESSAGES and LANG decides alone: with LC_ALL at C.UTF-8 the German LANG is not
  // reached. LANGUAGE is tried before it, unless that locale is C or missing. Its entries go left
  // to right, so "pl:eo:pt_BR:de" skips two unlisted ones and stops at pt, index 6.
  const std::vector<row> rows = {
      {"nothing set", nullptr, nullptr, nullptr, nullptr, 1},
      {"LANG with region and codeset", nullptr, nullptr, nullptr, "de_DE.UTF-8", 3},
      {"LANG with codeset only", nullptr, nullptr, nullptr, "fr.UTF-8", 4},
      {"LANG with modifier", nullptr, nullptr, nullptr, "de@euro", 3},
      {"plain code", nullptr, nullptr, nullptr, "ja", 13},
      {"LC_MESSAGES before LANG", nullptr, nullptr, "ru_RU.UTF-8", "de_DE.UTF-8", 2},
      {"LC_ALL before both", nullptr, "es_ES", "ru_RU", "de_DE", 5},
      {"empty counts as unset", nullptr, "", "", "sv_SE.UTF-8", 16},
      {"C locale", nullptr, nullptr, nullptr, "C", 1},
      {"C.UTF-8 locale", nullptr, "C.UTF-8", nullptr, "de_DE.UTF-8", 1},
      {"POSIX locale", nullptr, nullptr, "POSIX", "de_DE", 1},
      {"unlisted language", nullptr, nullptr, nullptr, "pl_PL.UTF-8", 1},
      {"capitals do not match", nullptr, nullptr, nullptr, "DE_de", 1},
      {"Norwegian Bokmål", nullptr, nullptr, nullptr, "nb_NO.UTF-8", 15},
      {"Norwegian Nynorsk", nullptr, "nn_NO", nullptr, nullptr, 15},
      {"LANGUAGE before LC_ALL", "de_DE:fr", "es_ES.UTF-8", nullptr, nullptr, 3},
      {"LANGUAGE's first known entry", "pl:eo:pt_BR:de", nullptr, nullptr, "en_US.UTF-8", 6},
      {"LANGUAGE without a known entry", "pl:eo", nullptr, nullptr, "sv_SE.UTF-8", 16},
      {"LANGUAGE with Norwegian", "nb:en", nullptr, nullptr, "en_GB.UTF-8", 15},
      {"empty LANGUAGE", "", nullptr, nullptr, "fr_FR.UTF-8", 4},
      // not German: GNU programs ignore LANGUAGE in the C locale
      {"LANGUAGE in the C locale", "de", "C", nullptr, "fr_FR", 1},
      {"LANGUAGE without a locale", "de", nullptr, nullptr, nullptr, 1},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(language_from_locale(r.language_list, r.lc_all, r.lc_messages, r.lang), r.language);
  }
}

}  // namespace
}  // namespace zetra
