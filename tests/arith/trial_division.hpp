// The square-root simplification by plain trial division, step for step: the slow reference
// that the fast factorisation in sqrt_root must agree with.
#pragma once

#include "arith/sqroot.hpp"

namespace zetra::testing {

/// k^2 * u of n by trial division with odd divisors below floor(sqrt(n)) + 1, at most 52
/// factors, every quotient and remainder rounded; k is the product of the equal neighbours
/// paired in the ascending factor list. About sqrt(n) / 2 divisions: near 10^15 that is
/// 1.6 * 10^7.
sqroot trial_division_sqrt_root(double n);

}  // namespace zetra::testing
