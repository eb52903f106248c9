// memcpy for the few bytes most pieces of text have, without a call: the printers' and the
// section's buffers append hundreds of pieces per solve, most of them a few bytes long.
#pragma once

#include <cstddef>
#include <cstring>

namespace zetra {

/// Copies `n` bytes from `from` to `to`. Two overlapping moves of a fixed size copy any length
/// between that size and twice it; each move reads before it writes, so a piece of the same
/// buffer is copied right too.
[[gnu::always_inline]] inline void copy_short(char* to, const char* from, std::size_t n) {
  const auto move = [to, from, n]<std::size_t size>() {
    char first[size];
    char last[size];
    std::memcpy(first, from, size);
    std::memcpy(last, from + n - size, size);
    std::memcpy(to, first, size);
    std::memcpy(to + n - size, last, size);
  };
  if (n > 16) {
    std::memcpy(to, from, n);
  } else if (n >= 8) {
    move.template operator()<8>();
  } else if (n >= 4) {
    move.template operator()<4>();
  } else if (n > 0) {
    to[0] = from[0];
    to[n / 2] = from[n / 2];
    to[n - 1] = from[n - 1];
  }
}

}  // namespace zetra
