// Perfect-square tests and the simplification of square roots: n = k^2 * u with u square-free.
#pragma once

#include <cstdint>
#include <string>

#include "arith/fraction.hpp"
#include "arith/uint128.hpp"

namespace zetra {

/// k * sqrt(u), u free of square factors.
struct sqroot {
  std::int32_t before_root = 0;
  double under_root = 1;
};

/// The exact root markers of a fraction: numerator sqrt(|numerator|) when that is a perfect
/// square and -1 otherwise; denominator sqrt(denominator) when a perfect square and 0 otherwise.
fraction square_root(const fraction& f);

/// n = k^2 * u for a positive integer n up to mg_nMax, exactly as trial division pairs the prime
/// factors, but fast (square_part: division by the primes up to the cube root of n and a
/// deterministic Miller-Rabin test): k is the product of p^(e/2) over the prime powers p^e of n.
/// Any other n (0, negative, fractional, NaN, infinite, above mg_nMax) gives (1, n) unchanged.
sqroot sqrt_root(double n);

/// k^2 * u of the exact product n * d of two positive integers up to mg_nMax each. The product
/// can pass 2^53 (up to about 2^100), so it is held as a 128-bit integer and never rounded.
/// Exact for every pair of 64-bit integers; when either is 0 the result is (1, 0).
struct wide_sqroot {
  std::uint64_t before_root = 1;
  uint128 under_root = 1;
};
wide_sqroot sqrt_root_product(std::uint64_t n, std::uint64_t d);

/// The decimal digits of a 128-bit unsigned integer.
std::string to_digits(uint128 v);

}  // namespace zetra
