/*
 * Checks the primality test, the factorisation into prime powers and the extraction of the square
 * part. The checks build on one another: is_prime is compared with a sieve, known numbers and
 * trial division, then helps to verify what factorise returns, and factorise in turn supplies the
 * expected values for square_part. When several tests fail together, start with the is_prime ones.
 * Random inputs use fixed seeds, so a failing value comes up again on the next run.
 */
#include "arith/factor.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "trial_division.hpp"

namespace zetra {
namespace {

using u64 = std::uint64_t;

TEST(IsPrime, AgreesWithASieve) {
  constexpr int bound = 300000;
  std::vector<bool> composite(bound, false);
  // The sieve loop starts at 2 and never reaches 0 and 1, so they are marked as not prime by hand.
  composite[0] = composite[1] = true;
  // Marking can start at p * p, since a smaller multiple of p has a smaller prime factor and is
  // already marked. Primes up to 547 suffice: 547 * 547 = 299209 is below the bound, 548 * 548 =
  // 300304 is not.
  for (int p = 2; p * p < bound; ++p)
    if (!composite[p])
      for (int m = p * p; m < bound; m += p) composite[m] = true;
  int mismatches = 0;
  for (int n = 0; n < bound && mismatches < 10; ++n) {
    // The table holds the opposite of primality, so equal answers mean a mismatch. The outer loop
    // stops after ten of them to keep the output short.
    if (is_prime(static_cast<u64>(n)) == composite[n]) {
      ADD_FAILURE() << n;
      ++mismatches;
    }
  }
}

// A strong pseudoprime is a composite that passes the strong test for the bases named, so these
// rows fail if too few bases are tried. The rows near 2^64 need modular products wider than 64
// bits: a plain 64-bit multiplication would overflow and give wrong residues.
TEST(IsPrime, StrongPseudoprimesAndLargePrimes) {
  struct row {
    const char* name;
    u64 n;
    bool prime;
  };
  const row rows[] = {
      {"Carmichael 561", 561, false},
      {"Carmichael 825265", 825265, false},
      {"strong pseudoprime to 2, 3, 5, 7", 3215031751ULL, false},
      {"strong pseudoprime to 2..11", 2152302898747ULL, false},
      {"strong pseudoprime to 2..13", 3474749660383ULL, false},
      {"strong pseudoprime to 2..17", 341550071728321ULL, false},
      {"strong pseudoprime to 2..23", 3825123056546413051ULL, false},
      {"prime below 10^15", 999999999999989ULL, true},
      {"mg_nMax", 999999999999999ULL, false},
      {"square of a prime", 999997874844049ULL, false},
      {"Mersenne 2^61 - 1", 2305843009213693951ULL, true},
      {"largest 64-bit prime", 18446744073709551557ULL, true},
      {"2^64 - 1", 18446744073709551615ULL, false},
      {"two 32-bit primes", 18446743979220271189ULL, false},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(is_prime(r.n), r.prime);
  }
}

TEST(IsPrime, ExactOnTheDivisorsOfTheWitnessBases) {
  // A base that is a multiple of n is no witness for n: the other bases must decide.
  for (const u64 base : {325ULL, 9375ULL, 28178ULL, 450775ULL, 9780504ULL, 1795265022ULL}) {
    // Walks up to the square root and takes both divisors of a pair, for 325 the pairs 1 and 325,
    // 5 and 65, 13 and 25. The base itself is therefore tested too, and so is 1, which is not
    // prime.
    for (u64 d = 1; d * d <= base; ++d) {
      if (base % d != 0) continue;
      for (const u64 n : {d, base / d}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(is_prime(n), testing::prime_by_trial(n));
      }
    }
  }
}

// Copies the list into a vector so that it can be compared with the expected rows in one step.
std::vector<prime_power> as_vector(const factor_list& list) {
  return std::vector<prime_power>(list.begin(), list.end());
}

// Both 0 and 1 give an empty list, so a caller cannot tell them apart by the result. The rows for
// 2^63 and the fifteen primes are the extremes for 64 bits: the highest exponent, and the most
// distinct primes, since a further factor of 53 would pass 2^64.
TEST(Factorise, PrimePowersAscending) {
  struct row {
    const char* name;
    u64 n;
    std::vector<prime_power> expected;
  };
  const std::vector<row> rows = {
      {"zero", 0, {}},
      {"one", 1, {}},
      {"two", 2, {{2, 1}}},
      {"2^63", 9223372036854775808ULL, {{2, 63}}},
      {"mg_nMax", 999999999999999ULL, {{3, 3}, {31, 1}, {37, 1}, {41, 1}, {271, 1}, {2906161, 1}}},
      {"two primes near sqrt(10^15)", 999997811598563ULL, {{31622741, 1}, {31622743, 1}}},
      {"prime square", 999997874844049ULL, {{31622743, 2}}},
      {"prime cube", 9223253290108583207ULL, {{2097143, 3}}},
      {"primes just above the small ones", 1065023, {{1031, 1}, {1033, 1}}},
      {"two 30-bit primes", 1000000016000000063ULL, {{1000000007, 1}, {1000000009, 1}}},
      {"two 32-bit primes", 18446743979220271189ULL, {{4294967279ULL, 1}, {4294967291ULL, 1}}},
      {"2^64 - 1",
       18446744073709551615ULL,
       {{3, 1}, {5, 1}, {17, 1}, {257, 1}, {641, 1}, {65537, 1}, {6700417, 1}}},
      {"fifteen distinct primes",
       614889782588491410ULL,
       {{2, 1},
        {3, 1},
        {5, 1},
        {7, 1},
        {11, 1},
        {13, 1},
        {17, 1},
        {19, 1},
        {23, 1},
        {29, 1},
        {31, 1},
        {37, 1},
        {41, 1},
        {43, 1},
        {47, 1}}},
      {"strong pseudoprime", 3825123056546413051ULL, {{149491, 1}, {747451, 1}, {34233211, 1}}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(as_vector(factorise(r.n)), r.expected);
  }
}

TEST(Factorise, RandomValuesMultiplyBack) {
  std::mt19937_64 random(3);
  for (int trial = 0; trial < 300; ++trial) {
    // Mostly full 64-bit values, some below 2^50 as the solver uses them.
    const u64 n = trial % 3 == 0 ? random() >> 14 : random();
    SCOPED_TRACE(n);
    u64 product = 1;
    u64 previous = 1;
    for (const prime_power& pp : factorise(n)) {
      // Strictly greater, starting from 1: this demands ascending order and also that a repeated
      // prime is gathered into one exponent.
      ASSERT_GT(pp.prime, previous);
      ASSERT_TRUE(is_prime(pp.prime));
      for (int e = 0; e < pp.exponent; ++e) product *= pp.prime;
      previous = pp.prime;
    }
    ASSERT_EQ(product, n);
  }
}

// k with k^2 * u = n by the prime powers of n.
u64 square_part_by_factors(u64 n) {
  // Halving the exponent as an integer leaves an odd factor in u: 8 = 2^3 gives k = 2 and u = 2.
  // For n = 0 the list is empty and k stays 1.
  u64 k = 1;
  for (const prime_power& pp : factorise(n))
    for (int e = 0; e < pp.exponent / 2; ++e) k *= pp.prime;
  return k;
}

TEST(SquarePart, AgreesWithThePrimePowers) {
  // Around the bounds it divides up to (1024 and the cube root), and beyond 10^15, where three
  // large prime factors are possible.
  const u64 values[] = {
      0,
      1,
      4,
      8,
      1024,
      1031ULL * 1031,
      1031ULL * 1031 * 1031,
      1021ULL * 1031 * 1033,
      99991ULL * 99991 * 99989,       // three primes just below the table's bound
      100003ULL * 100003 * 97,        // a square beyond the table
      100003ULL * 100019 * 97,        // two primes beyond it
      99991ULL * 100003ULL * 100019,  // one prime of the table, two beyond: above 10^15
      999999999999999ULL,
      999997874844049ULL,
      999997811598563ULL,
      1000000016000000063ULL,
      1000003ULL * 1000003 * 1000033,  // three large primes, two equal, above 10^15
      18446744073709551615ULL,
      9223253290108583207ULL,
      3825123056546413051ULL};
  for (const u64 n : values) {
    SCOPED_TRACE(n);
    // Zero is handled apart because square_part(0) is 0, while the helper would return 1.
    EXPECT_EQ(square_part(n), n == 0 ? 0 : square_part_by_factors(n));
  }
  std::mt19937_64 random(5);
  for (int trial = 0; trial < 2000; ++trial) {
    // A random square times a random rest, of every size up to 64 bits.
    const u64 root = random() >> (40 + trial % 24);
    const u64 rest = random() >> (trial % 64);
    // The square is used only if root * root * rest fits in 64 bits; dividing the maximum twice by
    // root tests this without overflowing. For root = 3, rest may be up to 2049638230412172401,
    // and nine times that is 18446744073709551609. Testing root for zero first avoids a division
    // by zero; otherwise rest is used alone.
    const u64 n = root != 0 && rest <= ~u64{0} / root / root ? root * root * rest : rest;
    if (n == 0) continue;
    SCOPED_TRACE(n);
    ASSERT_EQ(square_part(n), square_part_by_factors(n));
  }
}

}  // namespace
}  // namespace zetra
