// Prime factorisation of 64-bit integers in microseconds: trial division by the small primes,
// deterministic Miller-Rabin, and Pollard's rho (Brent's variant) in Montgomery form.
#pragma once

#include <array>
#include <cstdint>

namespace zetra {

/// One prime and how often it divides.
struct prime_power {
  std::uint64_t prime = 0;
  int exponent = 0;

  bool operator==(const prime_power&) const = default;
};

/// The prime powers of one number, primes ascending. A 64-bit number has at most 15 distinct
/// prime factors (the product of the first 16 primes exceeds 2^64).
struct factor_list {
  std::array<prime_power, 15> items{};
  int count = 0;

  const prime_power* begin() const { return items.data(); }
  const prime_power* end() const { return items.data() + count; }
};

/// True exactly when n is prime; exact for every 64-bit n.
bool is_prime(std::uint64_t n);

/// The largest k with k^2 dividing n (0 for 0): the root of the square part of n. Divides by the
/// primes up to the cube root of n, so it needs no factor search up to 10^15 (the rest has at
/// most two prime factors then, and is either a square or free of squares).
std::uint64_t square_part(std::uint64_t n);

/// The prime factorisation of n; empty for 0 and 1. Allocates nothing.
factor_list factorise(std::uint64_t n);

}  // namespace zetra
