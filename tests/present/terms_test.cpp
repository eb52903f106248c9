/*
 * Checks the text built for a quadratic equation, from single terms up to whole equations, as
 * plain text and as page markup. Tables of literal strings pin single cases. Nested loops and
 * random draws then compare two routes to the same text: a piece written again against one built
 * afresh, and directly written page text against the plain text put through update_string_format.
 * Many tests share the helper that builds fractions, and the term tables share the enum that
 * stands for two flags. Some of the tested functions append to their string while others replace
 * it, so the strings are seeded or reset to suit.
 */
#include "present/terms.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "arith/fraction.hpp"
#include "expected_markup.hpp"
#include "present/forms.hpp"
#include "present/markup.hpp"
#include "present/result_page.hpp"
#include "present/text_clean.hpp"

namespace zetra {
namespace {

using test::FRAC;
using test::WHOLE;

// Stores numerator and denominator exactly as given, with no reduction or sign change. The rows
// with 4/2 rely on this, since they expect an unreduced fraction to be written as it stands.
fraction fr(double n, double d) {
  return fraction{n, d};
}

// How a row sets the term builders' two flags: standalone sets both `leading` and `zero`,
// following neither.
enum class form { leading, zero, standalone, following };

// A term that is not leading gets a joining sign with blanks around it: the value 1 at power 1
// gives "x" when leading but " + x" when following.
bool leading(form f) {
  return f == form::leading || f == form::standalone;
}

// Decides what a zero value becomes: the text "0" when set, an empty string when not. An equation
// can thus drop its zero terms without leaving a stray sign.
bool zero(form f) {
  return f == form::zero || f == form::standalone;
}

TEST(DisplayValue1, WritesEveryKindOfTerm) {
  struct row {
    const char* name;
    fraction value;
    int power;
    form f;
    // As the rows show, 0 adds no parentheses, 1 wraps whatever the value is, and 2 wraps negative
    // values only.
    int paren;
    bool mixed;
    std::string expected;
  };
  // Blanks are part of the contract. An integer touches its variable while a fraction keeps a
  // blank before it, and in mode 2 a negative integer takes the variable inside the parentheses
  // while a negative fraction leaves it outside. The mixed flag splits a value only if it exceeds
  // one and leaves a remainder: 7/4 becomes 1 and 3/4, but 4/2 and 3/4 stay fractions. The large
  // row, 1000000000001/10, gives 100000000000 and 1/10, which would not survive 32-bit arithmetic.
  // An overflow value is written as NaN over NaN, yet vanishes as a following term.
  const std::vector<row> rows = {
      {"one squared", fr(1, 1), 2, form::leading, 0, false, "x^2"},
      {"minus one squared", fr(-1, 1), 2, form::leading, 0, false, "&#8209; x^2"},
      {"integer hugs variable", fr(3, 1), 2, form::leading, 0, false, "3x^2"},
      {"fraction keeps blank", fr(-3, 4), 2, form::leading, 0, false,
       "&#8209; " + FRAC("3", "4") + " x^2"},
      {"zero flag writes zero", fr(0, 1), 1, form::zero, 0, false, "0"},
      {"zero without flag vanishes", fr(0, 1), 1, form::leading, 0, false, ""},
      {"zero following vanishes", fr(0, 1), 1, form::following, 0, false, ""},
      {"following one", fr(1, 1), 1, form::following, 0, false, " + x"},
      {"following minus one", fr(-1, 1), 1, form::following, 0, false, " &#8209; x"},
      {"following negative integer", fr(-5, 1), 0, form::following, 0, false, " &#8209; 5"},
      {"following fraction", fr(3, 4), 1, form::following, 0, false, " + " + FRAC("3", "4") + " x"},
      {"following negative fraction constant", fr(-3, 4), 0, form::following, 0, false,
       " &#8209; " + FRAC("3", "4")},
      {"parentheses always", fr(-5, 1), 0, form::standalone, 1, false, "(&#8209; 5)"},
      {"parentheses always, one", fr(1, 1), 1, form::standalone, 1, false, "(x)"},
      {"negative fraction in parentheses", fr(-3, 4), 0, form::standalone, 2, false,
       "( &#8209; " + FRAC("3", "4") + ")"},
      {"positive needs no parentheses", fr(5, 1), 0, form::standalone, 2, false, "5"},
      {"negative integer keeps variable inside", fr(-3, 1), 1, form::leading, 2, false,
       "(&#8209; 3x)"},
      {"negative fraction keeps variable outside", fr(-3, 4), 1, form::leading, 2, false,
       "( &#8209; " + FRAC("3", "4") + ") x"},
      {"minus one in parentheses", fr(-1, 1), 0, form::standalone, 2, false, "(&#8209; 1)"},
      {"mixed", fr(7, 4), 0, form::standalone, 0, true, WHOLE("1") + FRAC("3", "4")},
      {"negative mixed", fr(-7, 4), 0, form::standalone, 0, true,
       "&#8209; " + WHOLE("1") + FRAC("3", "4")},
      {"unreduced whole stays fraction", fr(4, 2), 0, form::standalone, 0, true, FRAC("4", "2")},
      {"unreduced whole without mixed", fr(4, 2), 0, form::standalone, 0, false, FRAC("4", "2")},
      {"proper fraction with mixed", fr(3, 4), 0, form::standalone, 0, true, FRAC("3", "4")},
      {"mixed, large", fr(1000000000001, 10), 2, form::leading, 0, true,
       WHOLE("100000000000") + FRAC("1", "10") + " x^2"},
      {"overflow, leading", overflow_fraction(), 2, form::leading, 0, false,
       FRAC("NaN", "NaN") + " x^2"},
      {"overflow, constant", overflow_fraction(), 0, form::standalone, 0, false,
       FRAC("NaN", "NaN")},
      {"overflow, following", overflow_fraction(), 1, form::following, 0, false, ""},
  };
  for (const auto& r : rows) {
    // Adds the row's name to a failure message. The trace lasts for one pass of the loop, so a
    // failure names only its own row.
    SCOPED_TRACE(r.name);
    EXPECT_EQ(display_value1(r.value, r.power, leading(r.f), zero(r.f), r.paren, r.mixed),
              r.expected);
  }
}

TEST(RepeatValue1, WritesTheValueAgainAsEachParenthesisModeWouldWriteIt) {
  // Every kind of standalone value: the modes differ in whether they wrap it, a zero is never
  // wrapped, and a negative fraction's opening parenthesis keeps a blank before its minus.
  const std::vector<fraction> values = {
      fr(0, 1),   fr(1, 1),  fr(-1, 1),           fr(12, 1), fr(-12, 1),
      fr(3, 4),   fr(-3, 4), fr(-7, 4),           fr(-1, 2), fr(1000000000001, 10),
      fr(5, NAN), fr(0, 3),  overflow_fraction(),
  };
  for (const fraction& v : values) {
    // The unwrapped text is the reference for the first copy; the second copy must match a fresh
    // build in the mode under test. For -3/4 in the negative mode, the first has no parentheses
    // and the second has them, with a blank after the opening one.
    const std::string once = display_value1(v, 0, true, true, paren_none, false);
    for (const int mode : {paren_none, paren_always, paren_negative}) {
      std::string text = "D = ";
      {
        buffered_out out(text);
        // The two sizes, taken right before and right after the append, bracket exactly the
        // value's own text. The " * " written later must stay outside the range, or it would be
        // repeated too.
        const std::size_t from = out.size();
        append_value1(out, v, 0, true, true, paren_none, false);
        const std::size_t to = out.size();
        out << " * ";
        repeat_value1(out, v, from, to, mode);
      }
      EXPECT_EQ(text, "D = " + once + " * " + display_value1(v, 0, true, true, mode, false))
          << once << ", mode " << mode;
    }
  }
}

// Decimal terms follow other conventions than fraction terms: a leading minus is a plain hyphen
// touching the number, while a following one is the entity with blanks around it. A square is the
// superscript-two entity, but a cube is still written with a caret. A coefficient of 1 or -1 loses
// its digit only if a variable follows, so -1 at power 0 keeps it.
TEST(DisplayValue2, WritesDecimalTerms) {
  struct row {
    const char* name;
    double value;
    int power;
    form f;
    int paren;
    std::string expected;
  };
  const std::vector<row> rows = {
      {"negative decimal", -2.5, 2, form::leading, 0, "-2.5x&#178;"},
      {"leading minus one is plain", -1, 2, form::leading, 0, "-x&#178;"},
      {"leading one", 1, 1, form::leading, 0, "x"},
      {"leading one constant", 1, 0, form::leading, 0, "1"},
      {"zero flag", 0, 2, form::zero, 0, "0"},
      {"zero vanishes", 0, 2, form::leading, 0, ""},
      {"following negative", -10, 1, form::following, 0, " &#8209; 10x"},
      {"following decimal", 5.2, 0, form::following, 0, " + 5.2"},
      {"following minus one", -1, 0, form::following, 0, " &#8209; 1"},
      {"following minus one squared", -1, 2, form::following, 0, " &#8209; x&#178;"},
      {"following one", 1, 2, form::following, 0, " + x&#178;"},
      {"negative in parentheses", -5, 0, form::standalone, 2, "(-5)"},
      {"positive without parentheses", 5, 0, form::standalone, 2, "5"},
      {"parentheses always", 0.5, 1, form::standalone, 1, "(0.5x)"},
      {"cube", 2, 3, form::leading, 0, "2x^3"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(display_value2(r.value, r.power, leading(r.f), zero(r.f), r.paren), r.expected);
  }
}

// Powers of zero and below give the caller's fallback text unchanged, and power 1 is written
// without an exponent.
TEST(DisplayVariable, PowerOrFallback) {
  EXPECT_EQ(display_variable("x", 2, "1"), "x^2");
  EXPECT_EQ(display_variable("x", 3, "1"), "x^3");
  EXPECT_EQ(display_variable("x", 1, "1"), "x");
  EXPECT_EQ(display_variable("x", 0, "1"), "1");
  EXPECT_EQ(display_variable("x", -1, ""), "");
}

// The first nonzero coefficient takes the leading role, so 0, -2, 1 starts with the minus of -2x
// and not with a joining sign. If all three are zero, a single 0 stands on the left so that the
// equation still has two sides.
TEST(EquationText, FractionsLeadWithFirstNonzeroTerm) {
  EXPECT_EQ(equation_text(fr(-1, 2), fr(-4, 3), fr(-1, 4)),
            "&#8209; " + FRAC("1", "2") + " x^2 &#8209; " + FRAC("4", "3") + " x &#8209; " +
                FRAC("1", "4") + " = 0");
  EXPECT_EQ(equation_text(fr(0, 1), fr(0, 1), fr(5, 1)), "5 = 0");
  EXPECT_EQ(equation_text(fr(0, 1), fr(0, 1), fr(0, 1)), "0 = 0");
  EXPECT_EQ(equation_text(fr(0, 1), fr(-2, 1), fr(1, 1)), "&#8209; 2x + 1 = 0");
  EXPECT_EQ(equation_text(fr(1, 1), fr(0, 1), fr(0, 1)), "x^2 = 0");
  EXPECT_EQ(equation_text(fr(1, 1), fr(0, 1), fr(-7, 1)), "x^2 &#8209; 7 = 0");
}

TEST(EquationText, Decimals) {
  EXPECT_EQ(equation_text(-2.5, -10, 5.2), "-2.5x&#178; &#8209; 10x + 5.2 = 0");
  EXPECT_EQ(equation_text(0, 0, 5), "5 = 0");
  EXPECT_EQ(equation_text(0, 0, 0), "0 = 0");
  EXPECT_EQ(equation_text(0, -1, 0), "-x = 0");
}

TEST(EquationText, LeavesNoWhiteSpaceToCollapse) {
  // Every mix of the kinds of coefficient: the terms join with single blanks and none at
  // either end, as the collapsed text would have them.
  const fraction fractions[] = {fr(0, 1),  fr(1, 1),    fr(-1, 1),          fr(7, 1),
                                fr(-7, 1), fr(3, 4),    fr(-3, 4),          fr(-1, 2),
                                fr(9, 2),  fr(1e15, 1), overflow_fraction()};
  const double decimals[] = {0, 1, -1, 7, -7, 0.25, -0.25, 1e-7, 1e21, -1e21};
  // Both comparisons are needed: collapsing deals with runs of white space, trimming with blanks
  // at the ends. A following term that wrongly came first, such as " + x", would hold no run of
  // blanks but would still start with one.
  const auto collapsed = [](const std::string& text) {
    return text == collapse_space(text) && text == trim_space(text);
  };
  for (const fraction& a : fractions)
    for (const fraction& b : fractions)
      for (const fraction& c : fractions) {
        const std::string text = equation_text(a, b, c);
        EXPECT_TRUE(collapsed(text)) << text;
      }
  for (const double a : decimals)
    for (const double b : decimals)
      for (const double c : decimals) {
        const std::string text = equation_text(a, b, c);
        EXPECT_TRUE(collapsed(text)) << text;
      }
}

TEST(EquationText, ShownIsTheMarkupConversionOfThePlainText) {
  // Every mix of the kinds of coefficient, the power of a term that is 1, -1, a fraction or the
  // overflow value among them: the equation and the leading square term written as the log
  // shows them are the plain ones after the markup conversion.
  const fraction fractions[] = {fr(0, 1),  fr(1, 1), fr(-1, 1),   fr(7, 1),
                                fr(-3, 4), fr(9, 2), fr(1e15, 1), overflow_fraction()};
  for (const fraction& a : fractions) {
    std::string term = "x = 1<br>";  // appended to what the text holds
    // Checked in the outer loop because the leading square term depends on the first coefficient
    // alone. The text already in the string must stay in front, untouched.
    append_shown_lead_value1(term, a, 2);
    EXPECT_EQ(term, "x = 1<br>" +
                        update_string_format(display_value1(a, 2, true, false, paren_none, false)));
    for (const fraction& b : fractions)
      for (const fraction& c : fractions) {
        std::string shown = "x = 1<br>";
        append_shown_equation_text(shown, a, b, c);
        EXPECT_EQ(shown, "x = 1<br>" + update_string_format(equation_text(a, b, c)));
      }
  }
  // The loops show only that two routes agree, and both could be wrong in the same way. This case
  // pins the finished markup literally, including a zero middle term that leaves no trace.
  std::string shown;
  append_shown_equation_text(shown, fr(-1, 2), fr(0, 1), fr(3, 1));
  EXPECT_EQ(shown, "&#8209; " + FRAC("1", "2") + " x<sup>2</sup> + 3 = 0");
}

// A form number read from a settings file can be anything; only 1 and 2 are themselves.
TEST(EffectiveForm, EveryOtherNumberIsFormThree) {
  // Negative numbers and both ends of the int range are listed so that neither dropping a sign nor
  // overflowing arithmetic could turn a stray number into form 1 or 2.
  const int rows[][2] = {
      {1, 1}, {2, 2}, {3, 3}, {0, 3}, {4, 3}, {-1, 3}, {-2, 3}, {INT_MIN, 3}, {INT_MAX, 3},
  };
  // Inside this loop the name form is a plain int and hides the enum of the same name.
  for (const auto& [form, expected] : rows) {
    EXPECT_EQ(effective_form(form), expected) << "form " << form;
  }
}

TEST(ShowOriginal, WritesTheEquationAsTyped) {
  struct row {
    const char* name;
    int form;
    // Each row of cells holds a whole part, a numerator and a denominator, as typed. In form 1 the
    // three rows are a, b and c; in form 2 the first two are a and b; in form 3 the first two are
    // a and c, so the second row there becomes the constant.
    fraction_cells cells;
    fraction a, b, c;
    std::string expected;
  };
  // The cells decide how a number looks, so a 4/2 typed for b is shown unreduced although b is
  // passed as 2. A whole-part cell gets the whole-number markup, while a numerator without a
  // denominator is written as a bare number. A leading zero is kept in form 3, as in "0 + 5 = 0",
  // but dropped in form 1 when another term follows.
  const std::vector<row> rows = {
      {"default entry",
       1,
       {{{"-", "1", "2"}, {"1", "1", "3"}, {"-", "1", "4"}}},
       fr(-1, 2),
       fr(-4, 3),
       fr(-1, 4),
       "&#8209; " + FRAC("1", "2") + " x^2 &#8209; " + WHOLE("1") + FRAC("1", "3") + " x &#8209; " +
           FRAC("1", "4") + " = 0"},
      {"empty a, bare minus b, whole c",
       1,
       {{{"", "", ""}, {"-", "", ""}, {"6", "", ""}}},
       fr(1, 1),
       fr(-1, 1),
       fr(6, 1),
       "x^2 &#8209; x + " + WHOLE("6") + " = 0"},
      {"form 2 unreduced b",
       2,
       {{{"2", "", ""}, {"", "4", "2"}, {"", "", ""}}},
       fr(2, 1),
       fr(2, 1),
       fr(0, 1),
       WHOLE("2") + " x^2 + " + FRAC("4", "2") + " x = 0"},
      {"form 3 numerator without denominator",
       3,
       {{{"", "3", ""}, {"-7", "", ""}, {"", "", ""}}},
       fr(3, 1),
       fr(0, 1),
       fr(-7, 1),
       "3 x^2 &#8209; " + WHOLE("7") + " = 0"},
      {"form 3 zero a",
       3,
       {{{"0", "", ""}, {"5", "", ""}, {"", "", ""}}},
       fr(0, 1),
       fr(0, 1),
       fr(5, 1),
       "0 + " + WHOLE("5") + " = 0"},
      {"form 7 behaves as form 3",
       7,
       {{{"0", "", ""}, {"5", "", ""}, {"", "", ""}}},
       fr(0, 1),
       fr(0, 1),
       fr(5, 1),
       "0 + " + WHOLE("5") + " = 0"},
      {"form 1 zero a leaves no leading 0",
       1,
       {{{"0", "", ""}, {"2", "", ""}, {"0", "", ""}}},
       fr(0, 1),
       fr(2, 1),
       fr(0, 1),
       WHOLE("2") + " x = 0"},
      {"all zero",
       1,
       {{{"0", "", ""}, {"0", "", ""}, {"0", "", ""}}},
       fr(0, 1),
       fr(0, 1),
       fr(0, 1),
       "0 = 0"},
      {"minus zero whole part is not written",
       1,
       {{{"-0", "1", "2"}, {"", "", ""}, {"", "", ""}}},
       fr(-1, 2),
       fr(0, 1),
       fr(0, 1),
       "&#8209; " + FRAC("1", "2") + " x^2 = 0"},
      {"typed minus one a loses its digit",
       3,
       {{{"-1", "", ""}, {"", "1", ""}, {"", "", ""}}},
       fr(-1, 1),
       fr(0, 1),
       fr(1, 1),
       "&#8209; x^2 + 1 = 0"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    // Starts empty for each row because show_original appends to what it is given.
    std::string original;
    show_original(original, r.a, r.b, r.c, r.form, r.cells);
    EXPECT_EQ(original, r.expected);
    // The page's text of the same equation, written apart from the typed one.
    std::string shown = "a text from before";
    // The old text must be gone afterwards, since this function replaces its target where
    // show_original appends. The cell values are passed in already read, with all three rows
    // included.
    write_shown_original(shown, r.a, r.b, r.c, r.form, r.cells, read_fraction_cells(r.cells));
    EXPECT_EQ(shown, update_string_format(r.expected));
  }
}

// Clean-up covers the whole string, including what the caller had put there: the leading blanks
// go, and the blank, tab and blank after "prefix" shrink to one blank. Text whose spacing matters
// must not be in the string beforehand.
TEST(ShowOriginal, AppendsAndCollapsesTheWholeText) {
  std::string original = "  prefix \t ";
  show_original(original, fr(1, 1), fr(0, 1), fr(0, 1), 3,
                {{{"", "", ""}, {"0", "", ""}, {"", "", ""}}});
  EXPECT_EQ(original, "prefix x^2 = 0");
}

TEST(WriteShownOriginal, IsTheMarkupConversionOfTheTypedTextAndStartsNoClean_up) {
  // Cells and coefficients drawn apart from each other, so that every sign, zero and one of the
  // coefficients meets every kind of cell text, in every form.
  std::mt19937 engine(15);
  const auto roll = [&engine](int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(engine);
  };
  const std::vector<std::string> texts = {"",   "-", "0",  "-0",   "1",
                                          "-1", "7", "12", "-305", "9999999"};
  const std::vector<fraction> values = {fr(0, 1),   fr(1, 1), fr(-1, 1), fr(3, 1),
                                        fr(-12, 1), fr(1, 2), fr(-7, 4), fr(9999999, 3)};
  // Both strings are reused through all the passes, so text left over from a longer equation would
  // show up in the next comparison.
  std::string shown = "a text from before";
  std::string scratch;
  for (int i = 0; i < 20000; ++i) {
    fraction_cells cells;
    for (auto& row : cells) {
      // The bound must equal the number of texts, here 10, as the 8 below must equal the number of
      // values. A larger bound would index past the end, and a smaller one would leave entries
      // untried.
      for (auto& cell : row) cell = texts[static_cast<std::size_t>(roll(10))];
    }
    // Draws 1 to 4, so that 4 covers a number outside the known forms, which is handled as form 3.
    const int form = 1 + roll(4);
    const fraction a = values[static_cast<std::size_t>(roll(8))];
    const fraction b = values[static_cast<std::size_t>(roll(8))];
    const fraction c = values[static_cast<std::size_t>(roll(8))];
    std::string typed;
    show_original(typed, a, b, c, form, cells);
    // Only form 1 needs the third row of cells. Reading just two for the others shows that the
    // text does not depend on the third, which still holds random content.
    write_shown_original(shown, a, b, c, form, cells,
                         read_fraction_cells(cells, effective_form(form) == 1 ? 3 : 2));
    // Assertions that stop the test are used here so that one fault does not report thousands of
    // times.
    ASSERT_EQ(shown, update_string_format(typed)) << typed;
    ASSERT_TRUE(page_keeps_line(shown, scratch)) << shown;
    // The expected result is the end of the text, meaning that no position inside it was found.
    ASSERT_EQ(next_space_after_br(shown, 0, shown.size()), shown.size()) << shown;
  }
}

TEST(ReadFractionCells, LeavesTheRowsItIsNotToReadAtZero) {
  // The third row is filled with nonzero numbers so that zeros in the result can only mean it was
  // skipped. Without a count all three rows are read, and a minus typed in the whole part stays on
  // that value alone: -4, 5, 6.
  const fraction_cells cells{{{"-2", "1", "2"}, {"1", "1", "3"}, {"-4", "5", "6"}}};
  const fraction_cell_values two = read_fraction_cells(cells, 2);
  const fraction_cell_values all = read_fraction_cells(cells);
  EXPECT_EQ(two[0], all[0]);
  EXPECT_EQ(two[1], all[1]);
  EXPECT_EQ(two[2], (std::array<double, 3>{0, 0, 0}));
  EXPECT_EQ(all[2], (std::array<double, 3>{-4, 5, 6}));
}

}  // namespace
}  // namespace zetra
