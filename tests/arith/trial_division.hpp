// Plain trial division: the slow references, independent of the code under test, that is_prime
// and the fast factorisation in sqrt_root must agree with.
#pragma once

#include <cstdint>

#include "arith/sqroot.hpp"

namespace zetra::testing {

/// k^2 * u of n by trial division with odd divisors below floor(sqrt(n)) + 1, at most 52
/// factors, every quotient and remainder rounded; k is the product of the equal neighbours
/// paired in the ascending factor list. About sqrt(n) / 2 divisions: near 10^15 that is
/// 1.6 * 10^7.
sqroot trial_division_sqrt_root(double n);

/// Whether n is prime, by dividing by every d from 2 while d * d <= n.
bool prime_by_trial(std::uint64_t n);

}  // namespace zetra::testing
