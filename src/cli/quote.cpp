/*
 * Quotes a text in one pass, taking bytes off the front of a view and appending them plain,
 * escaped or as hex. From 0x80 up, the UTF-8 check decides between copying a whole sequence and
 * writing one byte as hex. No state outlives a call.
 */
#include "cli/quote.hpp"

#include <cstddef>

namespace zetra {

namespace {

constexpr std::size_t max_quoted_bytes = 40;

// Length of the valid UTF-8 sequence at the start of `s`, 0 when it is not one (overlong forms,
// surrogates and code points past U+10FFFF included).
std::size_t utf8_sequence_length(std::string_view s) {
  // Needs a non-empty `s`, which the loop in quoted ensures.
  const auto b0 = static_cast<unsigned char>(s[0]);
  std::size_t length = 0;
  unsigned min_second = 0x80;
  unsigned max_second = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    // The second byte alone rules out overlong forms (E0 80 80) and surrogates (ED A0 80).
    if (b0 == 0xE0) min_second = 0xA0;
    if (b0 == 0xED) max_second = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    if (b0 == 0xF0) min_second = 0x90;
    if (b0 == 0xF4) max_second = 0x8F;
  } else {
    return 0;
  }
  if (s.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    const unsigned lo = i == 1 ? min_second : 0x80;
    const unsigned hi = i == 1 ? max_second : 0xBF;
    if (b < lo || b > hi) return 0;
  }
  return length;
}

void append_hex_byte(std::string& out, unsigned char b) {
  static constexpr char digits[] = "0123456789abcdef";
  out += "\\x";
  out += digits[b >> 4];
  out += digits[b & 0x0F];
}

}  // namespace

std::string quoted(std::string_view text) {
  const bool cut = text.size() > max_quoted_bytes;
  // The cut may split a character: a two-byte one at bytes 40 and 41 leaves only its lead, which
  // comes out as hex.
  std::string_view rest = cut ? text.substr(0, max_quoted_bytes) : text;
  std::string out = "\"";
  while (!rest.empty()) {
    const auto b = static_cast<unsigned char>(rest[0]);
    if (b < 0x80) {
      if (b < 0x20 || b == 0x7F) {
        append_hex_byte(out, b);
      } else {
        if (b == '"' || b == '\\') out += '\\';
        out += static_cast<char>(b);
      }
      rest.remove_prefix(1);
      continue;
    }
    const std::size_t length = utf8_sequence_length(rest);
    if (length == 0) {
      append_hex_byte(out, b);
      // Only one byte goes, so a valid character right after it is still found.
      rest.remove_prefix(1);
    } else {
      out += rest.substr(0, length);
      rest.remove_prefix(length);
    }
  }
  out += cut ? "...\"" : "\"";
  return out;
}

}  // namespace zetra
