/*
 * Cuts UTF-8 text before each byte that is not a continuation byte, without checking validity;
 * length and prefix build on the same cut, so they agree on what one character is.
 */
#include "host/headless/utf8.hpp"

#include "present/characters.hpp"

namespace zetra {

std::vector<std::string_view> utf8_characters(std::string_view text) {
  std::vector<std::string_view> characters;
  std::size_t start = 0;
  while (start < text.size()) {
    // The first byte is taken unseen, so a stray continuation byte still moves the loop on.
    std::size_t end = start + 1;
    while (end < text.size() && is_utf8_continuation(text[end])) ++end;
    characters.push_back(text.substr(start, end - start));
    start = end;
  }
  return characters;
}

std::size_t utf8_length(std::string_view text) {
  return utf8_characters(text).size();
}

std::string utf8_prefix(std::string_view text, std::size_t count) {
  std::string prefix;
  for (std::string_view character : utf8_characters(text)) {
    if (count == 0) break;
    prefix += character;
    --count;
  }
  return prefix;
}

}  // namespace zetra
