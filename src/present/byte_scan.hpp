// Finding the few places of a long text that need a change, sixteen bytes at a time, or
// thirty-two where the processor has AVX2 (chosen at run time). The page text has a tag every few
// characters, and a byte-wise loop with a branch per byte would dominate the time of a solve. The
// vectors are the compiler's generic vector extension (g++ and clang), lowered to the machine's
// SIMD instructions or to plain words.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "arith/uint128.hpp"

// The AVX2 scan is built only where g++ optimises: there every function it calls with a
// thirty-two-byte vector (the masks, the helpers below) is inlined into it (it is flattened), so
// the calling convention of a vector argument, which the warning is about, never comes into play.
// Without inlining, a default-target mask would return its vector where the AVX2 caller does not
// look for it; clang refuses such calls outright, and its builds (fuzzing, WebAssembly) scan
// sixteen bytes at a time.
#if defined(__x86_64__) && defined(__OPTIMIZE__) && !defined(__clang__)
#define ZETRA_WIDE_SCAN 1
#endif
#pragma GCC diagnostic ignored "-Wpsabi"

namespace zetra::byte_scan {

/// Sixteen bytes; a comparison gives 0xff in every byte where it holds and 0 elsewhere.
using bytes16 = unsigned char __attribute__((vector_size(16)));
/// Thirty-two bytes, for the AVX2 scan.
using bytes32 = unsigned char __attribute__((vector_size(32)));

template <class Bytes = bytes16>
[[gnu::always_inline]] inline Bytes load(const char* p) {
  Bytes v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

template <class Bytes>
[[gnu::always_inline]] inline Bytes eq(Bytes v, unsigned char c) {
  return (Bytes)(v == c);
}
/// Bytes below n.
template <class Bytes>
[[gnu::always_inline]] inline Bytes below(Bytes v, unsigned char n) {
  return (Bytes)(v < n);
}

/// Bytes that are ASCII digits.
template <class Bytes>
[[gnu::always_inline]] inline Bytes digit(Bytes v) {
  return below(v - static_cast<unsigned char>('0'), 10);
}

/// Sixteen bytes of a text and their neighbours: at(k) holds the bytes at offsets k to k + 15
/// from the index being looked at, for k from -1 to 4. A window on the first or the last sixteen
/// bytes of a text reads no byte outside it: the neighbours there are shifted in as zeros.
class window {
 public:
  enum class edge { none, first, last };

  explicit window(const char* base, edge at_edge = edge::none) : base_(base), edge_(at_edge) {}

  bytes16 at(int k) const {
    if ((edge_ == edge::first && k < 0) || (edge_ == edge::last && k > 0)) {
      return shifted(load(base_), k);
    }
    return load(base_ + k);
  }

 private:
  // Byte j of the result is byte j + k of v, or 0 where that lies outside v (little-endian).
  static bytes16 shifted(bytes16 v, int k) {
    uint128 bits;
    std::memcpy(&bits, &v, sizeof bits);
    bits = k > 0 ? bits >> (8 * k) : bits << (-8 * k);
    std::memcpy(&v, &bits, sizeof v);
    return v;
  }

  const char* base_;
  edge edge_;
};

/// Thirty-two bytes of a text and their neighbours, as window has them, inside a text only.
class wide_window {
 public:
  explicit wide_window(const char* base) : base_(base) {}
  [[gnu::always_inline]] bytes32 at(int k) const { return load<bytes32>(base_ + k); }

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

/// Whether any byte of sixteen is marked.
inline bool any_marked(bytes16 marks) {
  std::uint64_t halves[2];
  std::memcpy(halves, &marks, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

/// The same for thirty-two bytes (little-endian only: the wide scan is x86-64's).
[[gnu::always_inline]] inline std::size_t first_marked(bytes32 marks) {
  std::uint64_t quarters[4];
  std::memcpy(quarters, &marks, sizeof quarters);
  for (std::size_t q = 0; q < 4; ++q) {
    if (quarters[q] != 0)
      return 8 * q + static_cast<std::size_t>(std::countr_zero(quarters[q]) / 8);
  }
  return 32;
}

[[gnu::always_inline]] inline bool any_marked(bytes32 marks) {
  std::uint64_t quarters[4];
  std::memcpy(quarters, &marks, sizeof quarters);
  return (quarters[0] | quarters[1] | quarters[2] | quarters[3]) != 0;
}

/// The marks of bytes k to 15.
inline bytes16 marks_from(bytes16 marks, std::size_t k) {
  const bytes16 index{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  return marks & (bytes16)(index >= static_cast<unsigned char>(k));
}

/// next_mark sixteen bytes at a time.
template <class Mask>
std::size_t next_mark_narrow(std::string_view s, std::size_t i, Mask mask) {
  constexpr std::size_t before = 1;
  constexpr std::size_t after = 4;
  const char* p = s.data();
  const std::size_t size = s.size();
  // The edges of a text of two blocks or more are windows shifted in registers; a shorter text is
  // copied into a zeroed buffer.
  const bool edge_windows = std::endian::native == std::endian::little && size >= 32;
  if (edge_windows && i < before) {
    const std::size_t k = first_marked(mask(window(p, window::edge::first)));
    if (k < 16) return k;
    i = 16;
  }
  // Marks are rare: sixty-four bytes are looked at together, and only a block with a mark in it
  // is searched sixteen bytes at a time.
  while (i >= before && i + 64 + after <= size) {
    const bytes16 marks[4] = {mask(window(p + i)), mask(window(p + i + 16)),
                              mask(window(p + i + 32)), mask(window(p + i + 48))};
    if (any_marked(marks[0] | marks[1] | marks[2] | marks[3])) {
      for (std::size_t b = 0; b < 4; ++b) {
        const std::size_t k = first_marked(marks[b]);
        if (k < 16) return i + 16 * b + k;
      }
    }
    i += 64;
  }
  while (i < size) {
    if (i >= before && i + 16 + after <= size) {
      const std::size_t k = first_marked(mask(window(p + i)));
      if (k < 16) return i + k;
      i += 16;
    } else if (edge_windows) {
      // The end: the last window inside the text, then the last sixteen bytes. Both overlap what
      // was looked at already; their marks before i are dropped.
      if (i + after < size) {
        const std::size_t inner = size - 16 - after;
        const std::size_t k = first_marked(marks_from(mask(window(p + inner)), i - inner));
        if (k < 16) return inner + k;
        i = size - after;
      }
      const std::size_t last = size - 16;
      return last + first_marked(marks_from(mask(window(p + last, window::edge::last)), i - last));
    } else {
      char buf[before + 16 + after] = {};
      const std::size_t count = std::min<std::size_t>(16, size - i);
      const std::size_t from = i >= before ? i - before : 0;
      const std::size_t to = std::min(size, i + 16 + after);
      std::memcpy(buf + (from + before - i), p + from, to - from);
      const std::size_t k = first_marked(mask(window(buf + before)));
      if (k < count) return i + k;
      i += count;
    }
  }
  return size;
}

#if defined(ZETRA_WIDE_SCAN)
/// next_mark thirty-two bytes at a time inside the text, for a processor with AVX2; the edges
/// and the end are the narrow scan's.
template <class Mask>
[[gnu::target("avx2"), gnu::flatten]] std::size_t next_mark_wide(std::string_view s, std::size_t i,
                                                                 Mask mask) {
  constexpr std::size_t before = 1;
  constexpr std::size_t after = 4;
  const char* p = s.data();
  const std::size_t size = s.size();
  if (i < before) {
    if (size < 32) return next_mark_narrow(s, i, mask);
    const std::size_t k = first_marked(mask(window(p, window::edge::first)));
    if (k < 16) return k;
    i = 16;
  }
  while (i + 128 + after <= size) {
    const bytes32 marks[4] = {mask(wide_window(p + i)), mask(wide_window(p + i + 32)),
                              mask(wide_window(p + i + 64)), mask(wide_window(p + i + 96))};
    if (any_marked(marks[0] | marks[1] | marks[2] | marks[3])) {
      for (std::size_t b = 0; b < 4; ++b) {
        const std::size_t k = first_marked(marks[b]);
        if (k < 32) return i + 32 * b + k;
      }
    }
    i += 128;
  }
  while (i + 32 + after <= size) {
    const std::size_t k = first_marked(mask(wide_window(p + i)));
    if (k < 32) return i + k;
    i += 32;
  }
  return next_mark_narrow(s, i, mask);
}

/// Whether the processor runs next_mark_wide.
inline bool wide_scan() {
  static const bool avx2 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return avx2;
}
#endif

/// The first index at or after i whose byte is marked by mask(window), or the size of s. Bytes
/// outside s read as 0. A mark may be loose: the caller checks the place it is given. The mask
/// takes a window or a wide_window (a generic lambda) and uses only the operations above.
template <class Mask>
std::size_t next_mark(std::string_view s, std::size_t i, Mask mask) {
#if defined(ZETRA_WIDE_SCAN)
  // A short rest is not worth the wide scan's set-up.
  if (s.size() >= i + 64 && wide_scan()) return next_mark_wide(s, i, mask);
#endif
  return next_mark_narrow(s, i, mask);
}

}  // namespace zetra::byte_scan
