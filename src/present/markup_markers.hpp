// The marker characters that decide the rules of the markup conversion, found by a byte scan.
// Only src/present's .cpp files include it, so the vector extension stays inside the layer.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "present/byte_scan.hpp"
#include "present/characters.hpp"

namespace zetra {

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
