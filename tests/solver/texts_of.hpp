// Every short text of a few characters, for tests that try a reading on all of them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zetra {

/// Every text of up to `length` characters of `alphabet`, the empty one first.
inline std::vector<std::string> texts_of(std::string_view alphabet, std::size_t length) {
  std::vector<std::string> texts = {""};
  for (std::size_t at = 0; at < texts.size(); ++at) {
    if (texts[at].size() == length) continue;
    for (const char c : alphabet) texts.push_back(texts[at] + c);
  }
  return texts;
}

}  // namespace zetra
