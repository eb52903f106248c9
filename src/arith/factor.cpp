#include "arith/factor.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>

#include "arith/uint128.hpp"

namespace zetra {

namespace {

using u64 = std::uint64_t;

// Odd primes below 100000 with their inverses modulo 2^64: p divides n exactly when
// n * inverse <= (2^64 - 1) / p, which costs one multiplication instead of a division.
struct small_prime {
  u64 prime;
  u64 inverse;
  u64 limit;
};

// factorise divides by the primes below 1024 before it turns to Pollard's rho; square_part goes
// on up to the cube root of mg_nMax (10^5), which the table covers.
constexpr int small_bound = 1024;
constexpr int odd_small_prime_count = 171;
constexpr int table_bound = 100000;
constexpr int odd_table_prime_count = 9591;

// n * x == 1 modulo 2^64 for odd n; each Newton step doubles the correct low bits (3 at start).
constexpr u64 inverse_mod_2_64(u64 n) {
  u64 x = n;
  for (int i = 0; i < 5; ++i) x *= 2 - n * x;
  return x;
}

// Calls found(p) for every odd prime p below `bound` (at most table_bound) and returns their
// count. `composite` holds one flag for each odd number below `bound`, all false.
template <class Found>
constexpr int sieve_odd_primes(bool* composite, int bound, Found found) {
  int count = 0;
  for (int p = 3; p < bound; p += 2) {
    if (composite[p / 2]) continue;
    if (p < bound / p)
      for (int m = p * p; m < bound; m += 2 * p) composite[m / 2] = true;
    found(p);
    ++count;
  }
  return count;
}

// Writes the odd primes below `bound` into `out` with their inverses.
constexpr void fill_odd_primes(bool* composite, small_prime* out, int bound) {
  sieve_odd_primes(composite, bound, [out, count = 0](int p) mutable {
    const u64 prime = static_cast<u64>(p);
    out[count++] = small_prime{prime, inverse_mod_2_64(prime), ~u64{0} / prime};
  });
}

// The odd primes below `bound` as a constant; `count` of them.
template <int count, int bound>
constexpr std::array<small_prime, count> make_primes() {
  std::array<bool, bound / 2> composite{};
  std::array<small_prime, count> table{};
  fill_odd_primes(composite.data(), table.data(), bound);
  return table;
}
// The primes below 1024, which most numbers need alone, are a constant everywhere.
constexpr auto small_primes = make_primes<odd_small_prime_count, small_bound>();

#if defined(__wasm__)
// In the web module the whole table is made at its first use: as a constant it would be 230 KB
// of the module, half of it, for the few numbers that have no prime factor below 1024.
const std::array<small_prime, odd_table_prime_count>& table_primes() {
  static std::array<small_prime, odd_table_prime_count> table;
  // The guard of this constant fills the table once. The sieve's flags are static too: 50 KB is
  // more than some stacks hold.
  [[maybe_unused]] static const bool filled = [] {
    static std::array<bool, table_bound / 2> composite{};
    fill_odd_primes(composite.data(), table.data(), table_bound);
    return true;
  }();
  return table;
}
#else
// Elsewhere it is a constant: made at run time it would cost a call of the command-line tool that
// needs it a third of a millisecond, a quarter of the whole call.
constexpr auto whole_table = make_primes<odd_table_prime_count, table_bound>();
constexpr const std::array<small_prime, odd_table_prime_count>& table_primes() {
  return whole_table;
}
#endif

// The counts are right, so the tables are filled exactly: one prime more would write past a
// table, one less would leave its last entry empty. (No throw: the web build has no exceptions.)
constexpr int count_odd_primes(int bound) {
  std::array<bool, table_bound / 2> composite{};
  return sieve_odd_primes(composite.data(), bound, [](int) {});
}
static_assert(count_odd_primes(small_bound) == odd_small_prime_count);
static_assert(count_odd_primes(table_bound) == odd_table_prime_count);

// Arithmetic modulo an odd n in Montgomery form (x stands for x * 2^64 mod n). Every result
// is fully reduced into [0, n), so equal residues have equal representations.
class montgomery {
 public:
  explicit montgomery(u64 n)
      : n_(n),
        inverse_(inverse_mod_2_64(n)),
        r1_((0 - n) % n),
        r2_(static_cast<u64>(static_cast<uint128>(r1_) * r1_ % n)) {}

  u64 one() const { return r1_; }
  u64 minus_one() const { return n_ - r1_; }
  u64 to(u64 a) const { return mul(a % n_, r2_); }

  u64 mul(u64 a, u64 b) const { return redc(static_cast<uint128>(a) * b); }
  u64 add(u64 a, u64 b) const { return a >= n_ - b ? a - (n_ - b) : a + b; }

  u64 pow(u64 base, u64 e) const {
    u64 result = r1_;
    while (e != 0) {
      if (e & 1) result = mul(result, base);
      base = mul(base, base);
      e >>= 1;
    }
    return result;
  }

 private:
  // t * 2^-64 mod n for t < n * 2^64: subtracting m * n with m = t / n mod 2^64 clears the
  // low word, so only the high words are left to subtract.
  u64 redc(uint128 t) const {
    const u64 m = static_cast<u64>(t) * inverse_;
    const u64 mn_high = static_cast<u64>((static_cast<uint128>(m) * n_) >> 64);
    const u64 t_high = static_cast<u64>(t >> 64);
    return t_high >= mn_high ? t_high - mn_high : t_high + (n_ - mn_high);
  }

  u64 n_;
  u64 inverse_;
  u64 r1_;  // 2^64 mod n, the form of 1
  u64 r2_;  // 2^128 mod n
};

// These seven bases (Jim Sinclair's set) decide primality for every 64-bit n. A base that is a
// multiple of n says nothing about it and is left out.
constexpr std::array<u64, 7> witness_bases{2, 325, 9375, 28178, 450775, 9780504, 1795265022};

bool miller_rabin(u64 n) {
  const montgomery m(n);
  const int s = std::countr_zero(n - 1);
  const u64 d = (n - 1) >> s;
  for (const u64 a : witness_bases) {
    if (a % n == 0) continue;
    u64 x = m.pow(m.to(a), d);
    if (x == m.one()) continue;
    // n passes this base when a^(d * 2^i) is -1 for some i < s.
    for (int i = 1; i < s && x != m.minus_one(); ++i) x = m.mul(x, x);
    if (x != m.minus_one()) return false;
  }
  return true;
}

u64 distance(u64 a, u64 b) {
  return a > b ? a - b : b - a;
}

// A proper factor of an odd composite n that is not a perfect square. Brent's cycle search on
// y -> y^2 + c, multiplying 128 differences before each gcd; a c that only finds n itself is
// replaced by the next one.
u64 pollard_brent(u64 n) {
  constexpr u64 batch = 128;
  const montgomery m(n);
  for (u64 c0 = 1;; ++c0) {
    const u64 c = m.to(c0);
    const auto step = [&](u64 y) { return m.add(m.mul(y, y), c); };
    u64 y = m.to(2);
    u64 x = y;
    u64 saved = y;
    u64 product = m.one();
    u64 g = 1;
    for (u64 r = 1; g == 1; r <<= 1) {
      x = y;
      for (u64 i = 0; i < r; ++i) y = step(y);
      for (u64 k = 0; k < r && g == 1; k += batch) {
        saved = y;
        const u64 run = std::min(batch, r - k);
        for (u64 i = 0; i < run; ++i) {
          y = step(y);
          product = m.mul(product, distance(x, y));
        }
        // The Montgomery factor 2^64 is prime to n, so it does not change the gcd.
        g = std::gcd(product, n);
      }
    }
    if (g == n) {
      // The batch overshot: walk it again one difference at a time.
      do {
        saved = step(saved);
        g = std::gcd(distance(x, saved), n);
      } while (g == 1);
    }
    if (g != n) return g;
  }
}

u64 integer_sqrt(u64 n) {
  u64 s = static_cast<u64>(std::sqrt(static_cast<double>(n)));
  while (static_cast<uint128>(s) * s > n) --s;
  while (static_cast<uint128>(s + 1) * (s + 1) <= n) ++s;
  return s;
}

// Collects the prime factors (with repeats, unordered) of n, which has no prime factor below
// small_bound. Such an n has at most 6 of them.
struct large_primes {
  std::array<u64, 8> items{};
  int count = 0;
};

void collect_large(u64 n, large_primes& out) {
  if (n == 1) return;
  if (miller_rabin(n)) {
    out.items[out.count++] = n;
    return;
  }
  // Rho finds the factor of a square only slowly (the two cycles coincide), so take the root.
  const u64 root = integer_sqrt(n);
  if (root * root == n) {
    const int first = out.count;
    collect_large(root, out);
    const int last = out.count;
    for (int i = first; i < last; ++i) out.items[out.count++] = out.items[i];
    return;
  }
  const u64 d = pollard_brent(n);
  collect_large(d, out);
  collect_large(n / d, out);
}

void append(factor_list& list, u64 prime, int exponent) {
  list.items[list.count++] = prime_power{prime, exponent};
}

u64 power(u64 base, int exponent) {
  u64 result = 1;
  for (int i = 0; i < exponent; ++i) result *= base;
  return result;
}

}  // namespace

u64 square_part(u64 n) {
  if (n == 0) return 0;
  const int twos = std::countr_zero(n);
  u64 k = u64{1} << (twos / 2);
  n >>= twos;

  // The end of the primes p with p^3 <= n among [first, end) of `primes`: beyond them n has at
  // most two prime factors left. (p^3 < 10^15 for every prime of the table: no overflow.)
  const auto cube_end = [&n](const small_prime* primes, std::size_t first, std::size_t end) {
    return static_cast<std::size_t>(std::partition_point(primes + first, primes + end,
                                                         [&n](const small_prime& sp) {
                                                           return sp.prime * sp.prime * sp.prime <=
                                                                  n;
                                                         }) -
                                    primes);
  };
  // Divides out the primes [first, end) of `primes` while n may still have three prime factors
  // from them on; returns the index it stopped at.
  const auto divide_out = [&](const small_prime* primes, std::size_t first, std::size_t end) {
    std::size_t stop = cube_end(primes, first, end);
    const auto divides = [&n, primes](std::size_t j) {
      return n * primes[j].inverse <= primes[j].limit;
    };
    // Most primes divide nothing: four tests at a time with one branch (as integers, so that
    // all four run).
    const auto any_of_four = [&divides](std::size_t j) {
      return (int{divides(j)} | int{divides(j + 1)} | int{divides(j + 2)} | int{divides(j + 3)}) !=
             0;
    };
    std::size_t i = first;
    for (; i < stop; ++i) {
      while (i + 4 <= stop && !any_of_four(i)) {
        i += 4;
      }
      if (i == stop) break;
      if (!divides(i)) continue;
      const small_prime& sp = primes[i];
      int exponent = 0;
      do {
        n *= sp.inverse;  // exact division
        ++exponent;
      } while (n * sp.inverse <= sp.limit);
      k *= power(sp.prime, exponent / 2);
      stop = cube_end(primes, i + 1, stop);
    }
    return i;
  };
  // The square root of a remainder with at most two prime factors, if it is a square.
  const auto square_of_rest = [&] {
    const u64 root = integer_sqrt(n);
    return root * root == n ? k * root : k;
  };

  // The primes below 1024 come first, as most numbers have small factors only.
  std::size_t i = divide_out(small_primes.data(), 0, odd_small_prime_count);
  if (i < odd_small_prime_count) return square_of_rest();
  // n has no prime factor below 1024 now. A prime or a square takes one test each, which is
  // quicker than dividing on.
  if (n == 1 || miller_rabin(n)) return k;
  if (const u64 root = integer_sqrt(n); root * root == n) return k * root;
  const auto& table = table_primes();
  i = divide_out(table.data(), i, table.size());
  // The prime factors left are at least the cube root of n, or above the table's bound.
  constexpr u64 bound_cubed = u64{table_bound} * table_bound * table_bound;
  if (i < table.size() || n < bound_cubed) return square_of_rest();
  // From 10^15 on three large prime factors remain possible: factorise the rest.
  for (const prime_power& pp : factorise(n)) k *= power(pp.prime, pp.exponent / 2);
  return k;
}

bool is_prime(u64 n) {
  if (n < 2) return false;
  constexpr std::array<u64, 12> primes_to_37{2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
  for (const u64 p : primes_to_37)
    if (n % p == 0) return n == p;
  if (n < 41 * 41) return true;
  return miller_rabin(n);
}

factor_list factorise(u64 n) {
  factor_list list;
  if (n <= 1) return list;

  if (const int twos = std::countr_zero(n); twos > 0) {
    append(list, 2, twos);
    n >>= twos;
  }
  for (int i = 0; i < odd_small_prime_count; ++i) {
    const small_prime& sp = small_primes[static_cast<std::size_t>(i)];
    if (sp.prime * sp.prime > n) {
      // No factor up to the square root: what is left is 1 or a prime.
      if (n > 1) append(list, n, 1);
      return list;
    }
    if (n * sp.inverse <= sp.limit) {
      int exponent = 0;
      do {
        n *= sp.inverse;  // exact division
        ++exponent;
      } while (n * sp.inverse <= sp.limit);
      append(list, sp.prime, exponent);
    }
  }
  if (n == 1) return list;

  large_primes large;
  collect_large(n, large);
  std::sort(large.items.begin(), large.items.begin() + large.count);
  for (int i = 0; i < large.count;) {
    int j = i;
    while (j < large.count && large.items[j] == large.items[i]) ++j;
    append(list, large.items[i], j - i);
    i = j;
  }
  return list;
}

}  // namespace zetra
