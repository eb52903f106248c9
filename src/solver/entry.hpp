// The coefficient entry: forms, entry modes, cell texts, sign operators, the stored entry with
// its defaults, and the rules that turn cell texts into exact coefficients.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "arith/fraction.hpp"
#include "arith/numbers.hpp"
#include "present/characters.hpp"
#include "present/terms.hpp"

namespace zetra {

inline constexpr int mode_fractions = 0;  ///< mg_format2 for fraction entry
inline constexpr int mode_decimals = 1;   ///< mg_format2 for decimal entry

/// Characters a coefficient cell of each kind may hold, and its most characters: the screen's
/// fields admit no others, and the command-line tool rejects others.
inline constexpr std::string_view whole_part_characters = "0123456789-";
inline constexpr std::string_view fraction_part_characters = "0123456789";
inline constexpr std::string_view decimal_characters = "0123456789.,-";
inline constexpr int cell_max_length = 7;

/// Coefficient rows of a form: 3 in form 1, 2 in every other form.
int rows_of_form(int form);
/// Sign operators of a form: one fewer than its rows.
inline int operators_of_form(int form) {
  return rows_of_form(form) - 1;
}

/// What a solve reads from the screen: the form, the entry mode, the cell texts by row and cell
/// (decimal mode uses cell 0 of each row) and the data ("+" or "-") of each sign operator.
struct entry_input {
  int form = 1;
  int mode = mode_decimals;
  fraction_cells cells;
  std::array<std::string, 2> operators{"-", "+"};
};

/// The entry kept across rebuilds of the main screen, per row, with the stored defaults.
struct stored_entry {
  std::array<std::array<std::string, 3>, 4> ma_mg_Coefficients{
      {{"-", "1", "2"}, {"1", "1", "3"}, {"-", "1", "4"}, {"", "", ""}}};
  std::array<std::string, 3> ma_mg_Coefficients2{"-2.5", "10", "5.2"};
  /// [entry mode][operator]: the item index, 0 "+" and 1 "-".
  std::array<std::array<int, 2>, 2> mg_selected_operator{{{1, 0}, {1, 0}}};

  /// The solve input this stored entry gives for a form and entry mode.
  entry_input input(int form, int mode) const;
};

/// The kinds of coefficient cell, by the characters each may hold.
enum class cell_kind {
  whole_part,     ///< fraction mode, cell 0: whole_part_characters
  fraction_part,  ///< fraction mode, numerator or denominator: fraction_part_characters
  decimal,        ///< decimal mode: decimal_characters
};

/// A cell text as typed, read once: when it is fit to be solved as it stands (at most
/// cell_max_length characters of its kind, and a decimal cell already as normalise_decimal_text
/// leaves it), its text_value, which is NaN for a fit text that is no number ("-", "1-2");
/// nullopt when it is not fit.
/// Inline: the command line reads every cell of a batch line with it, each of a kind it knows.
inline std::optional<double> read_typed_cell(std::string_view text, cell_kind kind) {
  if (text.size() > static_cast<std::size_t>(cell_max_length)) return std::nullopt;
  const bool decimal = kind == cell_kind::decimal;
  const bool minus_allowed = kind != cell_kind::fraction_part;
  number_reading reading;
  for (std::size_t i = 0; i < text.size(); ++i) {
    switch (reading.take(text[i], i)) {
      case number_reading::character::digit:
        break;
      case number_reading::character::point:
        // A run of "." is normalised to one first.
        if (!decimal || (i > 0 && text[i - 1] == '.')) return std::nullopt;
        break;
      case number_reading::character::minus:
        if (!minus_allowed || (decimal && i > 0 && text[i - 1] == '-')) return std::nullopt;
        break;
      case number_reading::character::other:
        return std::nullopt;  // "," too, which the normalisation makes a "."
    }
  }
  if (text.empty()) return 0.0;
  if (!reading.is_number()) return std::numeric_limits<double>::quiet_NaN();
  // Seven digits at most: the reading is exact, text_value's own.
  return reading.value(text.front() == '-');
}

/// The items of a sign operator, index 0 "+" and 1 "-".
inline constexpr std::array<std::string_view, 2> mg_operations{"+", "-"};

/// True when a fraction-mode row (whole part, numerator, denominator) is acceptable.
bool check_fraction(std::string_view whole, std::string_view numerator,
                    std::string_view denominator);
/// check_fraction with the row's text_values read already (read_fraction_cells).
bool check_fraction(std::string_view whole, std::string_view numerator,
                    std::string_view denominator, const std::array<double, 3>& values);

/// The value of an accepted fraction-mode row as a mixed number.
fraction prepare(std::string_view whole, std::string_view numerator, std::string_view denominator,
                 bool empty_means_one, bool reduce_flag);
/// prepare with the row's text_values read already.
fraction prepare(std::string_view whole, std::string_view numerator, std::string_view denominator,
                 const std::array<double, 3>& values, bool empty_means_one, bool reduce_flag);

/// The value of a decimal cell for a (and b), where "" is 1 and "-" is -1, or for c, where ""
/// and "-" are 0; nullopt when the text is not a number.
std::optional<double> read_decimal_cell(std::string_view text, bool empty_means_one);
/// read_decimal_cell with the text's text_value read already.
std::optional<double> read_decimal_cell(std::string_view text, double value, bool empty_means_one);

/// The exact fraction of the decimal x, keeping its power-of-ten denominator unless reduced.
fraction line_convert2fraction(double x, bool reduce_flag);

/// The normalisation of a decimal cell on every edit: each run of "," becomes ".", each run of
/// "." one ".", each run of "-" one "-".
std::string normalise_decimal_text(std::string_view text);

}  // namespace zetra
