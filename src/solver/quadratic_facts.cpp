#include "solver/quadratic_facts.hpp"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numeric>

#include "arith/factor.hpp"
#include "arith/sqroot.hpp"
#include "solver/step_text.hpp"

namespace zetra {

namespace {

bool any_overflow(std::initializer_list<const fraction*> values) {
  for (const fraction* f : values) {
    if (is_overflow(*f) || f->denomirator <= 0) return true;
  }
  return false;
}

fraction whole(double n) {
  return fraction{n, 1};
}

// Whole coefficients up to this magnitude M keep every value of the facts, and every step of
// the page's arithmetic towards them, below 6 M^2 < mg_nMax: there the page's arithmetic is
// exact and never overflows, so exact integer arithmetic gives the same reduced fractions.
constexpr double small_whole = 8388608;  // 2^23

bool small_whole_number(const fraction& v) {
  return v.denomirator == 1 && std::fabs(v.numerator) <= small_whole &&
         v.numerator == std::trunc(v.numerator);
}

// n/d reduced, with the sign in the numerator and 0 as 0/1, as the page's reduce leaves it.
fraction ratio(std::int64_t n, std::int64_t d) {
  if (d < 0) {
    n = -n;
    d = -d;
  }
  const std::int64_t g = std::gcd(n, d);  // d for n = 0
  return fraction{static_cast<double>(n / g), static_cast<double>(d / g)};
}

// The facts of small whole coefficients in 64-bit integers: a few integer divisions instead of
// some fifty greatest common divisors of the fraction steps.
quadratic_facts small_whole_facts(const fraction& fa, const fraction& fb, const fraction& fc) {
  const auto a = static_cast<std::int64_t>(fa.numerator);
  const auto b = static_cast<std::int64_t>(fb.numerator);
  const auto c = static_cast<std::int64_t>(fc.numerator);
  const std::int64_t abs_a2 = 2 * (a < 0 ? -a : a);
  const std::int64_t a2_squared = 4 * a * a;
  const std::int64_t d = b * b - 4 * a * c;
  const std::int64_t abs_d = d < 0 ? -d : d;

  quadratic_facts f;
  f.a = fa;
  f.b = fb;
  f.c = fc;
  f.half_b = ratio(b, 2 * a);
  f.h = negated(f.half_b);
  f.square = ratio(b * b, a2_squared);
  f.b2_4a = ratio(b * b, 4 * a);
  f.k = ratio(4 * a * c - b * b, 4 * a);
  f.D = whole(static_cast<double>(d));
  f.p = f.h;
  std::int64_t root = 0;  // sqrt(|D|) = root sqrt(u)
  if (d == 0) {
    f.kind = root_kind::one_real;
  } else {
    f.kind = d > 0 ? root_kind::two_real : root_kind::complex_pair;
    // |D| < 5 M^2 < 2^49: a perfect square has an exact square root in doubles, and squaring
    // its root tells it from any other D at once, which the general split then takes.
    const auto whole_root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(abs_d)));
    if (whole_root * whole_root == abs_d) {
      root = whole_root;
      f.u = 1;
    } else {
      // sqrt(|D|) = k sqrt(|D| / k^2) with k^2 the largest square dividing |D|.
      const std::uint64_t k = square_part(static_cast<std::uint64_t>(abs_d));
      root = static_cast<std::int64_t>(k);
      f.u = static_cast<double>(static_cast<std::uint64_t>(abs_d) / (k * k));
    }
    f.q = ratio(root, abs_a2);
    f.first_larger = f.kind == root_kind::two_real && f.u == 1 && b != 0 && c != 0 && a < 0;
  }
  if (f.rational_roots()) {
    // p -+ q over the common denominator 2|a|: p = -b sign(a) / 2|a|.
    const std::int64_t p_over = a < 0 ? b : -b;
    const fraction smaller = ratio(p_over - root, abs_a2);
    const fraction larger = ratio(p_over + root, abs_a2);
    f.x1 = f.first_larger ? larger : smaller;
    f.x2 = f.first_larger ? smaller : larger;
  }
  f.p_square = f.square;  // p = -b/(2a)
  f.q2u = ratio(abs_d, a2_squared);
  f.minus_b_over_a = ratio(-b, a);
  f.sum = f.minus_b_over_a;  // 2p
  f.product = ratio(f.kind == root_kind::complex_pair ? b * b + abs_d : b * b - abs_d, a2_squared);
  f.c_over_a = ratio(c, a);
  // |a|, |b|, |c| < 2^14 keep b^2 + |D| <= 2 b^2 + 4 |a c| and 4 a^2, the largest terms, below
  // 2^31.
  constexpr std::int64_t small_term = 16384;
  const auto below = [](std::int64_t v) { return v > -small_term && v < small_term; };
  f.small_terms = below(a) && below(b) && below(c);
  return f;
}

}  // namespace

std::optional<quadratic_facts> quadratic_facts_of(const fraction& a, const fraction& b,
                                                  const fraction& c) {
  if (small_whole_number(a) && small_whole_number(b) && small_whole_number(c) && !is_zero(a)) {
    return small_whole_facts(a, b, c);
  }
  return quadratic_facts_by_fraction_steps(a, b, c);
}

std::optional<quadratic_facts> quadratic_facts_by_fraction_steps(const fraction& a,
                                                                 const fraction& b,
                                                                 const fraction& c) {
  quadratic_facts f;
  f.a = a;
  f.b = b;
  f.c = c;
  reduce(f.a);
  reduce(f.b);
  reduce(f.c);
  if (any_overflow({&f.a, &f.b, &f.c}) || is_zero(f.a)) return std::nullopt;

  const fraction a2 = multiplication(f.a, whole(2), true);
  f.half_b = division(f.b, a2, true);
  f.h = negated(f.half_b);
  f.square = multiplication(f.half_b, f.half_b, true);
  f.b2_4a = multiplication(f.a, f.square, true);
  f.k = subtraction(f.c, f.b2_4a, true);
  const fraction ac4 = multiplication(whole(4), multiplication(f.a, f.c, true), true);
  f.D = subtraction(multiplication(f.b, f.b, true), ac4, true);
  if (any_overflow({&a2, &f.half_b, &f.square, &f.b2_4a, &f.k, &ac4, &f.D})) return std::nullopt;
  reduce(f.D);
  f.p = f.h;

  if (is_zero(f.D)) {
    f.kind = root_kind::one_real;
  } else {
    f.kind = f.D.numerator > 0 ? root_kind::two_real : root_kind::complex_pair;
    // sqrt(n/d) = sqrt(n d)/d = k sqrt(u)/d, with n d held exactly in 128 bits.
    const auto n = static_cast<std::uint64_t>(std::fabs(f.D.numerator));
    const auto d = static_cast<std::uint64_t>(f.D.denomirator);
    const wide_sqroot s = sqrt_root_product(n, d);
    if (s.under_root > static_cast<uint128>(mg_nMax) || s.before_root > mg_nMax) {
      return std::nullopt;
    }
    f.u = static_cast<double>(s.under_root);
    fraction root_over_d{static_cast<double>(s.before_root), f.D.denomirator};
    reduce(root_over_d);
    const fraction abs_a2{std::fabs(a2.numerator), a2.denomirator};
    f.q = division(root_over_d, abs_a2, true);
    f.first_larger = f.kind == root_kind::two_real && f.u == 1 && !is_zero(f.b) && !is_zero(f.c) &&
                     f.a.numerator < 0;
  }

  if (f.rational_roots()) {
    const fraction smaller = subtraction(f.p, f.q, true);
    const fraction larger = summa(f.p, f.q, true);
    f.x1 = f.first_larger ? larger : smaller;
    f.x2 = f.first_larger ? smaller : larger;
  }
  f.p_square = multiplication(f.p, f.p, true);
  f.q2u = multiplication(multiplication(f.q, f.q, true), whole(f.u), true);
  // (p - q sqrt(u)) + (p + q sqrt(u)): the surd parts cancel.
  f.sum = summa(f.p, f.p, true);
  // (p - q sqrt(u)) (p + q sqrt(u)) = p^2 - q^2 u; with i sqrt(u) the square of the surd is -q^2 u.
  f.product = f.kind == root_kind::complex_pair ? summa(f.p_square, f.q2u, true)
                                                : subtraction(f.p_square, f.q2u, true);
  f.minus_b_over_a = division(negated(f.b), f.a, true);
  f.c_over_a = division(f.c, f.a, true);
  if (any_overflow({&f.q, &f.x1, &f.x2, &f.p_square, &f.q2u, &f.sum, &f.product, &f.minus_b_over_a,
                    &f.c_over_a})) {
    return std::nullopt;
  }
  return f;
}

std::optional<fraction> linear_root(const fraction& b, const fraction& c) {
  if (small_whole_number(b) && small_whole_number(c) && !is_zero(b)) {
    return ratio(-static_cast<std::int64_t>(c.numerator), static_cast<std::int64_t>(b.numerator));
  }
  fraction x = division(negated(c), b, true);
  if (is_overflow(x) || x.denomirator <= 0) return std::nullopt;
  reduce(x);
  return x;
}

}  // namespace zetra
