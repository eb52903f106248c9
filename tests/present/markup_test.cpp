/*
 * Checks the markup fragments of the result page and the conversion of plain notation into them.
 * The fragment table and its small builders are compared with literal text or with the shared FRAC
 * and WHOLE helpers. The remaining tests feed update_string_format with powers, fractions and
 * mixed numbers, with input it must leave alone, and with very long runs.
 */
#include "present/markup.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expected_markup.hpp"

namespace zetra {
namespace {

using test::FRAC;
using test::WHOLE;

TEST(ResultMarkupTable, FragmentsOfFormatTwo) {
  EXPECT_EQ(ma_mg_resFormat(12), "<sup>");
  EXPECT_EQ(ma_mg_resFormat(13), "</sup>");
  EXPECT_EQ(ma_mg_resFormat(16), "<sub>");
  EXPECT_EQ(ma_mg_resFormat(17), "</sub>");
  EXPECT_EQ(ma_mg_resFormat(18), "<div class=\"sqrtsign\">\u221a</div><div class=\"sqrt\">");
  EXPECT_EQ(ma_mg_resFormat(19), "</div>");
  // A number without a fragment gives empty text, negative and large ones included.
  for (const int row : {0, 1, 2, 3, 9, 14, 15, 20, 21, -1, 22, 1000}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(ma_mg_resFormat(row), "");
  }
  EXPECT_EQ(frac_markup("3", "4"), FRAC("3", "4"));
  EXPECT_EQ(whole_markup("12"), WHOLE("12"));
  EXPECT_EQ(root_markup("5"), "<div class=\"sqrtsign\">\u221a</div><div class=\"sqrt\">5</div>");
  EXPECT_EQ(sub_markup("1,2"), "<sub>1,2</sub>");
}

TEST(UpdateStringFormat, ConvertsPlainNotation) {
  struct row {
    const char* name;
    std::string input;
    std::string expected;
  };
  // Digits are used up from left to right: in 1/2/3 the first fraction takes the 2, so the second
  // slash has no number before it and stays. In 1_2_3/4^2 only the 2 belongs to the fraction, so
  // the parentheses under the exponent leave the 1 outside.
  const std::vector<row> rows = {
      {"power", "x^2", "x<sup>2</sup>"},
      {"spaced negative power", "x ^ -1", "x<sup>-1</sup>"},
      {"several minus signs", "x^--2", "x<sup>--2</sup>"},
      {"caret without exponent stays", "a ^ b^", "a ^ b^"},
      {"fraction", "3/4", FRAC("3", "4")},
      {"plain minus stays outside", "x = -3/2", "x = -" + FRAC("3", "2")},
      {"fraction before variable gets a blank", "3/4x", FRAC("3", "4") + " x"},
      {"capital variable", "3/4X^2", FRAC("3", "4") + " x<sup>2</sup>"},
      {"powered fraction grouped", "3/4 ^2", "(" + FRAC("3", "4") + ")<sup>2</sup>"},
      {"powered mixed number grouped", "1_3/4^2",
       "(" + WHOLE("1") + FRAC("3", "4") + ")<sup>2</sup>"},
      {"mixed number", "1_3/4", WHOLE("1") + FRAC("3", "4")},
      {"prefix only in front of its own fraction", "1_2_3/4^2",
       WHOLE("1") + "(" + WHOLE("2") + FRAC("3", "4") + ")<sup>2</sup>"},
      {"long numbers", "123456789012345/999999999999999",
       FRAC("123456789012345", "999999999999999")},
      {"chained slashes", "1/2/3", FRAC("1", "2") + "/3"},
      {"slash needs digits on both sides", "a/b 3/ /4", "a/b 3/ /4"},
      {"underscore needs digits", "a_ _", "a_ _"},
      {"ready markup unchanged", FRAC("3", "4") + WHOLE("1") + "&#8209; &#178;",
       FRAC("3", "4") + WHOLE("1") + "&#8209; &#178;"},
      {"empty", "", ""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(update_string_format(r.input), r.expected);
  }
}

TEST(UpdateStringFormat, LongRunsStayLinear) {
  // A run that never matches must not be rescanned from every position inside it.
  const std::string digits(200000, '7');
  // No time is asserted: a rescan from each of the 200000 digits would cost about 20 billion steps
  // and show as a stalled test.
  EXPECT_EQ(update_string_format(digits + "_/^"), WHOLE(digits) + "/^");
  const std::string blanks(200000, ' ');
  // Blanks may precede a caret, as in "x ^ -1", so the long run is a possible match that fails for
  // lack of operands.
  EXPECT_EQ(update_string_format("/" + blanks + "^"), "/" + blanks + "^");
}

}  // namespace
}  // namespace zetra
