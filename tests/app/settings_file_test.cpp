/*
 * Checks how settings become text and how that text is read back. Single value texts come first,
 * because the reader's results for odd values follow the same rules: truncation, wrapping, and 0
 * for what is not a number. The reader changes a settings_values in place, so a missing or
 * rejected entry leaves the start value visible. The writer is compared with literal texts and
 * then paired with the reader; the second theme number and the entry mode are written but not read
 * back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/settings_file.hpp"
#include "i18n/languages.hpp"

namespace zetra {
namespace {

struct number_case {
  std::string name;
  std::string text;
  std::int32_t expected;
};

// A value is one optional sign, then digits with at most one point, with white space allowed only
// around it; what breaks this form gives 0. The fraction is cut off, then the whole number wraps
// modulo 2^32 into the signed range: 4294967299 - 4294967296 = 3, and -2147483649 + 4294967296 =
// 2147483647. Four hundred nines exceed the largest double and give 0 instead of wrapping.
TEST(SettingsNumber, ConvertsValueTexts) {
  const std::vector<number_case> cases = {
      {"plain", "17", 17},
      {"empty", "", 0},
      {"white space only", " \t ", 0},
      {"surrounding white space", "\t\n 8\r\f\v ", 8},
      {"plus sign", "+7", 7},
      {"minus sign", "-7", -7},
      {"fraction truncates toward zero", "3.99", 3},
      {"negative fraction truncates toward zero", "-3.99", -3},
      {"leading point", ".5", 0},
      {"trailing point", "5.", 5},
      {"leading zeros", "007", 7},
      {"sign alone", "-", 0},
      {"point alone", ".", 0},
      {"two points", "1.2.3", 0},
      {"exponent is not a number here", "1e3", 0},
      {"hexadecimal", "0x1A", 0},
      {"inner blank", "1 2", 0},
      {"two signs", "--1", 0},
      {"plus before minus", "+-1", 0},  // not -1: one sign only
      {"minus before plus", "-+1", 0},
      {"plus alone", "+", 0},
      {"letters", "abc", 0},
      {"wraps above 2^32", "4294967299", 3},
      {"wraps at 2^31", "2147483648", INT32_MIN},
      {"wraps below -2^31", "-2147483649", INT32_MAX},
      {"beyond a double", std::string(400, '9'), 0},
      {"tiny", "0." + std::string(400, '0') + "1", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(settings_number(c.text), c.expected);
  }
}

// The three numbers are the state expected after reading, so they include start values that the
// text leaves alone.
struct read_case {
  std::string name;
  std::string text;
  std::int32_t theme;
  std::int32_t language;
  std::int32_t form;
};

// Start values as at the end of construction: theme 1, form 1, the device language (5 here).
settings_values detected() {
  settings_values values;
  // Differs from the default language 1, so a row expecting 5 shows that the detected language was
  // kept and not reset.
  values.mg_language = 5;
  return values;
}

// An entry counts only once a semicolon closes it. The theme is the text between the last two
// underscores, so x_btncolor_6_1 gives 6, while btncolor_3 has a single underscore and gives 0.
// The language is the text after the last underscore, so mg_language_1_2_3 gives 3. Theme must lie
// in 0 to 6 and language below mg_language_number, or the old value stays; the form has no limits.
TEST(ReadSettingsText, TakesThemeLanguageAndForm) {
  const std::vector<read_case> cases = {
      {"all entries", "btncolor_3_1;mg_language_4;mg_format_2;mg_format2_0;", 3, 4, 2},
      {"any order, language missing", "mg_format_3;btncolor_5_1;", 5, 5, 3},
      {"empty language value gives 0", "btncolor_2_1;mg_language_;mg_format_1;", 2, 0, 1},
      {"entry without closing semicolon", "btncolor_4_1;mg_language_7", 4, 5, 1},
      {"empty text", "", 1, 5, 1},
      {"garbage", "\x01\xff hello; _ world_;", 1, 5, 1},
      {"theme out of range keeps its value", "btncolor_9_1;", 1, 5, 1},
      {"negative theme keeps its value", "btncolor_-1_1;", 1, 5, 1},
      {"language out of range keeps detected", "mg_language_40;", 1, 5, 1},
      {"negative language keeps detected", "mg_language_-3;", 1, 5, 1},
      {"the language count is out of range",
       "mg_language_" + std::to_string(mg_language_number) + ";", 1, 5, 1},
      {"limits of the ranges",
       "btncolor_6_1;mg_language_" + std::to_string(mg_language_number - 1) + ";", 6,
       mg_language_number - 1, 1},
      {"any form is taken", "mg_format_7;", 1, 5, 7},
      {"negative form is taken", "mg_format_-2;", 1, 5, -2},
      {"huge form wraps", "mg_format_4294967299;", 1, 5, 3},
      {"non-numeric values give 0", "btncolor_x_1;mg_language_y;mg_format_z;", 0, 0, 0},
      {"white space around values", "btncolor_ 3 _1;mg_language_ 4\t;mg_format_\n2 ;", 3, 4, 2},
      {"fractional values truncate", "btncolor_2.9_1;mg_format_-0.5;", 2, 5, 0},
      {"second theme number is dropped", "btncolor_2_9;", 2, 5, 1},
      {"theme between the last two underscores", "x_btncolor_6_1;", 6, 5, 1},
      {"theme value without second number", "btncolor_3;", 0, 5, 1},
      {"value after the last underscore", "mg_language_1_2_3;", 1, 3, 1},
      {"first occurrence wins", "mg_language_3;mg_language_4;mg_format_2;mg_format_3;", 1, 3, 2},
      {"entry mode key is not the form key", "mg_format2_3;", 1, 5, 1},
      {"text around and between entries", "  ;;btncolor_4_1; junk mg_format_2;\n", 4, 5, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh values for each row: the reader leaves untouched what it does not find, so a shared
    // object would carry one row's results into the next.
    settings_values values = detected();
    read_settings_text(c.text, values);
    EXPECT_EQ(values.mg_bgcolor, c.theme);
    EXPECT_EQ(values.mg_language, c.language);
    EXPECT_EQ(values.mg_format, c.form);
    // Neither the second theme number nor the entry mode is read back.
    EXPECT_EQ(values.mg_textcolor, 1);
    EXPECT_EQ(values.mg_format2, 1);
  }
}

// The theme and form start away from their default of 1, so a kept form can be told from one that
// was reset.
TEST(ReadSettingsText, FailedReadSetsThemeZeroOnly) {
  settings_values values = detected();
  values.mg_bgcolor = 4;
  values.mg_format = 2;
  settings_read_failed(values);
  EXPECT_EQ(values.mg_bgcolor, 0);
  EXPECT_EQ(values.mg_language, 5);
  EXPECT_EQ(values.mg_format, 2);
}

// The arguments follow the order of the text: theme, second theme number, language, form, entry
// mode. The second call shows that the overload for a whole settings_values writes the defaults as
// 1 throughout.
TEST(SettingsText, WritesFourEntries) {
  EXPECT_EQ(settings_text(6, 1, 9, 3, 0), "btncolor_6_1;mg_language_9;mg_format_3;mg_format2_0;");
  EXPECT_EQ(settings_text(settings_values{}),
            "btncolor_1_1;mg_language_1;mg_format_1;mg_format2_1;");
}

TEST(SettingsText, RoundTripsEveryValidValue) {
  for (std::int32_t theme = 0; theme <= 6; ++theme) {
    for (std::int32_t language = 0; language <= 17; ++language) {
      for (std::int32_t form = 1; form <= 3; ++form) {
        for (std::int32_t mode = 0; mode <= 1; ++mode) {
          const std::string text = settings_text(theme, 1, language, form, mode);
          settings_values values;
          // The start values 3, 11 and 2 are valid but mostly differ from the written ones, so an
          // entry that the reader skipped would show up as a mismatch instead of passing by
          // chance.
          values.mg_bgcolor = 3;
          values.mg_language = 11;
          values.mg_format = 2;
          read_settings_text(text, values);
          ASSERT_EQ(values.mg_bgcolor, theme) << text;
          ASSERT_EQ(values.mg_language, language) << text;
          ASSERT_EQ(values.mg_format, form) << text;
        }
      }
    }
  }
}

TEST(SettingsText, RoundTripsFormsOutsideTheList) {
  // None of these equals the default form 1, so a dropped entry would fail. The two extremes show
  // that the full 32-bit range survives the conversion to text and back.
  for (const std::int32_t form : {0, 4, -5, INT32_MAX, INT32_MIN}) {
    SCOPED_TRACE(form);
    settings_values values;
    read_settings_text(settings_text(1, 1, 1, form, 1), values);
    EXPECT_EQ(values.mg_format, form);
  }
}

}  // namespace
}  // namespace zetra
