#include "solver/quadratic_facts.hpp"

#include <cmath>
#include <cstdint>
#include <initializer_list>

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

}  // namespace

std::optional<quadratic_facts> quadratic_facts_of(const fraction& a, const fraction& b,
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
  fraction x = division(negated(c), b, true);
  if (is_overflow(x) || x.denomirator <= 0) return std::nullopt;
  reduce(x);
  return x;
}

}  // namespace zetra
