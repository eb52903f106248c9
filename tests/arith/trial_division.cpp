/*
 * Reference arithmetic done by plain division: one function takes squares out of a root, the other
 * tests for primes. The first collects its factors in ascending order, so equal ones stand side by
 * side when they are paired.
 */
#include "trial_division.hpp"

#include <cmath>
#include <cstddef>
#include <vector>

#include "arith/numbers.hpp"

namespace zetra::testing {

sqroot trial_division_sqrt_root(double n) {
  const double start = n;
  const double limit = std::trunc(std::sqrt(start)) + 1;  // fixed: it never follows n down

  std::vector<double> factors;
  while (round_half_up(std::fmod(n, 2)) == 0 && factors.size() < 52) {
    factors.push_back(2);
    n = round_half_up(n / 2);
  }
  // Goes on to the limit even when n has reached 1.
  for (double d = 3; d < limit && factors.size() < 52; d += 2) {
    while (round_half_up(std::fmod(n, d)) == 0) {
      factors.push_back(d);
      n = round_half_up(n / d);
    }
  }
  if (n != 1) factors.push_back(n);

  std::vector<double> pairs;
  for (std::size_t i = 0; i < factors.size();) {
    // For 72 the factors 2, 2, 2, 3, 3 pair into 2 and 3, so k is 6 and 72 / 36 leaves 2 under the
    // root.
    if (i + 1 < factors.size() && factors[i] == factors[i + 1]) {
      pairs.push_back(factors[i]);
      i += 2;
    } else {
      i += 1;
    }
  }

  double k = 1;
  for (const double p : pairs) k *= p;
  sqroot result;
  result.before_root = to_int32(k);
  result.under_root = round_half_up(start / (k * k));
  return result;
}

bool prime_by_trial(std::uint64_t n) {
  if (n < 2) return false;
  for (std::uint64_t d = 2; d * d <= n; ++d)
    if (n % d == 0) return false;
  return true;
}

}  // namespace zetra::testing
