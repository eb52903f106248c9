/*
 * Checks the reading of a typed equation into the cells of an entry, and the rule that tells such
 * text from plain cells. read_equation hands back an empty string and fills the entry, or hands
 * back an error naming a column. Two tables drive it, one of accepted equations with the form,
 * mode and cells they give, one of rejected texts.
 */
#include "cli/equation_text.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace zetra {
namespace {

using row_cells = std::array<std::string, 3>;

struct read_row {
  const char* text;
  int form;
  int mode;
  std::vector<row_cells> cells;  // the form's rows; decimal mode fills cell 0 only
};

TEST(ReadEquation, FillsTheCellsTheEquationStandsFor) {
  constexpr int d = mode_decimals;
  constexpr int f = mode_fractions;
  // In these rows an equation without an x term takes form 3, one with x² and x but no constant
  // form 2, the others form 1. One written fraction puts the whole equation in fraction mode, so
  // 0.5 beside 2/3 is stored as 1/2. Moving left: 6 + x² = 5x - x² becomes 2x² - 5x + 6.
  const std::vector<read_row> rows = {
      {"x^2 - 5x + 6 = 0", 1, d, {{"1"}, {"-5"}, {"6"}}},
      {"x² − 5x + 6 = 0", 1, d, {{"1"}, {"-5"}, {"6"}}},
      {"2 1/3 x^2 + 1/4x - 1/2 = 0", 1, f, {{"2", "1", "3"}, {"", "1", "4"}, {"-", "1", "2"}}},
      // moved left: 3x² - 12 = 0, and no x term gives form 3
      {"3x² = 12", 3, d, {{"3"}, {"-12"}}},
      {"-x^2+4", 3, d, {{"-1"}, {"4"}}},
      {"0.5x^2 - x = 1.5", 1, d, {{"0.5"}, {"-1"}, {"-1.5"}}},
      // terms in any order, on both sides, like terms added
      {"6 + 1*x^2 = 5x - 1 · x^2", 1, d, {{"2"}, {"-5"}, {"6"}}},
      {"2x^2 + 3x = x^2 + x", 2, d, {{"1"}, {"2"}}},
      {"0,25y^2 + 0.5y^2 - y", 2, d, {{"0.75"}, {"-1"}}},
      {"x^2 = 0", 3, d, {{"1"}, {"0"}}},
      {"5x + 10 = 0", 1, d, {{"0"}, {"5"}, {"10"}}},
      {"4/6 x^2 - 2", 3, f, {{"", "2", "3"}, {"-2", "", ""}}},  // not 4/6: reduced
      {"7/3x^2 + x", 2, f, {{"", "7", "3"}, {"1", "", ""}}},
      {"-1 2/3x^2 + 0.5", 3, f, {{"-1", "2", "3"}, {"", "1", "2"}}},
      {"1/2x^2 + 1/2x^2", 3, f, {{"1", "", ""}, {"0", "", ""}}},
      {"1234567x^2 - 123456", 3, d, {{"1234567"}, {"-123456"}}},
  };
  for (const read_row& row : rows) {
    SCOPED_TRACE(row.text);
    entry_input entry;
    ASSERT_EQ(read_equation(row.text, entry), "");
    EXPECT_EQ(entry.form, row.form);
    EXPECT_EQ(entry.mode, row.mode);
    // The cells a row leaves out are empty strings, so a decimal row also checks that its cells 1
    // and 2 stay empty.
    for (std::size_t r = 0; r < row.cells.size(); ++r) {
      EXPECT_EQ(entry.cells[r], row.cells[r]) << "row " << r;
    }
    // The signs sit in the cells themselves, so both operators must be plus or a sign would count
    // twice.
    EXPECT_EQ(entry.operators, (std::array<std::string, 2>{"+", "+"}));
  }
}

struct error_row {
  const char* text;
  std::string error;
};

TEST(ReadEquation, ErrorsPointAtThePlace) {
  // Columns start at 1, and a missing last term is put one past the end: "x^2 +" has 5 characters,
  // so column 6. The sign counts towards the 7 characters of a cell, so 1234567 fits but -1234567
  // does not.
  const std::vector<error_row> rows = {
      {"", "column 1: a term is missing at the end"},
      {"x^2 +", "column 6: a term is missing at the end"},
      {"x^2 - 5x =", "column 11: a term is missing at the end"},
      {"= 5x", "column 1: a term is missing before \"=\""},
      {"x^2 = 1 = 2", "column 9: a second \"=\""},
      {"x^2 + + x", "column 7: two signs in a row"},
      {"x^2 + 5y = 0",
       "column 8: a second variable \"y\" cannot be entered as cells: the equation is in x"},
      {"xy = 1",
       "column 2: a second variable \"y\" cannot be entered as cells: the equation is in x"},
      {"x^3 - 1 = 0", "column 1: a cube cannot be entered as cells: x² is the highest power"},
      {"2x³", "column 2: a cube cannot be entered as cells: x² is the highest power"},
      {"x^4", "column 1: a power above 2 cannot be entered as cells: x² is the highest power"},
      {"x^0", "column 1: the power 0 cannot be entered as cells: write the number alone"},
      {"x^ + 1", "column 4: a power needs its digits after \"^\""},
      {"x^2 5x", "column 5: an operator is missing before \"5\""},
      {"2 3x", "column 3: an operator is missing before \"3\""},
      {"x^2 # 1", "column 5: unexpected \"#\""},
      {"x² : 1", "column 4: unexpected \":\""},  // columns count characters, "²" is one
      {"1/0x", "column 3: the denominator is 0"},
      {"1/x", "column 3: a denominator is missing"},
      {"1.5/2x", "column 4: a fraction takes whole numbers, not decimals"},
      {"1.2.3x", "column 4: a number with a second decimal point"},
      {"2 0/3x", "column 1: a mixed number needs a numerator other than 0"},
      {". x", "column 1: a point without digits"},
      {"2*", "column 2: the variable is missing after the multiplication sign"},
      {"1234567890123456x", "column 1: a number longer than 15 digits cannot be entered as a cell"},
      {"5 = 3", "column 1: the equation has no variable"},
      {"x^2 + 12345678",
       "column 7: the constant term, 12345678, does not fit in a cell of 7 characters"},
      {"x^2 - 1234567",
       "column 7: the constant term, -1234567, does not fit in a cell of 7 characters"},
      {"0.12345678x^2", "column 1: the coefficient of x² does not fit in a cell of 7 characters"},
      {"1/12345678x^2 + 1",
       "column 1: the coefficient of x², 1/12345678, does not fit in cells of 7 characters"},
      {"x^2\t+\x01", "column 6: a term cannot start with \"\\x01\""},
  };
  for (const error_row& row : rows) {
    SCOPED_TRACE(row.text);
    entry_input entry;
    EXPECT_EQ(read_equation(row.text, entry), row.error);
  }
}

TEST(IsEquationArgument, TellsEquationsFromCells) {
  // "2#5" is a faulty cell but no equation, so the cell check gets to report it.
  for (const char* cell : {"-2.5", "10", "-", "", "1,5", "-:1:2", "2#5"}) {
    EXPECT_FALSE(is_equation_argument(cell)) << cell;
  }
  // The last one starts with the Unicode minus, which marks an equation; the ASCII "-" can begin a
  // cell.
  for (const char* part : {"x^2", "=", "5x", "3 x", "x²", "−5"}) {
    EXPECT_TRUE(is_equation_argument(part)) << part;
  }
}

}  // namespace
}  // namespace zetra
