// The result markup: HTML fragments for fractions, whole parts, powers, subscripts and roots,
// and the conversion of plain notation into them.
#pragma once

#include <string>
#include <string_view>

namespace zetra {

/// The result format in force; the only one in use.
inline constexpr int mg_resFormat = 2;

/// Row `row` (0..21) of the result-markup table in the format in force; empty for unused rows.
std::string_view ma_mg_resFormat(int row);

/// A built-up fraction n over d.
std::string frac_markup(std::string_view n, std::string_view d);
/// The whole part of a mixed number.
std::string whole_markup(std::string_view w);
/// A square-root sign over s.
std::string root_markup(std::string_view s);
/// s as a subscript.
std::string sub_markup(std::string_view s);

/// The same fragments appended to `out`.
void append_frac_markup(std::string& out, std::string_view n, std::string_view d);
void append_whole_markup(std::string& out, std::string_view w);

/// The markup conversion: "3/4x" spacing, "(1_3/4)^2" grouping, "^" exponents, "_" whole parts
/// and "n/d" fractions, in this order.
std::string update_string_format(std::string_view text);
/// update_string_format in place; `scratch` is working storage, kept for reuse.
void update_string_format(std::string& text, std::string& scratch);

}  // namespace zetra
