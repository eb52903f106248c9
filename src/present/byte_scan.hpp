// Finding the few places of a long text that need a change, sixteen bytes at a time. The page
// text has a tag every few characters, and a byte-wise loop with a branch per byte would
// dominate the time of a solve. The vectors are the compiler's generic vector extension (g++
// and clang), lowered to the machine's SIMD instructions or to plain words.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace zetra::byte_scan {

/// Sixteen bytes; a comparison gives 0xff in every byte where it holds and 0 elsewhere.
using bytes16 = unsigned char __attribute__((vector_size(16)));

inline bytes16 load(const char* p) {
  bytes16 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

inline bytes16 eq(bytes16 v, unsigned char c) {
  return (bytes16)(v == c);
}
/// Bytes below n.
inline bytes16 below(bytes16 v, unsigned char n) {
  return (bytes16)(v < n);
}
/// Bytes that are "b" or "B".
inline bytes16 letter_b(bytes16 v) {
  return (bytes16)((v | 0x20) == 'b');
}

/// The first index at or after i whose byte is marked by mask(previous, current, next), or
/// the size of s. The argument vectors hold sixteen bytes at offsets -1, 0 and +1 from the
/// index; bytes outside s read as 0. A mark may be loose: the caller checks the place it is
/// given.
template <class Mask>
std::size_t next_mark(std::string_view s, std::size_t i, Mask mask) {
  const char* p = s.data();
  while (i < s.size()) {
    bytes16 prev, cur, next;
    std::size_t count = 16;
    if (i >= 1 && i + 17 <= s.size()) {
      prev = load(p + i - 1);
      cur = load(p + i);
      next = load(p + i + 1);
    } else {
      char buf[18] = {};
      count = std::min<std::size_t>(16, s.size() - i);
      if (i >= 1) buf[0] = p[i - 1];
      std::copy_n(p + i, count, buf + 1);
      if (i + count < s.size()) buf[count + 1] = p[i + count];
      prev = load(buf);
      cur = load(buf + 1);
      next = load(buf + 2);
    }
    const bytes16 marks = mask(prev, cur, next);
    std::uint64_t halves[2];
    std::memcpy(halves, &marks, sizeof halves);
    if ((halves[0] | halves[1]) != 0) {
      for (std::size_t k = 0; k < count; ++k)
        if (marks[k] != 0) return i + k;
    }
    i += count;
  }
  return s.size();
}

}  // namespace zetra::byte_scan
