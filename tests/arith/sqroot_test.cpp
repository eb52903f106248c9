/*
 * Checks how the largest square is taken out of a whole number, n = k^2 * u, for single values and
 * for products that need 128 bits. Expected results come from several sides: known tables, trial
 * division, counting down through candidate roots, and numbers built from chosen primes. Where no
 * expected pair is known, the tests multiply the parts back together and require a square-free
 * rest. The 128-bit values are compared and printed through to_digits, which is tested last.
 */
#include "arith/sqroot.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "arith/factor.hpp"
#include "trial_division.hpp"

namespace zetra {
namespace {

using testing::prime_by_trial;
using testing::trial_division_sqrt_root;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

void expect_same_root(const sqroot& actual, const sqroot& expected, double n) {
  // The cast prints n as a plain integer with all its digits. It needs n to be non-negative and
  // within 64 bits, which holds for the callers here.
  SCOPED_TRACE(::testing::Message() << "n = " << static_cast<std::uint64_t>(n));
  EXPECT_EQ(actual.before_root, expected.before_root);
  EXPECT_EQ(actual.under_root, expected.under_root);
}

TEST(SquareRoot, RootMarkersOfNumeratorAndDenominator) {
  struct row {
    const char* name;
    fraction input, expected;
  };
  // A part that is not a square is marked by -1 above and by 0 below; above, 0 is a real root, as
  // the row 0/1 shows. Only the numerator's sign is ignored: -16 gives 4, but a denominator of -4
  // gives 0. The neighbours of 31622743^2 have roots just 1.6e-8 away from a whole number.
  const row rows[] = {
      {"both squares", {9, 4}, {3, 2}},
      {"numerator not a square", {2, 9}, {-1, 3}},
      {"denominator not a square", {4, 3}, {2, 0}},
      {"sign ignored", {-16, 1}, {4, 1}},
      {"zero numerator", {0, 1}, {0, 1}},
      {"large prime square", {999997874844049, 1}, {31622743, 1}},
      {"one off a large square", {999997874844048, 999997874844050}, {-1, 0}},
      {"negative denominator", {1, -4}, {1, 0}},
      {"overflow value", {nan, nan}, {-1, 0}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    const fraction root = square_root(r.input);
    EXPECT_EQ(root.numerator, r.expected.numerator);
    EXPECT_EQ(root.denomirator, r.expected.denomirator);
  }
}

TEST(SqrtRoot, KnownSimplifications) {
  struct row {
    double n;
    std::int32_t k;
    double u;
  };
  // Each row satisfies n = k^2 * u with no square left in u: 15200 = 20^2 * 38, and 2^49 =
  // (2^24)^2 * 2, where the odd exponent leaves one factor behind.
  const row rows[] = {
      {1, 1, 1},
      {7, 1, 7},
      {12, 2, 3},
      {27, 3, 3},  // the three 3s pair once
      {72, 6, 2},
      {15200, 20, 38},
      {562949953421312, 16777216, 2},         // 2^49
      {617673396283947, 14348907, 3},         // 3^31
      {999999999999999, 3, 111111111111111},  // 3^3 * 31 * 37 * 41 * 271 * 2906161
      {999997874844049, 31622743, 1},         // the largest prime square in range
      {100000000000000, 10000000, 1},         // 10^14
      {999999999999989, 1, 999999999999989},  // prime
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.n);
    const sqroot root = sqrt_root(r.n);
    EXPECT_EQ(root.before_root, r.k);
    EXPECT_EQ(root.under_root, r.u);
  }
}

TEST(SqrtRoot, OutsideTheDomainGivesOneAndTheValue) {
  // The value comes back unchanged beside a root of 1, so k^2 * u is still n. The domain ends just
  // below 10^15, the first whole number refused.
  for (const double n : {0.0, -4.0, -1.0, 2.5, 1e15, 1e300}) {
    SCOPED_TRACE(n);
    const sqroot root = sqrt_root(n);
    EXPECT_EQ(root.before_root, 1);
    EXPECT_EQ(root.under_root, n);
  }
  // NaN stands outside the loop because EXPECT_EQ on two NaNs fails.
  EXPECT_EQ(sqrt_root(nan).before_root, 1);
  EXPECT_TRUE(std::isnan(sqrt_root(nan).under_root));
  EXPECT_EQ(sqrt_root(std::numeric_limits<double>::infinity()).before_root, 1);
}

// The reference pairs equal neighbours of its factor list; the fast code takes p^(e/2) per
// prime. Every n up to 10^6 shows the two agree, high exponents included. The range is cut
// into slices so that CTest can run them side by side.
class SqrtRootUpToAMillion : public ::testing::TestWithParam<int> {};

TEST_P(SqrtRootUpToAMillion, MatchesTrialDivision) {
  // The slice length and the ten parameters belong together: parameter 0 covers 1 to 100000 and
  // parameter 9 covers 900001 to 1000000. Changing one without the other leaves a gap or passes a
  // million.
  constexpr int slice = 100000;
  const int first = GetParam() * slice + 1;
  int mismatches = 0;
  // Ten mismatches end the slice, so that one broad error does not flood the log.
  for (int n = first; n < first + slice && mismatches < 10; ++n) {
    const sqroot fast = sqrt_root(n);
    const sqroot reference = trial_division_sqrt_root(n);
    // The plain comparison comes first, so that the trace message is built for mismatches only and
    // not for each of the 100000 values.
    if (fast.before_root != reference.before_root || fast.under_root != reference.under_root) {
      expect_same_root(fast, reference, n);
      ++mismatches;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Slices, SqrtRootUpToAMillion, ::testing::Range(0, 10));

// The values that make trial division work hardest or that a factoriser may get wrong. Each
// reference call near 10^15 takes some 1.6 * 10^7 divisions.
struct hard_value {
  // The name becomes part of the test's name, so it must be unique in the list and hold only
  // letters, digits and underscores.
  const char* name;
  double n;
};

// Without a printer GoogleTest would show the raw bytes of the struct, the pointer included.
void PrintTo(const hard_value& v, std::ostream* os) {
  *os << v.name;
}

class SqrtRootHardValue : public ::testing::TestWithParam<hard_value> {};

TEST_P(SqrtRootHardValue, MatchesTrialDivision) {
  const double n = GetParam().n;
  expect_same_root(sqrt_root(n), trial_division_sqrt_root(n), n);
}

INSTANTIATE_TEST_SUITE_P(
    Values, SqrtRootHardValue,
    ::testing::Values(
        hard_value{"mg_nMax", 999999999999999},
        hard_value{"two_times_a_prime", 999999999999998},  // 2 * 499999999999999
        hard_value{"four_primes", 999999999999997},        // 599 * 2131 * 3733 * 209861
        hard_value{"prime_999999999999989", 999999999999989},
        hard_value{"prime_999999999999947", 999999999999947},
        hard_value{"prime_999999999999883", 999999999999883},
        hard_value{"prime_999999999999877", 999999999999877},
        hard_value{"primes_below_sqrt", 999997811598563},   // 31622741 * 31622743
        hard_value{"prime_square", 999997874844049},        // 31622743^2
        hard_value{"primes_across_sqrt", 999998950017311},  // 31622743 * 31622777
        hard_value{"p2_times_q", 699998740000567},          // 9999991^2 * 7
        hard_value{"p_times_q2", 299998380002187},          // 3 * 9999973^2
        hard_value{"p_times_q_times_r", 699997480001701},   // 9999991 * 9999973 * 7
        hard_value{"two_to_49", 562949953421312}, hard_value{"three_to_31", 617673396283947},
        hard_value{"five_to_21", 476837158203125}, hard_value{"seven_to_17", 232630513987207},
        hard_value{"two_to_48_times_3", 844424930131968}, hard_value{"ten_to_14", 100000000000000},
        hard_value{"six_to_19", 609359740010496}, hard_value{"twelve_to_13", 106993205379072},
        hard_value{"square_of_999983_times_997", 996966102288133},
        hard_value{"two_to_47_times_5", 703687441776640},
        hard_value{"smooth", 7739670528000},          // 2^20 * 3^10 * 5^3
        hard_value{"primorial_41", 304250263527210},  // 2 * 3 * ... * 41
        hard_value{"square_of_510510_times_3001", 782122000760100},
        hard_value{"pseudoprime_to_2_to_17", 341550071728321},  // 10670053 * 32010157
        hard_value{"pseudoprime_to_2_to_13", 3474749660383}),   // 1303 * 16927 * 157543
    [](const ::testing::TestParamInfo<hard_value>& info) { return std::string(info.param.name); });

// Walks down from the bound and returns the largest primes first. The count must not exceed the
// number of primes below the bound, or n would run past zero and wrap. There are 168 primes below
// 1000 and the caller takes 160, which leaves out 2 to 19.
std::vector<std::uint64_t> primes_below(std::uint64_t bound, int count) {
  std::vector<std::uint64_t> primes;
  for (std::uint64_t n = bound - 1; static_cast<int>(primes.size()) < count; --n)
    if (prime_by_trial(n)) primes.push_back(n);
  return primes;
}

// n built from chosen primes and exponents, so that k and u are known without factoring.
TEST(SqrtRoot, ConstructedValuesWithKnownSquareParts) {
  const std::uint64_t max = 999999999999999;
  std::vector<std::vector<std::uint64_t>> pools = {
      primes_below(1000, 160),
      primes_below(100000, 60),
      primes_below(10000000, 40),
      primes_below(31622777, 40),
      {999999999999989, 999999999999947, 999999999999883}};
  std::mt19937_64 random(20240611);
  for (int trial = 0; trial < 3000; ++trial) {
    // After each accepted pick n = k^2 * u holds, with u square-free.
    std::uint64_t n = 1, k = 1, u = 1;
    std::set<std::uint64_t> used;
    for (int pick = 0; pick < 10; ++pick) {
      const auto& pool = pools[random() % pools.size()];
      const std::uint64_t p = pool[random() % pool.size()];
      const int exponent = 1 + static_cast<int>(random() % 5);
      // A prime may enter once only. Taken twice with exponent 1 it would put p^2 into u, although
      // the right answer moves p into k.
      if (used.count(p) != 0) continue;
      std::uint64_t power = 1;
      bool fits = true;
      for (int e = 0; e < exponent && fits; ++e) {
        // Both limits are tested by division, before anything is multiplied. The first keeps power
        // * p from wrapping and must come first, because the second uses that product.
        fits = power <= max / p && n <= max / (power * p);
        if (fits) power *= p;
      }
      // A power that does not fit is dropped whole, since k and u are worked out from the full
      // exponent. For exponent 5, k gets p^2 and u gets p.
      if (!fits) continue;
      used.insert(p);
      n *= power;
      for (int e = 0; e < exponent / 2; ++e) k *= p;
      if (exponent % 2 == 1) u *= p;
    }
    const sqroot root = sqrt_root(static_cast<double>(n));
    SCOPED_TRACE(n);
    ASSERT_EQ(root.before_root, static_cast<std::int32_t>(k));
    ASSERT_EQ(root.under_root, static_cast<double>(u));
  }
}

TEST(SqrtRoot, RandomValuesRebuildWithSquareFreeRest) {
  std::mt19937_64 random(7);
  std::uniform_int_distribution<std::uint64_t> any(1, 999999999999999);
  for (int trial = 0; trial < 3000; ++trial) {
    const std::uint64_t n = any(random);
    const sqroot root = sqrt_root(static_cast<double>(n));
    const auto k = static_cast<std::uint64_t>(root.before_root);
    const auto u = static_cast<std::uint64_t>(root.under_root);
    SCOPED_TRACE(n);
    // This equation alone would accept k = 1 and u = n. Together with the square-free check on the
    // next line it leaves exactly one possible pair.
    ASSERT_EQ(k * k * u, n);
    for (const prime_power& pp : factorise(u)) ASSERT_EQ(pp.exponent, 1) << pp.prime;
  }
}

// The largest k with k^2 dividing n * d, by counting down: independent of any factoring.
wide_sqroot brute_square_part(std::uint64_t n, std::uint64_t d) {
  const std::uint64_t product = n * d;
  // Counting down makes the first hit the largest k, so the rest is square-free: if p^2 still
  // divided it, k * p would have been found earlier.
  for (std::uint64_t k = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(product)));
       k >= 1; --k) {
    if (k * k <= product && product % (k * k) == 0) return wide_sqroot{k, product / (k * k)};
  }
  // Reached for a product of 0 only, since k = 1 divides everything else. It gives a root of 1 and
  // a rest of 0, as the table below expects.
  return wide_sqroot{1, product};
}

TEST(SqrtRootProduct, MatchesBruteForceOnSmallValues) {
  for (std::uint64_t n = 1; n <= 200; ++n) {
    for (std::uint64_t d = 1; d <= 200; ++d) {
      const wide_sqroot fast = sqrt_root_product(n, d);
      const wide_sqroot slow = brute_square_part(n, d);
      if (fast.before_root != slow.before_root || fast.under_root != slow.under_root) {
        ADD_FAILURE() << n << " * " << d << ": " << fast.before_root << "^2 * "
                      << to_digits(fast.under_root) << ", expected " << slow.before_root << "^2 * "
                      << to_digits(slow.under_root);
        return;
      }
    }
  }
}

TEST(SqrtRootProduct, ExactBeyond2To53) {
  struct row {
    const char* name;
    std::uint64_t n, d, k;
    const char* u;
  };
  // The products reach about 10^30, far past 64 bits, so the rest is given as text. In the first
  // shared row 999999999999999 holds 3^3 and the other factor one more 3, so 3^4 gives k = 9. A
  // prime split across both factors must be paired too: 2p * 6p = 12p^2 gives k = 2p and u = 3.
  const row rows[] = {
      {"square of mg_nMax", 999999999999999, 999999999999999, 999999999999999, "1"},
      {"two large primes", 999999999999989, 999999999999947, 1, "999999999999936000000000000583"},
      {"shared factor 3^4", 999999999999999, 3, 9, "37037037037037"},
      {"prime squared across", 2 * 31622743ULL, 6 * 31622743ULL, 63245486, "3"},
      {"shared prime beyond the table", 31622743ULL * 7, 31622743ULL * 11, 31622743, "77"},
      {"square in one, its prime in the other", 100003ULL * 100003 * 5, 100003ULL * 3, 100003,
       "1500045"},
      {"2^49 by 2^49", 562949953421312, 562949953421312, 562949953421312, "1"},
      {"2^49 by 2", 562949953421312, 2, 33554432, "1"},
      {"one", 1, 1, 1, "1"},
      {"zero", 0, 5, 1, "0"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    const wide_sqroot root = sqrt_root_product(r.n, r.d);
    EXPECT_EQ(root.before_root, r.k);
    EXPECT_EQ(to_digits(root.under_root), r.u);
  }
}

TEST(SqrtRootProduct, RandomProductsRebuildWithSquareFreeRest) {
  std::mt19937_64 random(11);
  std::uniform_int_distribution<std::uint64_t> any(1, 999999999999999);
  for (int trial = 0; trial < 500; ++trial) {
    const std::uint64_t n = any(random);
    // Half of the pairs are independent; in the others d is close to n divided by a small number.
    // The added 1 keeps d above zero.
    const std::uint64_t d = trial % 2 == 0 ? any(random) : n / (1 + random() % 1000) + 1;
    const wide_sqroot root = sqrt_root_product(n, d);
    SCOPED_TRACE(::testing::Message() << n << " * " << d);
    // Each side is widened before its first multiplication, because a 64-bit product would wrap.
    ASSERT_TRUE(static_cast<uint128>(root.before_root) * root.before_root * root.under_root ==
                static_cast<uint128>(n) * d);
    // u is square-free when no prime of n or d divides it twice.
    for (const std::uint64_t part : {n, d}) {
      for (const prime_power& pp : factorise(part)) {
        // The prime is widened as well: its square can reach nearly 10^30 when n is itself a
        // prime.
        const uint128 p = pp.prime;
        ASSERT_FALSE(root.under_root % (p * p) == 0) << pp.prime;
      }
    }
  }
}

TEST(ToDigits, DecimalDigitsOf128Bits) {
  // Values that fit in 64 bits take a shorter road than the rest: both sides of that edge, and
  // the edges of the digit count on the short road.
  const uint128 two_to_64 = static_cast<uint128>(1) << 64;
  const struct {
    uint128 v;
    const char* digits;
  } rows[] = {
      {0, "0"},
      {7, "7"},
      {99, "99"},
      {100, "100"},
      {9999999999999999999ULL, "9999999999999999999"},
      {10000000000000000000ULL, "10000000000000000000"},
      {two_to_64 - 1, "18446744073709551615"},
      {two_to_64, "18446744073709551616"},
      {~static_cast<uint128>(0), "340282366920938463463374607431768211455"},
      {static_cast<uint128>(999999999999999) * 999999999999999, "999999999999998000000000000001"},
  };
  for (const auto& r : rows) EXPECT_EQ(to_digits(r.v), r.digits) << r.digits;
}

}  // namespace
}  // namespace zetra
