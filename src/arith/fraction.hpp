// Exact rational arithmetic in 64-bit reals. Every integer up to mg_nMax in magnitude is held
// exactly in a double; a result that would leave that range becomes the overflow value NaN/NaN,
// never an exception.
#pragma once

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
fraction overflow_fraction();
/// True when either field is NaN.
bool is_overflow(const fraction& f);

/// Greatest common divisor, non-negative; 0 when either argument is NaN.
double NOD(double x, double y);
/// Least common multiple; 0 when either argument is NaN or not positive.
double NOK(double x, double y);
/// Divides f through by the greatest common divisor of its parts, in place; returns f.
fraction& reduce(fraction& f);

fraction summa(const fraction& f, const fraction& g, bool reduce_flag);
fraction subtraction(const fraction& f, const fraction& g, bool reduce_flag);
fraction multiplication(const fraction& f, const fraction& g, bool reduce_flag);
fraction division(const fraction& f, const fraction& g, bool reduce_flag);

}  // namespace zetra
