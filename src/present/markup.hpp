// The result markup: HTML fragments for fractions, whole parts, powers, subscripts and roots,
// and the conversion of plain notation into them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "present/buffered_out.hpp"

namespace zetra {

/// The result format in force; the only one in use.
inline constexpr int mg_resFormat = 2;

/// The rows of the result-markup table in the format in force.
inline constexpr std::array<std::string_view, 22> res_format2{
    "",                                                          // 0
    "",                                                          // 1
    "",                                                          // 2: opens the linear answer
    "",                                                          // 3: closes the linear answer
    "<div class=\"fraction\"><div class=\"numerator\">",         // 4
    "</div>",                                                    // 5
    "<div class=\"divider\">/</div>",                            // 6
    "<div class=\"denominator\">",                               // 7
    "</div></div>",                                              // 8
    "",                                                          // 9
    "<div class=\"wholenumber\">",                               // 10
    "<span class=\"divider\">_</span></div>",                    // 11
    "<sup>",                                                     // 12
    "</sup>",                                                    // 13
    "",                                                          // 14
    "",                                                          // 15
    "<sub>",                                                     // 16
    "</sub>",                                                    // 17
    "<div class=\"sqrtsign\">\u221a</div><div class=\"sqrt\">",  // 18
    "</div>",                                                    // 19
    "",                                                          // 20
    "",                                                          // 21
};

/// Row `row` (0..21) of the result-markup table in the format in force; empty for unused rows.
/// (Inline: the step texts ask for fixed rows, which then fold to their literals.)
constexpr std::string_view ma_mg_resFormat(int row) {
  if (row < 0 || row >= static_cast<int>(res_format2.size())) return {};
  return res_format2[static_cast<std::size_t>(row)];
}

/// Rows 5, 6 and 7, which always stand together between a numerator and its denominator.
inline constexpr std::string_view frac_markup_middle =
    "</div><div class=\"divider\">/</div><div class=\"denominator\">";
static_assert(frac_markup_middle.substr(0, 6) == res_format2[5] &&
              frac_markup_middle.substr(6, 28) == res_format2[6] &&
              frac_markup_middle.substr(34) == res_format2[7]);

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

/// The same fragments written through a buffer (inline: the fixed parts become moves).
template <typename Text>
void append_frac_markup(buffered_out& out, const Text& n, const Text& d) {
  out << res_format2[4] << n << frac_markup_middle << d << res_format2[8];
}
template <typename Text>
void append_whole_markup(buffered_out& out, const Text& w) {
  out << res_format2[10] << w << res_format2[11];
}

/// The markup conversion: "3/4x" spacing, "(1_3/4)^2" grouping, "^" exponents, "_" whole parts
/// and "n/d" fractions, in this order.
std::string update_string_format(std::string_view text);
/// update_string_format in place; `scratch` is working storage, kept for reuse.
void update_string_format(std::string& text, std::string& scratch);

}  // namespace zetra
