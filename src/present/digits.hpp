// Decimal digits of a whole number written in place, for the texts built from hundreds of
// small pieces (the section's graph and forms): most of their numbers are below 1000, and those
// take a digit or a pair of digits from the shared table at a time; larger ones go to the
// shared writer.
#pragma once

#include <cstdint>
#include <cstring>

#include "arith/numbers.hpp"

namespace zetra {

/// A whole number to be written as its decimal digits.
struct digits_of {
  unsigned long long n;
};

/// The decimal digits of n written at `to` (20 characters at most); returns their end.
inline char* write_digits(char* to, unsigned long long n) {
  const auto put_pair = [&](unsigned long long two) {
    std::memcpy(to, digit_pairs.data() + 2 * two, 2);
    to += 2;
  };
  if (n < 10) {
    *to++ = static_cast<char>('0' + n);
  } else if (n < 100) {
    put_pair(n);
  } else if (n < 1000) {
    *to++ = static_cast<char>('0' + n / 100);
    put_pair(n % 100);
  } else {
    to = put_whole(to, static_cast<std::uint64_t>(n));
  }
  return to;
}

}  // namespace zetra
