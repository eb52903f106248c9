// The number conventions every layer shares: rounding, the text of a double, the value of a
// cell text, and the 32-bit store.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zetra {

/// Nearest integer, halves toward +infinity (2.5 -> 3, -2.5 -> -2), exact for every double:
/// 0.49999999999999994 rounds to 0. NaN and infinities pass through.
double round_half_up(double x);

/// The shortest text that reads back to the same double: positional from 1e-6 up to (not
/// including) 1e21, exponent form ("1e-7", "1e+21") outside; negative zero is "0".
std::string number_text(double x);

/// The value of a cell text: empty gives 0; an optional "-", digits with at most one "." and
/// at least one digit gives its value; anything else NaN.
double text_value(std::string_view text);

/// text_value truncated toward zero; 0 for text that is not a number.
double text_int_value(std::string_view text);

/// A store into a 32-bit integer field: truncates toward zero and wraps at 32 bits (NaN gives 0).
std::int32_t to_int32(double x);

}  // namespace zetra
