// Exact rational arithmetic in 64-bit reals. Every integer up to mg_nMax in magnitude is held
// exactly in a double; a result that would leave that range becomes the overflow value NaN/NaN,
// never an exception.
#pragma once

#include <cmath>
#include <limits>

namespace zetra {

/// The largest magnitude a numerator or denominator may reach (fifteen nines, below 2^53).
inline constexpr double mg_nMax = 999999999999999.0;

/// A rational number: the sign lives in the numerator; the denominator is positive in every
/// well-formed value. A new record is 0/1.
struct fraction {
  double numerator = 0;
  double denomirator = 1;

  /// Copies both fields from another record into this one.
  void eq(const fraction& other) {
    numerator = other.numerator;
    denomirator = other.denomirator;
  }
};

/// The overflow value NaN/NaN.
inline fraction overflow_fraction() {
  return fraction{std::numeric_limits<double>::quiet_NaN(),
                  std::numeric_limits<double>::quiet_NaN()};
}
/// True when either field is NaN. (Inline: every value a step writes asks first.)
inline bool is_overflow(const fraction& f) {
  return std::isnan(f.numerator) || std::isnan(f.denomirator);
}

/// Greatest common divisor, non-negative, by Euclid on the signed values with rounded
/// remainders; NOD(0, y) = |y| rounded, 1 when either is exactly 1; 0 when either is NaN, and
/// when an infinity reaches the loop.
double NOD(double x, double y);
/// Least common multiple; 0 when either argument is NaN or not positive.
double NOK(double x, double y);
/// reduce for every fraction but a whole number over 1.
fraction& reduce_parts(fraction& f);
/// Divides f through by the greatest common divisor of its parts, in place; returns f.
/// (Inline: most values reduced are whole numbers over 1, which are left as they are.)
inline fraction& reduce(fraction& f) {
  // Below 2^53 the conversion truncates exactly; a whole numerator over 1 has divisor 1.
  const double n = f.numerator;
  if (f.denomirator == 1 && n > -9007199254740992.0 && n < 9007199254740992.0 &&
      static_cast<double>(static_cast<long long>(n)) == n)
    return f;
  return reduce_parts(f);
}

/// f + g. Unreduced, the result is (S * G) / (f.denomirator * g.denomirator) with S the numerator
/// over the least common multiple and G the common divisor of the denominators (1/4 + 1/6 = 10/24);
/// reduced, factors are cancelled along the way (5/12). The overflow value when S passes mg_nMax.
fraction summa(const fraction& f, const fraction& g, bool reduce_flag);
/// f - g, built as summa; 0 - g is g with its numerator negated.
fraction subtraction(const fraction& f, const fraction& g, bool reduce_flag);
/// f * g, cross-cancelled first when reduce_flag is set (2/3 * 9/4 = 1/2 * 3/1 = 3/2); the
/// overflow value when the numerator or denominator product passes mg_nMax.
fraction multiplication(const fraction& f, const fraction& g, bool reduce_flag);
/// f / g as multiplication by the inverse; a negative divisor moves its sign into the numerator,
/// so the denominator is positive.
fraction division(const fraction& f, const fraction& g, bool reduce_flag);

}  // namespace zetra
