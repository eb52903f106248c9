// The result markup: HTML fragments for fractions, whole parts, powers, subscripts and roots,
// and the conversion of plain notation into them.
#pragma once

#include <string>
#include <string_view>

#include "present/byte_scan.hpp"
#include "present/text_clean.hpp"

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

/// The marker characters of a text, which decide the rules the markup conversion applies. No
/// rule makes a new one, and white space between the characters does not change them.
struct markup_markers {
  bool slash = false;  ///< a "/" with a digit after it: the only kind the fraction rules change
  bool caret = false;
  bool underscore = false;

  /// A byte_scan mask of the marker characters.
  static constexpr auto mask = [](const auto& w) {
    using namespace byte_scan;
    const auto cur = w.at(0);
    return eq(cur, '^') | eq(cur, '_') | (eq(cur, '/') & digit(w.at(1)));
  };
  /// Notes s[i] if it is a marker character.
  void note(std::string_view s, std::size_t i) {
    slash = slash || (s[i] == '/' && i + 1 < s.size() && is_digit(s[i + 1]));
    caret = caret || s[i] == '^';
    underscore = underscore || s[i] == '_';
  }
  bool all() const { return slash && caret && underscore; }
};

/// update_string_format for a text whose markers are known.
void update_string_format(std::string& text, std::string& scratch, markup_markers markers);

}  // namespace zetra
