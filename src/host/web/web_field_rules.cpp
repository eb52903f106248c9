#include "host/web/web_field_rules.hpp"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "present/characters.hpp"

namespace zetra {

namespace {

// The code points of a UTF-8 text, each as its bytes; a stray byte counts as one.
std::vector<std::string_view> code_points(std::string_view text) {
  std::vector<std::string_view> points;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t n = 1;
    while (i + n < text.size() && is_utf8_continuation(text[i + n])) ++n;
    points.push_back(text.substr(i, n));
    i += n;
  }
  return points;
}

// A code point beyond the Basic Multilingual Plane (four UTF-8 bytes) is two UTF-16 units.
int utf16_units(std::string_view point) {
  return point.size() >= 4 ? 2 : 1;
}

}  // namespace

field_edit admit_edit(std::string_view before, std::string_view after, std::string_view allowed,
                      int max_length) {
  const std::vector<std::string_view> old_points = code_points(before);
  const std::vector<std::string_view> new_points = code_points(after);
  const std::size_t shorter = std::min(old_points.size(), new_points.size());
  std::size_t head = 0;
  while (head < shorter && old_points[head] == new_points[head]) ++head;
  std::size_t tail = 0;
  while (tail < shorter - head &&
         old_points[old_points.size() - 1 - tail] == new_points[new_points.size() - 1 - tail]) {
    ++tail;
  }

  std::size_t room = new_points.size();
  if (max_length > 0) {
    const auto limit = static_cast<std::size_t>(max_length);
    room = head + tail >= limit ? 0 : limit - head - tail;
  }

  field_edit edit;
  for (std::size_t i = 0; i < head; ++i) {
    edit.text += new_points[i];
    edit.caret += utf16_units(new_points[i]);
  }
  std::size_t kept = 0;
  for (std::size_t i = head; i < new_points.size() - tail && kept < room; ++i) {
    const std::string_view point = new_points[i];
    // The allowed set is ASCII, so a character of several bytes is never in it.
    const bool ok =
        allowed.empty() || (point.size() == 1 && allowed.find(point[0]) != std::string_view::npos);
    if (!ok) continue;
    edit.text += point;
    edit.caret += utf16_units(point);
    ++kept;
  }
  for (std::size_t i = new_points.size() - tail; i < new_points.size(); ++i) {
    edit.text += new_points[i];
  }
  return edit;
}

web_keyboard keyboard_for(std::string_view characters, bool apple_keyboards) {
  if (characters.empty()) return {"text", ""};
  const bool digits_only = std::all_of(characters.begin(), characters.end(), is_digit);
  if (digits_only) return {"numeric", "[0-9]*"};
  const bool has_minus = characters.find('-') != std::string_view::npos;
  const bool has_point = characters.find_first_of(".,") != std::string_view::npos;
  // Apple's numeric and decimal keypads have no minus sign: only the full keyboard has it.
  if (has_minus && apple_keyboards) return {"text", ""};
  return {has_point ? "decimal" : "numeric", ""};
}

}  // namespace zetra
