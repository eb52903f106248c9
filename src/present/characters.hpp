// Tests of single ASCII characters and of short ASCII texts, for everything that reads typed
// or stored text.
#pragma once

#include <cstddef>
#include <string_view>

namespace zetra {

/// True for the ASCII white space: space, tab, line feed, carriage return, form feed,
/// vertical tab.
constexpr bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

constexpr bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

/// True for the bytes that continue a UTF-8 character (10xxxxxx).
constexpr bool is_utf8_continuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

/// The characters of a UTF-8 text; a stray byte counts as one.
constexpr std::size_t character_count(std::string_view text) {
  std::size_t n = 0;
  for (const char c : text) n += !is_utf8_continuation(c);
  return n;
}

constexpr bool is_ascii_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/// True when a and b differ at most in the letter case of ASCII letters ("#E51B16", "#e51b16").
constexpr bool same_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

/// A set of bytes, looked up with one load a byte (find_first_not_of searches its set for each).
class byte_set {
 public:
  constexpr explicit byte_set(std::string_view bytes) {
    for (const char c : bytes) in_[static_cast<unsigned char>(c)] = true;
  }
  /// The bytes for which `holds` is true.
  template <class Predicate>
  static constexpr byte_set where(Predicate holds) {
    byte_set set({});
    for (int c = 0; c < 256; ++c)
      set.in_[static_cast<std::size_t>(c)] = holds(static_cast<char>(c));
    return set;
  }

  constexpr bool holds(char c) const { return in_[static_cast<unsigned char>(c)]; }
  constexpr bool holds_only(std::string_view text) const {
    for (const char c : text) {
      if (!holds(c)) return false;
    }
    return true;
  }
  constexpr bool holds_any(std::string_view text) const {
    for (const char c : text) {
      if (holds(c)) return true;
    }
    return false;
  }

 private:
  bool in_[256] = {};
};

}  // namespace zetra
