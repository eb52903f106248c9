#include "arith/numbers.hpp"

#include <algorithm>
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

number_chars::number_chars(double x) {
  char* out = chars_;
  const auto put = [&out](std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    out += text.size();
  };
  if (std::isnan(x)) {
    put("NaN");
  } else if (std::isinf(x)) {
    put(x > 0 ? "Infinity" : "-Infinity");
  } else if (x == 0) {
    put("0");  // also negative zero
  } else if (whole_below_2_53(x)) {
    // Whole numbers below 2^53 are nearly every number a solve writes: their digits are their
    // shortest text, so they skip the general layout below.
    out = std::to_chars(out, chars_ + sizeof chars_, static_cast<long long>(x)).ptr;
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
      out = std::to_chars(out, chars_ + sizeof chars_, magnitude).ptr;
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
  constexpr std::uint64_t scale = 10000000;
  const auto n = static_cast<std::uint64_t>(magnitude);
  number_chars text;
  char* out = text.chars_;
  char* const end = text.chars_ + sizeof text.chars_;
  if (tenths_of_millionths < 0) *out++ = '-';
  out = std::to_chars(out, end, n / scale).ptr;
  std::uint64_t decimals = n % scale;
  if (decimals != 0) {
    int places = 7;
    while (decimals % 10 == 0) {
      decimals /= 10;
      --places;
    }
    *out++ = '.';
    for (int i = places - 1; i >= 0; --i) {
      out[i] = static_cast<char>('0' + decimals % 10);
      decimals /= 10;
    }
    out += places;
  }
  text.size_ = static_cast<std::size_t>(out - text.chars_);
  return text;
}

double text_value(std::string_view text) {
  if (text.empty()) return 0;

  const bool negative = text.front() == '-';
  const std::string_view body = negative ? text.substr(1) : text;
  std::size_t digit_count = 0;
  std::size_t point_count = 0;
  for (const char c : body) {
    if (c >= '0' && c <= '9') {
      ++digit_count;
    } else if (c == '.') {
      ++point_count;
    } else {
      return NAN;
    }
  }
  if (digit_count == 0 || point_count > 1) return NAN;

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
  const double value = text_value(text);
  return std::isnan(value) ? 0 : std::trunc(value);
}

std::int32_t to_int32(double x) {
  if (!std::isfinite(x)) return 0;
  // fmod is exact, so the wrap is exact for every magnitude.
  double wrapped = std::fmod(std::trunc(x), 4294967296.0);
  if (wrapped < 0) wrapped += 4294967296.0;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(wrapped));
}

}  // namespace zetra
