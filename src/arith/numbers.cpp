#include "arith/numbers.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

namespace zetra {

double round_half_up(double x) {
  if (!std::isfinite(x)) return x;
  // From 2^52 on every double is an integer already.
  if (std::fabs(x) >= 4503599627370496.0) return x;
  const double lower = std::floor(x);
  // x - lower is exact here: both are multiples of x's unit in the last place, and the
  // difference is below 1. So 0.49999999999999994 stays below one half, unlike floor(x + 0.5).
  return x - lower >= 0.5 ? lower + 1 : lower;
}

std::string number_text(double x) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x > 0 ? "Infinity" : "-Infinity";
  if (x == 0) return "0";  // also negative zero

  // Whole numbers below 2^53 are nearly every number a solve writes: their digits are their
  // shortest text, so they skip the general layout below.
  if (std::fabs(x) < 9007199254740992.0 && x == std::trunc(x)) {
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(x));
    return std::string(buf, res.ptr);
  }

  // The shortest round-trip digits in scientific form: d[.ddd]e[+-]XX.
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
  const std::string sci(buf, res.ptr);

  const bool negative = sci[0] == '-';
  std::string text;
  if (negative) text.push_back('-');
  const std::size_t e_pos = sci.find('e');
  std::string digits;
  for (std::size_t i = negative ? 1 : 0; i < e_pos; ++i)
    if (sci[i] != '.') digits += sci[i];
  const int exponent = std::stoi(sci.substr(e_pos + 1));
  const int count = static_cast<int>(digits.size());

  if (exponent >= -6 && exponent < 21) {
    if (exponent < 0) {
      text += "0.";
      text.append(static_cast<std::size_t>(-exponent - 1), '0');
      text += digits;
    } else if (exponent + 1 >= count) {
      text += digits;
      text.append(static_cast<std::size_t>(exponent + 1 - count), '0');
    } else {
      text += digits.substr(0, static_cast<std::size_t>(exponent + 1));
      text += '.';
      text += digits.substr(static_cast<std::size_t>(exponent + 1));
    }
    return text;
  }

  text += digits[0];
  if (count > 1) {
    text += '.';
    text += digits.substr(1);
  }
  text += exponent < 0 ? "e-" : "e+";
  text += std::to_string(exponent < 0 ? -exponent : exponent);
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
