#include "arith/numbers.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <system_error>

namespace zetra {

std::string number_text(double x) {
  return std::string(number_chars(x).view());
}

namespace {

// 10^0 to 10^22: each is exact in a double, so a quotient by one of them is correctly rounded.
constexpr double exact_powers_of_ten[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Decimals with at most 15 significant digits: each one rounds to a double of its own (two of
// them never round to the same double), so when one of them rounds to x it is the only one,
// and the shortest round-trip text of x, which has no more digits, is that decimal itself.
constexpr double fifteen_digit_bound = 1e15;

// 10^0 to 10^19, the bounds of the digit counts of a 64-bit integer.
constexpr std::array<std::uint64_t, 20> whole_powers_of_ten = [] {
  std::array<std::uint64_t, 20> powers{};
  std::uint64_t p = 1;
  for (std::uint64_t& power : powers) {
    power = p;
    p *= 10;
  }
  return powers;
}();

}  // namespace

namespace {

// Digits from the front by a fixed-point fraction: for n below 10^(2j), y = n * ceil(2^56 /
// 10^(2j-2)) holds n / 10^(2j-2) with 56 bits after the point, too large by less than
// n / 2^56 < 1.4 * 10^-9 (n < 10^8). Its whole part is the first pair of digits; each product
// of the fraction by 100 moves the next pair into the whole part. The error grows a hundredfold
// with each pair, as the gap does that the fraction of a pair's place keeps below the next
// whole (at least 10^-(2j-2) at the start): it never reaches it, so every pair is exact, and
// y * 100 stays below 2^63. Each pair costs a multiplication and a mask, where a division by 100
// from the back costs two multiplications and a subtraction.
constexpr int fraction_bits = 56;
constexpr std::uint64_t fraction_mask = (std::uint64_t{1} << fraction_bits) - 1;
constexpr std::array<std::uint64_t, 5> pair_scales = [] {
  std::array<std::uint64_t, 5> scales{};
  std::uint64_t power = 1;  // 10^(2j-2)
  for (std::size_t j = 1; j < scales.size(); ++j) {
    scales[j] = ((std::uint64_t{1} << fraction_bits) + power - 1) / power;
    power *= 100;
  }
  return scales;
}();

[[gnu::always_inline]] inline char* put_pair(char* out, std::uint64_t pair) {
  std::memcpy(out, &digit_pairs[2 * pair], 2);
  return out + 2;
}

// The pairs of digits of the fixed-point y (see pair_scales) after the first, `left` of them.
[[gnu::always_inline]] inline char* put_next_pairs(char* out, std::uint64_t y, int left) {
  // Unrolled: the number of pairs is known before the first.
  switch (left) {
    case 3:
      y = (y & fraction_mask) * 100;
      out = put_pair(out, y >> fraction_bits);
      [[fallthrough]];
    case 2:
      y = (y & fraction_mask) * 100;
      out = put_pair(out, y >> fraction_bits);
      [[fallthrough]];
    case 1:
      y = (y & fraction_mask) * 100;
      out = put_pair(out, y >> fraction_bits);
      [[fallthrough]];
    default:
      return out;
  }
}

// The digits of n below 10^8, without leading zeros.
[[gnu::always_inline]] inline char* put_below_10_8(char* out, std::uint32_t n) {
  const int pairs = 1 + int{n >= 100} + int{n >= 10000} + int{n >= 1000000};
  const std::uint64_t y = n * pair_scales[static_cast<std::size_t>(pairs)];
  const std::uint64_t first = y >> fraction_bits;
  if (first < 10) {
    *out++ = static_cast<char>('0' + first);
  } else {
    out = put_pair(out, first);
  }
  return put_next_pairs(out, y, pairs - 1);
}

// The eight digits of n below 10^8, leading zeros included.
[[gnu::always_inline]] inline char* put_eight_digits(char* out, std::uint64_t n) {
  const std::uint64_t y = n * pair_scales[4];
  out = put_pair(out, y >> fraction_bits);
  return put_next_pairs(out, y, 3);
}

// Numbers from 10^8 on: one or two blocks of eight digits after the first.
[[gnu::noinline]] char* put_long_whole(char* out, std::uint64_t v) {
  constexpr std::uint64_t block = 100000000;
  const std::uint64_t high = v / block;
  if (high < block) {
    out = put_below_10_8(out, static_cast<std::uint32_t>(high));
  } else {
    out = put_below_10_8(out, static_cast<std::uint32_t>(high / block));
    out = put_eight_digits(out, high % block);
  }
  return put_eight_digits(out, v % block);
}

}  // namespace

// Eight digits at a time from the front: nearly every number is one block.
char* put_whole(char* out, std::uint64_t v) {
  if (v < 100000000) [[likely]]
    return put_below_10_8(out, static_cast<std::uint32_t>(v));
  return put_long_whole(out, v);
}

namespace {

// Writes whole, then the `places` digits of decimals (below 10^places) after a point, without
// trailing zeros: "12.5", "0.000001", "7".
[[gnu::always_inline]] inline char* put_decimal(char* out, std::uint64_t whole,
                                                std::uint64_t decimals, int places) {
  // The library's writer: for the few digits of these whole parts its comparisons beat the
  // count from the bit length.
  out = std::to_chars(out, out + 20, whole).ptr;
  if (decimals == 0) return out;
  while (decimals % 10 == 0) {
    decimals /= 10;
    --places;
  }
  *out++ = '.';
  for (int i = places - 1; i >= 0; --i) {
    out[i] = static_cast<char>('0' + decimals % 10);
    decimals /= 10;
  }
  return out + places;
}

}  // namespace

decimal_digits short_decimal(double x) {
  const double magnitude = std::fabs(x);
  if (!(magnitude >= 0.000001 && magnitude < fifteen_digit_bound) || whole_below_2_53(x)) return {};
  for (int places = 1; places <= 21; ++places) {
    const double scaled = magnitude * exact_powers_of_ten[places];
    if (!(scaled < fifteen_digit_bound)) return {};
    // Below 2^52 adding a half is exact, so the truncation rounds to the nearest integer.
    const auto digits = static_cast<std::uint64_t>(scaled + 0.5);
    if (static_cast<double>(digits) / exact_powers_of_ten[places] == magnitude) {
      return {digits, places};
    }
  }
  return {};
}

double power_of_ten(int places) {
  return exact_powers_of_ten[places];
}

number_chars::number_chars(double x) {
  // Whole numbers below 2^53 are nearly every number a solve writes: their digits are their
  // shortest text (negative zero is "0"), so they skip every other case.
  if (whole_below_2_53(x)) {
    const auto whole = static_cast<std::int64_t>(x);
    char* out = chars_;
    if (whole < 0) *out++ = '-';
    const auto magnitude = static_cast<std::uint64_t>(whole < 0 ? -whole : whole);
    if (magnitude < 100) {
      // One or two digits, as most coefficients and indices have: no count to find.
      if (magnitude < 10) {
        *out++ = static_cast<char>('0' + magnitude);
      } else {
        std::memcpy(out, &digit_pairs[2 * magnitude], 2);
        out += 2;
      }
      size_ = static_cast<std::size_t>(out - chars_);
      return;
    }
    // Below 10^8, nearly every number, the writer is inlined.
    out = magnitude < 100000000 ? put_below_10_8(out, static_cast<std::uint32_t>(magnitude))
                                : put_long_whole(out, magnitude);
    size_ = static_cast<std::size_t>(out - chars_);
    return;
  }
  set_general_text(x);
}

void number_chars::set_general_text(double x) {
  char* out = chars_;
  char* const end = chars_ + sizeof chars_;
  const auto put = [&out](std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    out += text.size();
  };
  if (std::isnan(x)) {
    put("NaN");
  } else if (std::isinf(x)) {
    put(x > 0 ? "Infinity" : "-Infinity");
  } else if (const decimal_digits decimal = short_decimal(x); decimal.places != 0) {
    if (x < 0) put("-");
    // Beyond 15 places the whole part is 0 and every digit is a decimal.
    const std::uint64_t scale =
        decimal.places > 15 ? 0 : whole_powers_of_ten[static_cast<std::size_t>(decimal.places)];
    out = scale == 0
              ? put_decimal(out, 0, decimal.digits, decimal.places)
              : put_decimal(out, decimal.digits / scale, decimal.digits % scale, decimal.places);
  } else {
    // The shortest round-trip digits in scientific form: [-]d[.ddd]e[+-]XX.
    char sci[32];
    const char* const sci_end =
        std::to_chars(sci, sci + sizeof sci, x, std::chars_format::scientific).ptr;
    const char* p = sci;
    if (*p == '-') {
      put("-");
      ++p;
    }
    char digits[20];
    int count = 0;
    for (; *p != 'e'; ++p)
      if (*p != '.') digits[count++] = *p;
    ++p;  // the "e"
    const bool negative_exponent = *p == '-';
    int magnitude = 0;
    for (++p; p != sci_end; ++p) magnitude = magnitude * 10 + (*p - '0');
    const int exponent = negative_exponent ? -magnitude : magnitude;
    const std::string_view all(digits, static_cast<std::size_t>(count));

    if (exponent >= -6 && exponent < 21) {
      if (exponent < 0) {
        put("0.");
        out = std::fill_n(out, -exponent - 1, '0');
        put(all);
      } else if (exponent + 1 >= count) {
        put(all);
        out = std::fill_n(out, exponent + 1 - count, '0');
      } else {
        put(all.substr(0, static_cast<std::size_t>(exponent + 1)));
        put(".");
        put(all.substr(static_cast<std::size_t>(exponent + 1)));
      }
    } else {
      put(all.substr(0, 1));
      if (count > 1) {
        put(".");
        put(all.substr(1));
      }
      put(exponent < 0 ? "e-" : "e+");
      out = std::to_chars(out, end, magnitude).ptr;
    }
  }
  size_ = static_cast<std::size_t>(out - chars_);
}

number_chars number_chars::seven_decimals(double x) {
  const double tenths_of_millionths = round_half_up(x * 1e7);
  const double magnitude = std::fabs(tenths_of_millionths);
  // For n from 10 to 10^15 the shortest text of the double n / 10^7 is the decimal n * 10^-7
  // itself: every other decimal with as few digits lies 10^-7 or more away, while the doubles
  // below 10^8 lie closer than 1.5 * 10^-8. So its digits come from the integer n, without the
  // general shortest-digits search. Outside that range (the exponent form below 10^-6, the
  // overflow values) the general text is the answer.
  if (!(magnitude >= 10 && magnitude < 1e15)) return number_chars(tenths_of_millionths / 1e7);
  number_chars text;
  char* out = text.chars_;
  if (tenths_of_millionths < 0) *out++ = '-';
  const auto n = static_cast<std::uint64_t>(magnitude);
  constexpr std::uint64_t scale = 10000000;
  // The whole part is below 10^8; the seven places are written as eight digits of ten times
  // them (the room holds them), and the zeros at their end are dropped.
  out = put_below_10_8(out, static_cast<std::uint32_t>(n / scale));
  if (const std::uint64_t places = n % scale; places != 0) {
    *out++ = '.';
    put_eight_digits(out, places * 10);
    out += 7;
    while (out[-1] == '0') --out;
  }
  text.size_ = static_cast<std::size_t>(out - text.chars_);
  return text;
}

double text_value(std::string_view text) {
  if (text.empty()) return 0;

  number_reading reading;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (reading.take(text[i], i) == number_reading::character::other) return NAN;
  }
  if (!reading.is_number()) return NAN;
  const bool negative = text.front() == '-';
  if (reading.short_enough()) return reading.value(negative);

  // More digits than one integer holds exactly: the library's correctly rounded reading.
  const std::string_view body = negative ? text.substr(1) : text;
  double value = 0;
  const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
  if (res.ec == std::errc::result_out_of_range) {
    // Too many digits for a double: huge when a nonzero digit stands before the point,
    // otherwise too small to be told from zero.
    bool large = false;
    for (const char c : body) {
      if (c == '.') break;
      if (c != '0') large = true;
    }
    value = large ? INFINITY : 0.0;
    return negative ? -value : value;
  }
  if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return NAN;
  return value;
}

double text_int_value(std::string_view text) {
  return int_value(text_value(text));
}

std::int32_t to_int32(double x) {
  if (!std::isfinite(x)) return 0;
  // fmod is exact, so the wrap is exact for every magnitude.
  double wrapped = std::fmod(std::trunc(x), 4294967296.0);
  if (wrapped < 0) wrapped += 4294967296.0;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(wrapped));
}

}  // namespace zetra
