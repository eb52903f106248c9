// The rules that turn cell texts into exact coefficients, and the stored entry.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "arith/numbers.hpp"
#include "solver/entry.hpp"
#include "texts_of.hpp"

namespace zetra {
namespace {

// Checks how typed cell texts become numbers, mostly by looping over tables of rows and naming
// each row with SCOPED_TRACE so that a failure tells which one broke. Fraction cells go through
// check_fraction first and prepare second. Decimal cells are read by read_decimal_cell, and
// line_convert2fraction turns a double into a numerator over a power of ten. The last tests cover
// the limits of a typed cell and the way stored_entry hands out its rows and operators for a form
// and mode. Expected values are compared exactly, without a tolerance.
struct fraction_row {
  const char* name;
  const char* whole;
  const char* numerator;
  const char* denominator;
  // When false, the four value fields below keep their defaults and are not compared.
  bool accepted;
  double a_numerator = 0;  // the value read as a or b (empty numerator means 1)
  double a_denominator = 1;
  double c_numerator = 0;  // the value read as c (empty numerator means 0)
  double c_denominator = 1;
};

// Whole part, numerator, denominator; the rejections name the rule they break.
const fraction_row fraction_rows[] = {
    {"all_empty", "", "", "", true, 1, 1, 0, 1},
    {"minus_alone", "-", "", "", true, -1, 1, 0, 1},
    {"minus_zero_is_a_bare_sign", "-0", "", "", true, -1, 1, 0, 1},
    {"minus_zeros_is_a_bare_sign", "-00", "", "", true, -1, 1, 0, 1},
    {"integer", "5", "", "", true, 5, 1, 5, 1},
    {"negative_integer", "-5", "", "", true, -5, 1, -5, 1},
    {"negative_integer_leading_zero", "-05", "", "", true, -5, 1, -5, 1},
    {"zero_whole", "0", "", "", true, 0, 1, 0, 1},
    {"numerator_alone", "", "3", "", true, 3, 1, 3, 1},
    {"fraction_reduced", "", "6", "4", true, 3, 2, 3, 2},
    {"minus_fraction", "-", "3", "4", true, -3, 4, -3, 4},
    {"minus_zero_fraction", "-0", "3", "4", true, -3, 4, -3, 4},
    {"mixed", "2", "1", "3", true, 7, 3, 7, 3},
    {"negative_mixed", "-2", "1", "3", true, -7, 3, -7, 3},
    {"zero_whole_fraction", "0", "1", "2", true, 1, 2, 1, 2},
    {"whole_mixed_reduced", "2", "4", "2", true, 4, 1, 4, 1},
    {"zero_numerator_keeps_denominator", "", "0", "5", true, 0, 5, 0, 5},
    {"minus_zero_numerator", "-", "0", "5", true, 0, 5, 0, 5},
    {"rule1_minus_numerator", "", "-", "4", false},
    {"rule1_minus_denominator", "", "3", "-", false},
    {"rule2_double_minus", "--", "", "", false},
    {"rule2_trailing_minus", "5-", "", "", false},
    {"rule2_inner_minus", "-5-3", "", "", false},
    {"rule3_denominator_alone", "", "", "4", false},
    {"rule4_zero_denominator", "", "3", "0", false},
    {"rule4_zeros_denominator", "", "3", "000", false},
    {"rule5_mixed_without_denominator", "2", "3", "", false},
    {"rule5_mixed_zero_numerator", "2", "0", "5", false},
    {"rule5_bare_sign_zero_numerator", "-0", "0", "5", false},
};

// Reads the same three texts twice, because an empty cell means 1 for a or b but 0 for c: a lone
// "-" gives -1 as a and 0 as c. The sign covers the whole mixed number, so "-2", "1", "3" is -(2*3
// + 1)/3 = -7/3.
TEST(FractionEntry, ChecksAndPreparesEachRow) {
  for (const auto& row : fraction_rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(check_fraction(row.whole, row.numerator, row.denominator), row.accepted);
    if (!row.accepted) continue;
    // The fourth argument selects the reading where empty means 1, the fifth asks for reduction.
    // Reduction turns 6/4 into 3/2 but leaves 0/5 as it is.
    const fraction a = prepare(row.whole, row.numerator, row.denominator, true, true);
    EXPECT_EQ(a.numerator, row.a_numerator);
    EXPECT_EQ(a.denomirator, row.a_denominator);
    const fraction c = prepare(row.whole, row.numerator, row.denominator, false, true);
    // Equality treats -0.0 and 0 as the same, so this line cannot notice a negative zero; the
    // signbit check below is needed for that.
    EXPECT_EQ(c.numerator, row.c_numerator);
    EXPECT_EQ(c.denomirator, row.c_denominator);
    // A zero from a bare sign must not be a negative zero: it would print as a minus.
    EXPECT_FALSE(std::signbit(c.numerator) && c.numerator == 0);
  }
}

// The same texts give 3/2 in the table above, where the last argument is true.
TEST(FractionEntry, WithoutReductionKeepsTheTypedTerms) {
  const fraction f = prepare("", "6", "4", true, false);
  EXPECT_EQ(f.numerator, 6);
  EXPECT_EQ(f.denomirator, 4);
}

TEST(FractionEntry, LongTextsGiveTheOverflowValueNotACrash) {
  // The mixed number needs 99999999999 * 99999 + 1, about 1e16, which is past 2^53, where a double
  // no longer holds every whole number.
  EXPECT_TRUE(is_overflow(prepare("99999999999", "1", "99999", true, true)));
  // 400 nines exceed the largest finite double, about 1.8e308.
  EXPECT_TRUE(is_overflow(prepare(std::string(400, '9'), "", "", true, true)));
}

struct decimal_row {
  const char* name;
  const char* text;
  bool number;
  double as_a = 0;  // read with empty-means-one (a and b)
  // Differs from as_a only for texts without a digit that are still accepted: "" gives 1 and 0,
  // "-" gives -1 and 0.
  double as_c = 0;
};

// A comma is rejected here, so "1,5" can be read only after normalise_decimal_text has made it
// "1.5".
const decimal_row decimal_rows[] = {
    {"empty", "", true, 1, 0},
    {"minus_alone", "-", true, -1, 0},
    {"decimal", "2.5", true, 2.5, 2.5},
    {"trailing_point", "5.", true, 5, 5},
    {"leading_point", ".5", true, 0.5, 0.5},
    {"minus_leading_point", "-.5", true, -0.5, -0.5},
    {"leading_zeros", "007", true, 7, 7},
    {"two_points", "1.2.3", false},
    {"point_alone", ".", false},
    {"minus_point", "-.", false},
    {"trailing_minus", "5-", false},
    {"comma", "1,5", false},
};

TEST(DecimalEntry, ReadsEachCell) {
  for (const auto& row : decimal_rows) {
    SCOPED_TRACE(row.name);
    const auto a = read_decimal_cell(row.text, true);
    const auto c = read_decimal_cell(row.text, false);
    // ASSERT rather than EXPECT: the test must stop before an empty optional is dereferenced
    // below.
    ASSERT_EQ(a.has_value(), row.number);
    ASSERT_EQ(c.has_value(), row.number);
    if (!row.number) continue;
    EXPECT_EQ(*a, row.as_a);
    EXPECT_EQ(*c, row.as_c);
  }
}

struct conversion_row {
  const char* name;
  double x;
  // False keeps the power of ten, so 5.2 is 52/10; true gives 26/5.
  bool reduce_flag;
  double numerator;
  double denominator;
};

// The denominator follows from the number of decimal places: 2.05 has two and becomes 205/100, and
// -2.5e-7 has eight and becomes -25/100000000.
const conversion_row conversion_rows[] = {
    {"keeps_power_of_ten", 5.2, false, 52, 10},
    {"negative", -2.5, false, -25, 10},
    {"below_one", 0.5, false, 5, 10},
    {"negative_below_one", -0.5, false, -5, 10},
    {"integer", 10, false, 10, 1},
    {"hundredths", 2.05, false, 205, 100},
    {"millionth", 0.000001, false, 1, 1000000},
    {"hundred_thousandth", -0.00001, false, -1, 100000},
    {"largest_cell", 9999999, false, 9999999, 1},
    {"negative_zero", -0.0, false, 0, 1},
    {"reduced", 5.2, true, 26, 5},
    {"many_places", 0.000001234567, false, 1234567, 1e12},
    // More digits than a decimal of 15 keeps apart: the digits of the shortest text.
    {"sixteen_digits", 0.1 + 0.2, false, 30000000000000004, 1e17},
    // Beyond the reach of a cell, written with an exponent: still the exact decimal.
    {"ten_millionth", 1e-7, false, 1, 10000000},
    {"exponent_with_digits", -2.5e-7, false, -25, 100000000},
};

TEST(DecimalEntry, ConvertsToTheExactDecimalFraction) {
  for (const auto& row : conversion_rows) {
    SCOPED_TRACE(row.name);
    const fraction f = line_convert2fraction(row.x, row.reduce_flag);
    EXPECT_EQ(f.numerator, row.numerator);
    EXPECT_EQ(f.denomirator, row.denominator);
  }
}

// 1e-20 would need a denominator of 1e20, 1e25 a numerator that large, and infinity has no decimal
// digits at all.
TEST(DecimalEntry, ValuesBeyondTheExactRangeOverflow) {
  EXPECT_TRUE(is_overflow(line_convert2fraction(1e-20, false)));
  EXPECT_TRUE(is_overflow(line_convert2fraction(1e25, false)));
  EXPECT_TRUE(is_overflow(line_convert2fraction(INFINITY, false)));
}

TEST(DecimalEntry, NormalisesRunsOfSeparatorsAndSigns) {
  const struct {
    const char* name;
    const char* text;
    const char* expected;
  } rows[] = {
      {"comma_becomes_point", "1,5", "1.5"},
      {"run_of_commas", ",,5", ".5"},
      {"run_of_points", "1...5", "1.5"},
      {"run_of_minus_signs", "--5", "-5"},
      {"comma_then_point", "1,.5", "1.5"},
      {"separate_runs_stay", "1.2.3", "1.2.3"},
      {"untouched", "-2.5", "-2.5"},
      {"runs_of_all_three", "-,.,--1..,", "-.-1."},  // commas first, then points, then signs
  };
  // The order shows in the last row: commas give "-...--1...", points then give "-.--1.", and
  // signs give "-.-1.". Collapsing points before commas would leave "1,.5" as "1..5".
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(normalise_decimal_text(row.text), row.expected);
  }
}

// A typed cell is fit exactly when the screen's field could hold it as it is (its characters,
// its length, and for a decimal cell its normalisation), and its value is then the text_value
// the solve would read, bit for bit (a negative zero, a NaN).
TEST(TypedCells, FitAsTheScreenHoldsThemWithTheSolvesOwnValue) {
  // The texts added below have seven or eight characters. Among them "5......" normalises to "5.",
  // so it is unfit as a decimal cell, while the other two kinds judge it by characters and length
  // alone.
  std::vector<std::string> texts = texts_of("05.,-:", 5);
  for (const char* longer : {"1234567", "-123456", "-.00009", "9999.99", "0000000", "12345678",
                             "-1234567", "1.2.3.4", "7-7-7-7", "5......", "-0000000"}) {
    texts.emplace_back(longer);
  }
  const struct {
    const char* name;
    cell_kind kind;
    std::string_view characters;
    bool normalised;  // only as normalise_decimal_text leaves it
  } kinds[] = {
      {"whole part", cell_kind::whole_part, whole_part_characters, false},
      {"numerator or denominator", cell_kind::fraction_part, fraction_part_characters, false},
      {"decimal", cell_kind::decimal, decimal_characters, true},
  };
  for (const auto& kind : kinds) {
    for (const std::string& text : texts) {
      SCOPED_TRACE(std::string(kind.name) + " \"" + text + "\"");
      // Fitness is worked out here from the rules themselves, without asking read_typed_cell. It
      // does not require a well-formed number: separate points as in "1.2.3" survive
      // normalisation.
      const bool fit = text.size() <= static_cast<std::size_t>(cell_max_length) &&
                       text.find_first_not_of(kind.characters) == std::string::npos &&
                       (!kind.normalised || normalise_decimal_text(text) == text);
      const std::optional<double> value = read_typed_cell(text, kind.kind);
      ASSERT_EQ(value.has_value(), fit);
      if (fit) {
        // Comparing bits is stricter than ==, which would call a NaN unequal to itself and accept
        // -0.0 for 0.0.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*value),
                  std::bit_cast<std::uint64_t>(text_value(text)));
      }
    }
  }
}

TEST(StoredEntry, DefaultsGiveTheDefaultInputOfEachMode) {
  const stored_entry stored;
  const entry_input decimals = stored.input(1, mode_decimals);
  EXPECT_EQ(decimals.form, 1);
  EXPECT_EQ(decimals.mode, mode_decimals);
  EXPECT_EQ(decimals.cells[0][0], "-2.5");
  EXPECT_EQ(decimals.cells[1][0], "10");
  EXPECT_EQ(decimals.cells[2][0], "5.2");
  EXPECT_EQ(decimals.cells[0][1], "");
  // The operator is kept apart from the cell: row 1 holds "10" without a sign, and the minus
  // before it comes from here.
  EXPECT_EQ(decimals.operators[0], "-");
  EXPECT_EQ(decimals.operators[1], "+");

  const entry_input fractions = stored.input(3, mode_fractions);
  EXPECT_EQ(fractions.form, 3);
  // Rows are stored by position: in form 3 row 1 holds c.
  EXPECT_EQ(fractions.cells[0], (std::array<std::string, 3>{"-", "1", "2"}));
  // By the fraction rules above this row is 1 1/3, or 4/3, and the row before it is -1/2.
  EXPECT_EQ(fractions.cells[1], (std::array<std::string, 3>{"1", "1", "3"}));
}

TEST(StoredEntry, OperatorsFollowTheModesOwnChoice) {
  stored_entry stored;
  // Index 0 stands for "+" and 1 for "-". Only the fractions mode is changed, so the decimals mode
  // must still give its default "-".
  stored.mg_selected_operator[mode_fractions] = {0, 1};
  // One stored text per row serves the decimals mode; position 1 comes back as the first cell of
  // row 1, in form 2 as well.
  stored.ma_mg_Coefficients2[1] = std::string("7");
  EXPECT_EQ(stored.input(1, mode_fractions).operators[0], "+");
  EXPECT_EQ(stored.input(1, mode_fractions).operators[1], "-");
  EXPECT_EQ(stored.input(1, mode_decimals).operators[0], "-");
  EXPECT_EQ(stored.input(2, mode_decimals).cells[1][0], "7");
}

// An operator stands between two rows, so each form has one fewer operator than rows: 3 and 2 for
// form 1, 2 and 1 for the fallback.
TEST(EntryForms, RowsAndOperatorsOfEachForm) {
  EXPECT_EQ(rows_of_form(1), 3);
  EXPECT_EQ(rows_of_form(2), 2);
  EXPECT_EQ(rows_of_form(3), 2);
  EXPECT_EQ(rows_of_form(0), 2);  // any other form behaves as form 3
  EXPECT_EQ(operators_of_form(1), 2);
  EXPECT_EQ(operators_of_form(7), 1);
}

}  // namespace
}  // namespace zetra
