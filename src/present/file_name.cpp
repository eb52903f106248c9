/*
 * Filters and cuts the first line byte by byte, then mends the result's start.
 */
#include "present/file_name.hpp"

#include <cstddef>

#include "present/characters.hpp"
#include "present/plain_text.hpp"
#include "present/text_clean.hpp"

namespace zetra {

namespace {

constexpr std::size_t max_name_characters = 80;

bool is_refused(char c) {
  // Where char is signed, bytes of non-ASCII characters would compare below 0x20 without the cast.
  return static_cast<unsigned char>(c) < 0x20 || c == 0x7F ||
         std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
}

}  // namespace

std::string suggested_file_name(std::span<const piece> pieces, std::string_view extension) {
  const std::string first_line = first_plain_line(pieces);
  std::string name;
  std::size_t characters = 0;
  for (const char c : first_line) {
    // Stops at the 81st character's first byte, so the 80th keeps its continuation bytes.
    if (!is_utf8_continuation(c) && ++characters > max_name_characters) break;
    name += is_refused(c) ? '_' : c;
  }
  name = std::string(trim_space(name));
  // Follows the trimming, which can expose a dot: " .x" becomes "zetra.x".
  if (name.empty() || name.front() == '.') name.insert(0, "zetra");
  name += extension;
  return name;
}

}  // namespace zetra
