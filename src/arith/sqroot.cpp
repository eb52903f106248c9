#include "arith/sqroot.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <string>

#include "arith/factor.hpp"
#include "arith/numbers.hpp"

namespace zetra {

fraction square_root(const fraction& f) {
  fraction result{-1, 0};
  const double numerator = std::fabs(f.numerator);
  const double t = round_half_up(std::sqrt(numerator));
  if (round_half_up(t * t) == numerator) result.numerator = t;
  // A negative denominator has no root (sqrt gives NaN, which compares unequal).
  const double s = round_half_up(std::sqrt(f.denomirator));
  if (round_half_up(s * s) == f.denomirator) result.denomirator = s;
  return result;
}

sqroot sqrt_root(double n) {
  // Trial division pairs equal neighbours in the ascending factor list and skips both, so a
  // prime occurring e times contributes floor(e / 2) copies to k: the same k as below.
  if (!(n >= 1 && n <= mg_nMax) || n != std::floor(n)) return sqroot{1, n};
  const auto value = static_cast<std::uint64_t>(n);
  const std::uint64_t k = square_part(value);
  // k <= sqrt(mg_nMax) < 2^25, so it fits the 32-bit field.
  return sqroot{static_cast<std::int32_t>(k), static_cast<double>(value / (k * k))};
}

wide_sqroot sqrt_root_product(std::uint64_t n, std::uint64_t d) {
  const uint128 product = static_cast<uint128>(n) * d;
  if (product == 0) return wide_sqroot{1, 0};

  // With g = gcd(n, d), n * d = g^2 * (n / g) * (d / g), where the two quotients share no prime:
  // the square part of a product of coprime numbers is the product of theirs, and a square
  // factor g^2 adds g to the root (what stays under the root is free of squares).
  const std::uint64_t g = std::gcd(n, d);
  const std::uint64_t k = g * square_part(n / g) * square_part(d / g);
  // k^2 divides n * d < 2^128, so k < 2^64.
  return wide_sqroot{k, product / (static_cast<uint128>(k) * k)};
}

std::string to_digits(uint128 v) {
  // Nearly every value fits in 64 bits, whose digits come without a 128-bit division.
  if (v <= std::numeric_limits<std::uint64_t>::max()) {
    char digits[20];
    return std::string(digits, put_whole(digits, static_cast<std::uint64_t>(v)));
  }
  std::string digits;
  while (v != 0) {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
    v /= 10;
  }
  return digits;
}

}  // namespace zetra
