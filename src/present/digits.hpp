// Decimal digits of a whole number written in place, for the texts built from hundreds of
// small pieces (the section's graph and forms): most of their numbers are below 1000, and those
// take a digit or a pair of digits from a table at a time.
#pragma once

#include <charconv>
#include <cstring>

namespace zetra {

/// A whole number to be written as its decimal digits.
struct digits_of {
  unsigned long long n;
};

/// The decimal digits of n written at `to` (20 characters at most); returns their end.
inline char* write_digits(char* to, unsigned long long n) {
  static constexpr char pairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  const auto put_pair = [&](unsigned long long two) {
    std::memcpy(to, pairs + 2 * two, 2);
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
    to = std::to_chars(to, to + 20, n).ptr;
  }
  return to;
}

}  // namespace zetra
