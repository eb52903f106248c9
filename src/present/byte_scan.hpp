// Finding the few places of a long text that need a change, sixteen bytes at a time. The page
// text has a tag every few characters, and a byte-wise loop with a branch per byte would
// dominate the time of a solve. The vectors are the compiler's generic vector extension (g++
// and clang), lowered to the machine's SIMD instructions or to plain words.
#pragma once

#include <algorithm>
#include <bit>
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

/// Sixteen bytes of a text and their neighbours: at(k) holds the bytes at offsets k to k + 15
/// from the index being looked at, for k from -1 to 4.
class window {
 public:
  explicit window(const char* base) : base_(base) {}
  bytes16 at(int k) const { return load(base_ + k); }

 private:
  const char* base_;
};

/// The index of the first marked byte of sixteen, or 16 when none is marked.
inline std::size_t first_marked(bytes16 marks) {
  std::uint64_t halves[2];
  std::memcpy(halves, &marks, sizeof halves);
  if constexpr (std::endian::native == std::endian::little) {
    if (halves[0] != 0) return static_cast<std::size_t>(std::countr_zero(halves[0]) / 8);
    if (halves[1] != 0) return static_cast<std::size_t>(8 + std::countr_zero(halves[1]) / 8);
    return 16;
  } else {
    if ((halves[0] | halves[1]) == 0) return 16;
    std::size_t k = 0;
    while (marks[k] == 0) ++k;
    return k;
  }
}

/// The first index at or after i whose byte is marked by mask(window), or the size of s. Bytes
/// outside s read as 0. A mark may be loose: the caller checks the place it is given.
template <class Mask>
std::size_t next_mark(std::string_view s, std::size_t i, Mask mask) {
  constexpr std::size_t before = 1;
  constexpr std::size_t after = 4;
  const char* p = s.data();
  while (i < s.size()) {
    std::size_t count = 16;
    std::size_t k = 0;
    if (i >= before && i + 16 + after <= s.size()) {
      k = first_marked(mask(window(p + i)));
    } else {
      // Near either end: copy what there is into a zeroed buffer.
      char buf[before + 16 + after] = {};
      count = std::min<std::size_t>(16, s.size() - i);
      const std::size_t from = i >= before ? i - before : 0;
      const std::size_t to = std::min(s.size(), i + 16 + after);
      std::memcpy(buf + (from + before - i), p + from, to - from);
      k = first_marked(mask(window(buf + before)));
    }
    if (k < count) return i + k;
    i += count;
  }
  return s.size();
}

}  // namespace zetra::byte_scan
