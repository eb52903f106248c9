/*
 * Checks rounding, the wrap to 32 bits and the conversions between doubles and decimal text. Each
 * function has a table of edge cases, and most of the text functions also get a sweep of generated
 * values compared with std::to_chars or std::from_chars. The sweeps draw from a small generator
 * whose state is started with a constant in each test. The seven-decimal text is the exception:
 * its sweep is measured against round_half_up and number_text, which have tests of their own here.
 */
#include "arith/numbers.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace zetra {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(RoundHalfUp, NearestWithHalvesTowardPlusInfinity) {
  struct row {
    const char* name;
    double input;
    double expected;
  };
  // The values sit where adding 0.5 and flooring goes wrong: 0.49999999999999994 + 0.5 is already
  // 1 in doubles, and from 2^52 on the spacing is at least 1, so the added half is itself rounded.
  const row rows[] = {
      {"half up", 2.5, 3},
      {"negative half up", -2.5, -2},  // not -3: halves go toward +infinity
      {"below half", 2.49, 2},
      {"negative above half", -2.51, -3},
      {"just below a half", 0.49999999999999994, 0},  // floor(x + 0.5) gives 1
      {"minus a half", -0.5, 0},
      {"integer", 7, 7},
      {"negative integer", -7, -7},
      {"quotient a little off", 6.999999999999999, 7},
      {"2^52 + 1 stays", 4503599627370497.0, 4503599627370497.0},  // floor(x + 0.5) adds 1
      {"2^52 - 0.5 goes up", 4503599627370495.5, 4503599627370496.0},
      {"mg_nMax", 999999999999999.0, 999999999999999.0},
      {"negative large half", -4503599627370495.5, -4503599627370495.0},
      {"tiny negative", -1e-300, 0},
      {"just below a negative integer", -2.0000000000000004, -2},
      {"just above a negative integer", -1.9999999999999998, -2},
      {"negative just below a half", -2.4999999999999996, -2},
      {"negative just above a half", -2.5000000000000004, -3},
      {"negative zero", -0.0, -0.0},
      {"zero", 0.0, 0.0},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    // EXPECT_EQ takes 0 and -0.0 as equal, hence the sign check that follows it. Together they
    // require +0 for -0.5 and -1e-300, but -0.0 for an input of -0.0.
    EXPECT_EQ(round_half_up(r.input), r.expected);
    // A whole value comes back as it is, the sign of its zero included.
    EXPECT_EQ(std::signbit(round_half_up(r.input)), std::signbit(r.expected));
  }
  EXPECT_TRUE(std::isnan(round_half_up(nan)));
  EXPECT_EQ(round_half_up(inf), inf);
  EXPECT_EQ(round_half_up(-inf), -inf);
}

TEST(WholeBelow2To53, WholeNumbersHeldExactlyIn64Bits) {
  struct row {
    const char* name;
    double input;
    bool expected;
  };
  // The bound is excluded because 2^53 + 1 is not a double and rounds to 2^53, so from there on a
  // whole double may stand for a neighbour.
  const row rows[] = {
      {"zero", 0, true},
      {"negative zero", -0.0, true},
      {"whole", 12, true},
      {"negative whole", -12, true},
      {"mg_nMax", 999999999999999.0, true},
      {"2^53 - 1", 9007199254740991.0, true},
      {"minus 2^53 + 1", -9007199254740991.0, true},
      {"2^53", 9007199254740992.0, false},  // the bound is excluded
      {"minus 2^53", -9007199254740992.0, false},
      {"half", 2.5, false},
      {"just below a whole", 6.999999999999999, false},
      {"NaN", nan, false},
      {"infinity", inf, false},
      {"minus infinity", -inf, false},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(whole_below_2_53(r.input), r.expected);
  }
}

TEST(NumberText, ShortestRoundTripTextInTwoLayouts) {
  struct row {
    const char* name;
    double input;
    const char* expected;
  };
  // The positional layout holds from 10^-6 up to but not including 10^21, and the exponent form
  // covers the rest. Exponents carry a sign but no padding: 1e-7, where std::to_chars writes
  // 1e-07. Large positional values fill up with zeros after the shortest digits, as in
  // 123456789012345680000.
  const row rows[] = {
      {"integer", 5, "5"},
      {"negative decimal", -2.5, "-2.5"},
      {"shortest digits", 0.1 + 0.2, "0.30000000000000004"},
      {"third", 1.0 / 3, "0.3333333333333333"},
      {"negative zero", -0.0, "0"},  // not "-0"
      {"lower positional bound", 0.000001, "0.000001"},
      {"below it", 1e-7, "1e-7"},
      {"below it with digits", 1.5e-7, "1.5e-7"},
      {"negative exponent form", -2.5e-10, "-2.5e-10"},
      {"large positional", 123456789012345680000.0, "123456789012345680000"},
      {"upper bound", 1e21, "1e+21"},
      {"above it with digits", 1.25e22, "1.25e+22"},
      {"mg_nMax", 999999999999999.0, "999999999999999"},
      {"2^53", 9007199254740992.0, "9007199254740992"},
      {"approximation", 1.4142136, "1.4142136"},
      {"positional fraction", 1234.5678, "1234.5678"},
      {"smallest subnormal", 5e-324, "5e-324"},
      {"largest", 1.7976931348623157e308, "1.7976931348623157e+308"},
      {"NaN", nan, "NaN"},
      {"infinity", inf, "Infinity"},
      {"minus infinity", -inf, "-Infinity"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(number_text(r.input), r.expected);
  }
}

// The shortest fixed-notation text of the standard library is the positional layout itself.
std::string fixed_shortest(double x) {
  // The buffer suits the range in which the tests compare, up to 10^15. A value such as 1e300
  // needs 301 characters in fixed notation and would not fit, and the error code is not read.
  char chars[64];
  return std::string(chars,
                     std::to_chars(chars, chars + sizeof chars, x, std::chars_format::fixed).ptr);
}

// A xorshift step that advances the caller's state. The state must not start at zero, since shifts
// and xors of zero give zero again.
std::uint64_t next_random(std::uint64_t& state) {
  state ^= state << 13;
  state ^= state >> 7;
  state ^= state << 17;
  return state;
}

TEST(NumberText, WholeNumbersAtEveryDigitCount) {
  // Either side of each power of ten, where the digit count changes, and the largest whole
  // number below 2^53, against the library's integer text.
  std::vector<std::int64_t> values{0, 9007199254740991};
  // The largest value added is 2 * 10^15, still below 2^53, so the later cast to double is exact.
  for (std::int64_t power = 1; power <= 1000000000000000; power *= 10) {
    values.insert(values.end(), {power - 1, power, power + 1, 2 * power});
  }
  for (const std::int64_t v : values) {
    for (const std::int64_t signed_v : {v, -v}) {
      char chars[32];
      const std::string expected(chars, std::to_chars(chars, chars + sizeof chars, signed_v).ptr);
      EXPECT_EQ(number_text(static_cast<double>(signed_v)), expected);
    }
  }
}

// put_whole returns the end of what it wrote, and the text is taken from the buffer up to that
// pointer, so no terminating zero is relied on.
TEST(PutWhole, DigitsOfEvery64BitCountAsTheLibrarysText) {
  // Either side of each power of ten; blocks of eight digits with leading zeros (10^8 + 1,
  // 10^16 + 5) and pairs of zeros inside one (10^k + 10^(k-3)); the largest values.
  std::vector<std::uint64_t> values{0,
                                    5,
                                    100000001,
                                    10000000000000005,
                                    18446744073709551615u,
                                    18446744073709551614u,
                                    9007199254740993};
  for (std::uint64_t power = 10;; power *= 10) {
    values.insert(values.end(), {power - 1, power, power + 1, power + power / 1000, power / 3 * 4});
    // 10^19 is the last power of ten in 64 bits. Another multiplication would wrap, so the loop
    // leaves here instead of testing a bound in its header.
    if (power == 10000000000000000000u) break;
  }
  std::uint64_t state = 88172645463325252u;
  // The growing shift spreads the values over all bit lengths; unshifted, nearly all of them would
  // have 18 to 20 digits.
  for (int i = 0; i < 2000; ++i) values.push_back(next_random(state) >> (i % 64));
  for (const std::uint64_t v : values) {
    char expected[24];
    char written[24];
    const char* expected_end = std::to_chars(expected, expected + sizeof expected, v).ptr;
    const char* written_end = put_whole(written, v);
    ASSERT_EQ(std::string_view(written, static_cast<std::size_t>(written_end - written)),
              std::string_view(expected, static_cast<std::size_t>(expected_end - expected)))
        << v;
  }
}

TEST(NumberText, ShortDecimalsAndNeighboursAsTheGeneralDigitSearch) {
  // Decimals of 1 to 17 significant digits at every scale of the positional layout, the doubles
  // right beside them, and the quotients a solve makes.
  std::uint64_t state = 2463534242u;
  for (int i = 0; i < 300000; ++i) {
    const int digits = 1 + static_cast<int>(next_random(state) % 17);
    const auto mantissa = static_cast<double>(next_random(state) % 100000000000000000u %
                                              static_cast<std::uint64_t>(std::pow(10.0, digits)));
    const int places = static_cast<int>(next_random(state) % 22);
    double x = mantissa / std::pow(10.0, places);
    // The double next to a short decimal usually needs 16 or 17 digits, so a search that settles
    // for the nearby short decimal would print the wrong number.
    if (i % 3 == 1) x = std::nextafter(x, inf);
    if (i % 5 == 2)
      x = static_cast<double>(next_random(state) % 2000) / (1 + next_random(state) % 997);
    if (i % 2 == 1) x = -x;
    // Below 10^-6 number_text changes to the exponent form, which the fixed reference cannot
    // match. At large magnitudes the fixed form may spell out the exact value where number_text
    // pads with zeros.
    if (!(std::fabs(x) >= 1e-6 && std::fabs(x) < 1e15)) continue;
    ASSERT_EQ(number_text(x), fixed_shortest(x)) << mantissa << "e-" << places;
  }
  for (const double x : {0.1, 0.5, 2.5, 1e-6, 9.999999e-7, 0.0000015, 999999999999999.9,
                         99999999999999.99, 0.30000000000000004, 1234567.1, -0.0000025}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(number_text(x), std::fabs(x) < 1e-6 ? number_text(x) : fixed_shortest(x));
  }
}

TEST(NumberText, SevenDecimalsAsTheRoundedValuesText) {
  struct row {
    const char* name;
    double input;
    const char* expected;
  };
  // The value is scaled by 10^7, rounded half up and scaled back. So 0.00000025 gives 2.5, then 3,
  // then 3e-7, while its negative gives -2.5, then -2, then -2e-7. A result that rounds to zero
  // has no minus sign.
  const row rows[] = {
      {"root of two", 1.4142135623730951, "1.4142136"},
      {"negative", -0.6666666666666666, "-0.6666667"},
      {"trailing zeros dropped", 2.50000001, "2.5"},
      {"half up", 0.00000025, "3e-7"},
      {"negative half up", -0.00000025, "-2e-7"},  // not -3e-7: halves go up
      {"whole", 7.00000004, "7"},
      {"smallest positional", 0.000001, "0.000001"},
      {"below it", 0.0000004, "4e-7"},  // the exponent form of the general text
      {"rounds to zero", -0.00000004, "0"},
      {"near the fast bound", 99999999.99999999, "100000000"},
      {"large", 123456789.123, "123456789.123"},
      {"overflow", 1e300, "1e+300"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(number_chars::seven_decimals(r.input).view(), r.expected);
  }
  // Every magnitude the digits-from-the-integer path covers, and either side of its bounds,
  // against the general shortest text of the rounded double.
  std::uint64_t state = 88172645463325252u;
  for (int i = 0; i < 200000; ++i) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    // The top 53 bits divided by 2^53 give an even spread over [0, 1) with no rounding. The power
    // below turns that into magnitudes from 10^-9 to 10^9, each decade equally likely.
    const double unit = static_cast<double>(state >> 11) / 9007199254740992.0;
    const double x = (i % 2 == 0 ? 1 : -1) * std::pow(10.0, unit * 18 - 9);
    const std::string expected = number_text(round_half_up(x * 1e7) / 1e7);
    ASSERT_EQ(number_chars::seven_decimals(x).view(), expected) << x;
  }
}

TEST(TextValue, DigitsWithOneOptionalPointAndSign) {
  struct row {
    const char* text;
    double expected;
  };
  // An empty text counts as 0, and a point may lack digits on one side but not on both; a lone
  // point is refused in a later test.
  const row rows[] = {
      {"", 0},
      {"5", 5},
      {"5.", 5},
      {".5", 0.5},
      {"-.5", -0.5},
      {"007", 7},
      {"-2.5", -2.5},
      {"0.1", 0.1},
      {"1234567", 1234567},
      {"-0", -0.0},
      {"999999999999999", 999999999999999.0},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(text_value(r.text), r.expected);
  }
  EXPECT_TRUE(std::signbit(text_value("-0")));
}

TEST(ShortDecimal, FewestPlacesOfTheDecimalThatRoundsToTheValue) {
  struct row {
    const char* name;
    double input;
    std::uint64_t digits;
    int places;
  };
  // The result stands for digits / 10^places with the sign left out, so -2.05 gives 205 and 2.
  // Zero places mean that no such decimal was found: the value is whole, not finite, out of range,
  // or needs more than fifteen digits, as 0.30000000000000004 does.
  const row rows[] = {
      {"half", 0.5, 5, 1},
      {"negative", -2.05, 205, 2},  // not 2049999...: the decimal, not the double's digits
      {"millionth", 0.000001, 1, 6},
      {"fifteen digits", 0.00000123456789012345, 123456789012345, 20},
      {"below a millionth", 9e-7, 0, 0},
      {"whole", 12, 0, 0},
      {"sixteen digits", 0.1 + 0.2, 0, 0},
      {"from 10^15 on", 1e15 + 0.5, 0, 0},
      {"NaN", nan, 0, 0},
      {"infinity", inf, 0, 0},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    const decimal_digits d = short_decimal(r.input);
    EXPECT_EQ(d.digits, r.digits);
    EXPECT_EQ(d.places, r.places);
  }
  // The table stands in for the library's power in the fractions of decimals.
  for (int places = 0; places <= 22; ++places) {
    EXPECT_EQ(power_of_ten(places), std::pow(10.0, places)) << places;
  }
}

TEST(TextValue, SameDoubleAsTheGeneralReading) {
  // Texts of 1 to 20 digits with and without a point: the short ones take the integer reading,
  // the long ones the general one, and both must give the correctly rounded double.
  std::uint64_t state = 1181783497276652981u;
  for (int i = 0; i < 300000; ++i) {
    std::string text = i % 2 == 0 ? "" : "-";
    const int length = 1 + static_cast<int>(next_random(state) % 20);
    // A position at or past the length leaves the point out, so a text ends in a digit here. The
    // form with a trailing point, such as 5., is covered by the table.
    const int point = static_cast<int>(next_random(state) % (length + 2));
    for (int k = 0; k < length; ++k) {
      if (k == point) text += '.';
      const std::uint64_t r = next_random(state);
      // Zeros are made more frequent than other digits, so that runs of them turn up at the front
      // and at the end.
      text += static_cast<char>('0' + (r % 3 == 0 ? 0 : r % 10));
    }
    double expected = 0;
    std::from_chars(text.data(), text.data() + text.size(), expected);
    const double value = text_value(text);
    ASSERT_EQ(value, expected) << text;
    // Texts such as -0 and -.00 equal 0 under ==, and only the sign bit shows that the minus was
    // kept.
    ASSERT_EQ(std::signbit(value), std::signbit(expected)) << text;
  }
}

// std::from_chars would read 1e5, inf and nan as numbers, and would stop after the first part of
// 1.2.3 or 5- without an error. The whole text therefore has to match digits, one point and a
// leading minus.
TEST(TextValue, AnythingElseIsNotANumber) {
  for (const char* text : {"-", ".", "-.", "1.2.3", "5-", "--5", "+5", " 5", "5 ", "1e5", "0x10",
                           "inf", "nan", "1,5", "abc"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(std::isnan(text_value(text)));
  }
}

// For a value out of range std::from_chars reports an error and leaves its output unchanged, so
// the two directions need telling apart: 400 nines become an infinity with the text's sign, and
// 10^-401 becomes 0.
TEST(TextValue, DigitsBeyondTheDoubleRange) {
  const std::string huge(400, '9');
  EXPECT_EQ(text_value(huge), inf);
  EXPECT_EQ(text_value("-" + huge), -inf);
  EXPECT_EQ(text_value("0." + std::string(400, '0') + "1"), 0);
}

TEST(TextIntValue, TruncatesTowardZero) {
  struct row {
    const char* text;
    double expected;
  };
  // The malformed texts 1.2.3 and - give 0 here, where text_value gives NaN.
  const row rows[] = {
      {"7.9", 7}, {"-7.9", -7}, {"", 0}, {".5", 0}, {"1.2.3", 0}, {"-", 0}, {"12", 12},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(text_int_value(r.text), r.expected);
  }
}

TEST(ToInt32, TruncatesAndWrapsAt32Bits) {
  struct row {
    const char* name;
    double input;
    std::int32_t expected;
  };
  // The whole part is taken modulo 2^32 and moved into the signed range: 2764472319 - 4294967296 =
  // -1530494977. A plain cast of such a double to a 32-bit integer would be undefined. The
  // smallest value is written as -2147483647 - 1 because the literal 2147483648 does not fit an
  // int.
  const row rows[] = {
      {"fraction", 2.9, 2},
      {"negative fraction", -2.9, -2},
      {"largest", 2147483647.0, 2147483647},
      {"2^31 wraps", 2147483648.0, -2147483647 - 1},
      {"2^32 + 5", 4294967301.0, 5},
      {"smallest", -2147483648.0, -2147483647 - 1},
      {"below smallest", -2147483649.0, 2147483647},
      {"mg_nMax", 999999999999999.0, -1530494977},  // 999999999999999 mod 2^32 = 2764472319
      {"2^53 + 2", 9007199254740994.0, 2},
      {"NaN", nan, 0},
      {"infinity", inf, 0},
      {"minus infinity", -inf, 0},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(to_int32(r.input), r.expected);
  }
}

}  // namespace
}  // namespace zetra
