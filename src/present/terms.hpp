// The text of terms and equations: coefficients as fractions or decimals, powers of x, and the
// entered equation as typed. Output mixes plain notation ("x^2", "3/4") with ready HTML
// fragments; the markup conversion turns the plain notation into HTML later.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "arith/fraction.hpp"
#include "present/buffered_out.hpp"

namespace zetra {

/// The minus written between and in front of terms: a non-breaking hyphen.
inline constexpr std::string_view m_minus = "&#8209;";

/// Parenthesis modes of the term builders.
inline constexpr int paren_none = 0;
inline constexpr int paren_always = 1;
inline constexpr int paren_negative = 2;

/// "x^2" for power 2 (any power above 1), the name for power 1, the fallback for power 0 or less.
std::string display_variable(std::string_view name, int power, std::string_view fallback);

/// The term value * x^power of a fraction coefficient. Leading form when `leading` or `zero` is
/// set, following form (" + " or " &#8209; " in front) otherwise; `zero` makes a zero read "0".
std::string display_value1(const fraction& value, int power, bool leading, bool zero,
                           int paren_mode, bool mixed);
/// display_value1 appended to `out`.
void append_value1(std::string& out, const fraction& value, int power, bool leading, bool zero,
                   int paren_mode, bool mixed);
/// The leading term value * x^power (display_value1 with `leading` alone set) appended to `out`,
/// its power as the log shows it, a superscript: the term's markup conversion in one pass.
void append_shown_lead_value1(std::string& out, const fraction& value, int power);
/// display_value1 written through a buffer the caller keeps for a longer text.
void append_value1(buffered_out& out, const fraction& value, int power, bool leading, bool zero,
                   int paren_mode, bool mixed);
/// A standalone value (leading, zero reads "0", power 0, not mixed) that `out` holds at
/// [from, to) as written with paren_none, written once more as `paren_mode` writes it: the modes
/// differ only in the parentheses around that text, so its digits are not worked out again.
void repeat_value1(buffered_out& out, const fraction& value, std::size_t from, std::size_t to,
                   int paren_mode);

/// The term value * x^power of a decimal coefficient (the power written "x&#178;").
std::string display_value2(double value, int power, bool leading, bool zero, int paren_mode);

/// The one-line equation a x^2 + b x + c = 0 with runs of white space collapsed, from
/// fractions (display_value1) or from reals (display_value2).
std::string equation_text(const fraction& a, const fraction& b, const fraction& c);
std::string equation_text(double a, double b, double c);
/// equation_text of decimals appended to `out`.
void append_equation_text(std::string& out, double a, double b, double c);
/// equation_text of fractions appended to `out`.
void append_equation_text(std::string& out, const fraction& a, const fraction& b,
                          const fraction& c);
/// The same with its power as the log shows it, a superscript ("x<sup>2</sup>"): what the
/// markup conversion of the power alone makes of it, written in one pass.
void append_shown_equation_text(std::string& out, const fraction& a, const fraction& b,
                                const fraction& c);

/// The texts of the fraction-mode cells, [row][0 whole part, 1 numerator, 2 denominator].
using fraction_cells = std::array<std::array<std::string, 3>, 3>;

/// The text_value of each fraction-mode cell text, [row][cell] as in fraction_cells: the cells
/// read once for every rule that needs their numbers.
/// Rows from `rows` on are not read: their values are 0, as for empty cells.
using fraction_cell_values = std::array<std::array<double, 3>, 3>;
fraction_cell_values read_fraction_cells(const fraction_cells& cells, std::size_t rows = 3);

/// Appends the entered equation, as typed in fraction mode, to `original` and collapses its
/// white space. a, b, c already carry the signs of the sign operators.
void show_original(std::string& original, const fraction& a, const fraction& b, const fraction& c,
                   int form, const fraction_cells& cells);
/// show_original with the cells' values read already.
void show_original(std::string& original, const fraction& a, const fraction& b, const fraction& c,
                   int form, const fraction_cells& cells, const fraction_cell_values& values);
/// The entered equation as the page shows it, in place of what `shown` held: show_original's
/// text after the markup conversion (update_string_format), written in one pass. It holds no
/// line feed, no line break and no "<" or ">" next to white space, so that no clean-up of the
/// body or of the page starts a change in it.
void write_shown_original(std::string& shown, const fraction& a, const fraction& b,
                          const fraction& c, int form, const fraction_cells& cells,
                          const fraction_cell_values& values);

}  // namespace zetra
