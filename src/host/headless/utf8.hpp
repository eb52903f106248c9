// Counting and cutting UTF-8 text by characters, as an input field counts them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zetra {

/// The characters (code points) of `text`, each as its bytes; a stray byte is one character.
std::vector<std::string_view> utf8_characters(std::string_view text);

/// The number of characters of `text`.
std::size_t utf8_length(std::string_view text);

/// The first `count` characters of `text`.
std::string utf8_prefix(std::string_view text, std::size_t count);

}  // namespace zetra
