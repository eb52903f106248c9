// Texts that come back from the page: the import copies as much as fits and returns the whole
// length, so a second call with a buffer of that length gets all of it.
#pragma once

#include <string>

namespace zetra {

/// The text `copy(buffer, capacity)` delivers; a negative length is no text (empty).
template <class Copy>
std::string read_text(Copy copy) {
  std::string text(64, '\0');
  int length = copy(text.data(), static_cast<int>(text.size()));
  if (length > static_cast<int>(text.size())) {
    text.resize(static_cast<std::size_t>(length));
    length = copy(text.data(), length);
  }
  text.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
  return text;
}

}  // namespace zetra
