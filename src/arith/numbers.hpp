// The number conventions every layer shares: rounding, the text of a double, the value of a
// cell text, and the 32-bit store.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zetra {

/// Nearest integer, halves toward +infinity (2.5 -> 3, -2.5 -> -2), exact for every double:
/// 0.49999999999999994 rounds to 0. NaN and infinities pass through. (Inline: the exact
/// arithmetic calls it several times per operation.)
inline double round_half_up(double x) {
  if (!std::isfinite(x)) return x;
  // From 2^52 on every double is an integer already.
  if (std::fabs(x) >= 4503599627370496.0) return x;
  // The conversions truncate exactly below 2^52 and are one instruction each, where the
  // library's floor takes several: nearly every value is whole already (and keeps the sign of
  // its zero), and the floor of any other is its truncation, less one below zero.
  const double truncated = static_cast<double>(static_cast<std::int64_t>(x));
  if (truncated == x) return x;
  const double lower = truncated > x ? truncated - 1 : truncated;
  // x - lower is exact here: both are multiples of x's unit in the last place, and the
  // difference is below 1. So 0.49999999999999994 stays below one half, unlike floor(x + 0.5).
  return x - lower >= 0.5 ? lower + 1 : lower;
}

/// True for whole numbers of magnitude below 2^53: each is held exactly by a 64-bit integer,
/// so integer code may stand in for the double arithmetic on it.
inline bool whole_below_2_53(double x) {
  // Below 2^53 the conversion truncates exactly; it is one instruction each way, where the
  // library's trunc takes several.
  return std::fabs(x) < 9007199254740992.0 &&
         static_cast<double>(static_cast<std::int64_t>(x)) == x;
}

/// "00" to "99": the two digits of each number below 100, for the writers of decimal digits.
inline constexpr std::array<char, 200> digit_pairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

/// The decimal digits of v written at `out` (20 bytes at most); returns their end.
char* put_whole(char* out, std::uint64_t v);

/// The shortest text that reads back to the same double: positional from 1e-6 up to (not
/// including) 1e21, exponent form ("1e-7", "1e+21") outside; negative zero is "0".
std::string number_text(double x);

/// number_text(x) held in place, for appending to a longer text without a string of its own.
class number_chars {
 public:
  /// The size of the array that holds the text: view().data() has this many bytes behind it.
  static constexpr std::size_t capacity = 32;

  explicit number_chars(double x);
  std::string_view view() const { return {chars_, size_}; }
  operator std::string_view() const { return view(); }

  /// number_chars(round_half_up(x * 1e7) / 1e7): x rounded to seven decimals, halves up.
  static number_chars seven_decimals(double x);

 private:
  number_chars() = default;
  // Every text but that of a whole number below 2^53; out of line, so that the common case
  // stays a short call.
  [[gnu::noinline]] void set_general_text(double x);

  char chars_[capacity];  // the longest text, "-0.00000" and 17 digits, has 25 characters
  std::size_t size_ = 0;
};

/// |x| = digits / 10^places with the fewest places, for a non-whole x with 10^-6 <= |x| < 10^15
/// to which a decimal of at most 15 significant digits rounds (every value read from a cell):
/// that decimal is then the shortest text of x. places is 0 for every other x.
struct decimal_digits {
  std::uint64_t digits = 0;
  int places = 0;
};
decimal_digits short_decimal(double x);

/// 10^places for places 0 to 22, exact.
double power_of_ten(int places);

/// The number rule of a cell text, read a character at a time: an optional leading "-", then
/// digits with at most one "." among them, and at least one digit. text_value and the entry's
/// reading of a typed cell both read by it, so the two cannot tell a text's value differently.
/// (Inline: the command line reads every cell of a batch line with it.)
class number_reading {
 public:
  /// The kinds of character the rule tells apart.
  enum class character { digit, point, minus, other };

  /// Reads c, the character at `position` of the text, and says which kind it is.
  constexpr character take(char c, std::size_t position) {
    if (c >= '0' && c <= '9') {
      digits_ = digits_ * 10 + static_cast<std::uint64_t>(c - '0');
      ++digit_count_;
      places_ += point_ ? 1 : 0;
      return character::digit;
    }
    if (c == '.') {
      number_ = number_ && !point_;
      point_ = true;
      return character::point;
    }
    if (c == '-') {
      number_ = number_ && position == 0;
      return character::minus;
    }
    number_ = false;
    return character::other;
  }

  /// The characters read so far are a number by the rule.
  constexpr bool is_number() const { return number_ && digit_count_ != 0; }

  /// Every digit read is held in one integer that a double holds exactly, so value() is exact
  /// up to its one rounding.
  constexpr bool short_enough() const { return digit_count_ <= max_exact_digits; }

  /// The value of the digits read, negated when `negative`: for a number short_enough, the
  /// correctly rounded value of its text, since both parts of the quotient are exact doubles.
  double value(bool negative) const {
    const double whole = static_cast<double>(digits_);
    // Most cells have no places to divide by.
    const double magnitude = places_ == 0 ? whole : whole / power_of_ten(static_cast<int>(places_));
    return negative ? -magnitude : magnitude;
  }

 private:
  // Fifteen digits stay below 2^53, and their places within the exact powers of ten.
  static constexpr std::size_t max_exact_digits = 15;

  std::uint64_t digits_ = 0;  // the digits as one integer (wrapped when there are too many)
  std::size_t digit_count_ = 0;
  std::size_t places_ = 0;  // digits after the point
  bool point_ = false;
  bool number_ = true;  // no "-" but a leading one, no second ".", nothing else
};

/// The value of a cell text: empty gives 0; an optional "-", digits with at most one "." and
/// at least one digit gives its value; anything else NaN.
double text_value(std::string_view text);

/// text_value truncated toward zero; 0 for text that is not a number.
double text_int_value(std::string_view text);
/// text_int_value of a text whose text_value is `value`, for a text read once.
inline double int_value(double value) {
  return std::isnan(value) ? 0 : std::trunc(value);
}

/// A store into a 32-bit integer field: truncates toward zero and wraps at 32 bits (NaN gives 0).
std::int32_t to_int32(double x);

}  // namespace zetra
