#include "arith/fraction.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

#include "arith/numbers.hpp"

namespace zetra {

namespace {

// NaN is never above the bound, so NaN parts pass this check and come out again.
bool beyond_range(double x) {
  return std::fabs(x) > mg_nMax;
}

// The least common multiple of x and y from their greatest common divisor g, as NOK gives it.
double multiple_over(double x, double y, double g) {
  if (g == 0 || x <= 0 || y <= 0) return 0;
  return round_half_up(x * y / g);
}

// The shared body of summa and subtraction: S = f.num * k1 + sign * g.num * k2 over the
// least common multiple, built as S * G over the product of the two denominators.
fraction add_signed(const fraction& f, const fraction& g, double sign, bool reduce_flag) {
  const double common_divisor = NOD(f.denomirator, g.denomirator);
  const double common_multiple = multiple_over(f.denomirator, g.denomirator, common_divisor);
  // Both multipliers stay doubles: a 32-bit multiplier would wrap beyond 2^31.
  const double k1 = round_half_up(common_multiple / f.denomirator);
  const double k2 = round_half_up(common_multiple / g.denomirator);
  const double s = round_half_up(f.numerator * k1 + sign * g.numerator * k2);
  if (beyond_range(s)) return overflow_fraction();

  fraction t{s, f.denomirator};
  if (reduce_flag) reduce(t);
  fraction u;
  u.numerator = t.numerator;
  t.numerator = common_divisor;
  if (reduce_flag) reduce(t);
  u.denomirator = g.denomirator;
  if (reduce_flag) reduce(u);
  return multiplication(t, u, false);
}

}  // namespace

double NOD(double x, double y) {
  if (std::isnan(x) || std::isnan(y)) return 0;
  if (x == 0 || y == 0) return round_half_up(std::fabs(x + y));
  if (x == 1 || y == 1) return 1;
  // Euclid's loop would never end on an infinity (its remainder is NaN).
  if (std::isinf(x) || std::isinf(y)) return 0;
  // Nearly every call: on whole numbers below 2^53 each fmod is exact and whole, so the rounding
  // never acts and the loop below is Euclid's algorithm on the magnitudes (a remainder takes the
  // sign of its dividend, which the final fabs drops). std::gcd gives the same value in integers.
  if (whole_below_2_53(x) && whole_below_2_53(y)) {
    return static_cast<double>(std::gcd(static_cast<std::uint64_t>(std::fabs(x)),
                                        static_cast<std::uint64_t>(std::fabs(y))));
  }

  double p = x;
  double q = y;
  double r = round_half_up(std::fmod(p, q));
  while (r != 0) {
    p = q;
    q = r;
    r = round_half_up(std::fmod(p, q));
  }
  return std::fabs(q);
}

double NOK(double x, double y) {
  if (std::isnan(x) || std::isnan(y)) return 0;
  return multiple_over(x, y, NOD(x, y));
}

fraction& reduce_parts(fraction& f) {
  const double n = f.numerator;
  const double d = f.denomirator;
  const double n_magnitude = std::fabs(n);
  const double d_magnitude = std::fabs(d);
  if (n_magnitude < 9007199254740992.0 && d_magnitude < 9007199254740992.0) {
    // Signed conversions: single instructions, where the unsigned ones are not.
    const auto p = static_cast<std::int64_t>(n_magnitude);
    const auto q = static_cast<std::int64_t>(d_magnitude);
    if (static_cast<double>(p) == n_magnitude && static_cast<double>(q) == d_magnitude) {
      // Whole parts below 2^53, nearly every value: the divisor divides both parts, so each
      // quotient is exact and whole (the rounding below would not act), and a divisor of 1,
      // as for every whole number, leaves the parts as they are.
      if (p == 1 || q == 1) return f;
      const std::uint64_t g = std::gcd(static_cast<std::uint64_t>(p),
                                       static_cast<std::uint64_t>(q));  // the other when one is 0
      if (g > 1) {
        f.numerator = n / static_cast<double>(g);
        f.denomirator = d / static_cast<double>(g);
      }
      return f;
    }
  }
  const double g = NOD(std::fabs(f.numerator), std::fabs(f.denomirator));
  if (g != 0) {
    f.numerator = round_half_up(f.numerator / g);
    f.denomirator = round_half_up(f.denomirator / g);
  }
  return f;
}

// The overflow value passes the final reduce unchanged (its greatest common divisor is 0).
fraction summa(const fraction& f, const fraction& g, bool reduce_flag) {
  fraction result;
  if (f.numerator != 0 && g.numerator != 0) {  // NaN counts as nonzero
    result = add_signed(f, g, 1, reduce_flag);
  } else if (f.numerator == 0) {
    result = g;
  } else {
    result = f;
  }
  if (reduce_flag) reduce(result);
  return result;
}

fraction subtraction(const fraction& f, const fraction& g, bool reduce_flag) {
  fraction result;
  if (f.numerator != 0 && g.numerator != 0) {
    result = add_signed(f, g, -1, reduce_flag);
  } else if (f.numerator == 0) {
    // 0 - g, and also 0 - 0, which gives a (negative) zero.
    result = fraction{-g.numerator, g.denomirator};
  } else {
    result = f;
  }
  if (reduce_flag) reduce(result);
  return result;
}

namespace {

// The shared tail of multiplication and division: t and u are the cross-cancelled factors.
// Only division moves the sign of a negative denominator product into the numerator;
// multiplication just takes its magnitude.
fraction multiply_parts(fraction t, fraction u, bool moves_sign, bool reduce_flag) {
  if (reduce_flag) {
    reduce(t);
    reduce(u);
  }
  double n = round_half_up(t.numerator * u.numerator);
  if (beyond_range(n)) return overflow_fraction();
  const double denominator_product = t.denomirator * u.denomirator;
  if (beyond_range(round_half_up(denominator_product))) return overflow_fraction();

  if (moves_sign && denominator_product < 0) n = -n;
  fraction result{n, round_half_up(std::fabs(denominator_product))};
  if (reduce_flag) reduce(result);
  if (result.denomirator == 0) result.denomirator = 1;
  return result;
}

}  // namespace

fraction multiplication(const fraction& f, const fraction& g, bool reduce_flag) {
  return multiply_parts(fraction{f.numerator, g.denomirator}, fraction{g.numerator, f.denomirator},
                        false, reduce_flag);
}

fraction division(const fraction& f, const fraction& g, bool reduce_flag) {
  return multiply_parts(fraction{f.numerator, g.numerator}, fraction{g.denomirator, f.denomirator},
                        true, reduce_flag);
}

}  // namespace zetra
