/*
 * Parses the markup that the reader template does not settle itself and gathers its output in a
 * vector. The template calls read_tag for a tag that matches none of its fixed fragments, and
 * code_point for an entity without a fixed meaning. read_solution runs the template on a
 * piece_collector, which stores pieces in order and links them by index.
 */
#include "present/solution_reader.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "present/solution_reading.hpp"
#include "present/text_clean.hpp"

namespace zetra {

namespace reading {

namespace {

// The value of attribute `name` in the attribute text of a tag, if it is there.
void read_attributes(std::string_view body, tag& t) {
  std::size_t i = 0;
  while (i < body.size()) {
    while (i < body.size() && (is_space(body[i]) || body[i] == '/')) ++i;
    const std::size_t name_start = i;
    while (i < body.size() && !is_space(body[i]) && body[i] != '=' && body[i] != '/') ++i;
    // A stray "=" leaves the name empty; stepping over it keeps the loop from standing still.
    if (i == name_start) {
      ++i;
      continue;
    }
    const std::string_view name = body.substr(name_start, i - name_start);
    while (i < body.size() && is_space(body[i])) ++i;
    std::string_view value;
    if (i < body.size() && body[i] == '=') {
      ++i;
      while (i < body.size() && is_space(body[i])) ++i;
      if (i < body.size() && (body[i] == '"' || body[i] == '\'')) {
        const char quote = body[i++];
        const std::size_t end = body.find(quote, i);
        // Without its closing quote a value runs to the end of the body, and i lands one past it,
        // which ends the loop.
        const std::size_t stop = end == std::string_view::npos ? body.size() : end;
        value = body.substr(i, stop - i);
        i = stop + 1;
      } else {
        const std::size_t start = i;
        while (i < body.size() && !is_space(body[i])) ++i;
        value = body.substr(start, i - start);
      }
    }
    // A repeated attribute overwrites the earlier one, so the last wins.
    if (same_ignoring_case(name, "class")) t.cls = value;
    if (same_ignoring_case(name, "color")) t.color = value;
  }
}

}  // namespace

std::optional<tag> read_tag(std::string_view s) {
  tag t;
  std::size_t i = 1;
  if (i < s.size() && s[i] == '/') {
    t.closing = true;
    ++i;
  }
  // In "x < 3" the "<" starts no tag, and the caller keeps it as text; "!" is let through so that
  // a comment is read as a tag and left out.
  if (i >= s.size() || (!is_ascii_letter(s[i]) && s[i] != '!')) return std::nullopt;
  const std::size_t end = s.find('>', i);
  if (end == std::string_view::npos) return std::nullopt;
  std::size_t name_end = i;
  while (name_end < end && !is_space(s[name_end]) && s[name_end] != '/') ++name_end;
  t.name = s.substr(i, name_end - i);
  read_attributes(s.substr(name_end, end - name_end), t);
  // Counted from the "<": "<br/>" gives 5, where the caller's text goes on.
  t.length = end + 1;
  return t;
}

// The code point of a numeric entity's name ("#252", "#x41"); U+FFFD for 0, surrogates and
// values past U+10FFFF.
std::optional<std::uint32_t> code_point(std::string_view name) {
  if (name.size() < 2 || name[0] != '#') return std::nullopt;
  const bool hex = name[1] == 'x' || name[1] == 'X';
  const std::string_view digits = name.substr(hex ? 2 : 1);
  if (digits.empty()) return std::nullopt;
  std::uint32_t cp = 0;
  for (const char c : digits) {
    int value = -1;
    if (is_digit(c)) value = c - '0';
    if (hex && c >= 'a' && c <= 'f') value = c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F') value = c - 'A' + 10;
    if (value < 0) return std::nullopt;
    // "#x41" gives 4 * 16 + 1 = 65. From the clamped value the next step still fits 32 bits and
    // stays out of range.
    cp = cp * (hex ? 16 : 10) + static_cast<std::uint32_t>(value);
    if (cp > 0x10FFFF) cp = 0x110000;  // stays out of range without overflowing
  }
  if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  return cp;
}

}  // namespace reading

namespace {

// Collects the pieces; the reader links each open piece to its close.
class piece_collector {
 public:
  static constexpr bool keeps_links = true;

  // The reader numbers its pieces from 0 and link uses those numbers as indices, so the vector
  // must start empty.
  explicit piece_collector(std::vector<piece>& out) : out_(out) { out_.clear(); }

  [[gnu::always_inline]] void put(piece p) { out_.push_back(std::move(p)); }
  // An open piece at 3 closed at 6 gets partner 3.
  void link(std::uint32_t from, std::uint32_t to) { out_[from].partner = to - from; }

 private:
  std::vector<piece>& out_;
};

}  // namespace

// Takes the range on trust: code_point has already replaced surrogates and values too large.
// U+2212 takes the three-byte branch and gives E2 88 92.
void append_utf8(std::uint32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

void read_solution(std::string_view body, std::vector<piece>& out) {
  piece_collector collector(out);
  read_solution_into(body, collector);
}

}  // namespace zetra
