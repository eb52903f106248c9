/*
 * Runs the fraction arithmetic over tables of inputs with exact expected results. Fractions are
 * compared by same, which looks at numerator and denominator apart, so 2/4 does not pass for 1/2.
 * The four binary operations share one row type and one runner, check_rows, which takes the
 * operation as a function pointer. NOD is also compared with a plain Euclid loop on random whole
 * numbers.
 */
#include "arith/fraction.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <ostream>
#include <random>

namespace zetra {

// GoogleTest finds this printer by argument-dependent lookup, so it has to stand in zetra itself
// and not in the unnamed namespace below.
void PrintTo(const fraction& f, std::ostream* os) {
  *os << f.numerator << "/" << f.denomirator;
}

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Field by field, so that 3/-2 is told from -3/2; NaN matches NaN.
::testing::AssertionResult same(const fraction& actual, const fraction& expected) {
  // NaN is unequal to itself and needs its own test. The == also takes 0 and -0.0 as equal, so a
  // row cannot tell the sign of a zero.
  const auto equal = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
  if (equal(actual.numerator, expected.numerator) &&
      equal(actual.denomirator, expected.denomirator))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << actual.numerator << "/" << actual.denomirator << ", expected " << expected.numerator
         << "/" << expected.denomirator;
}

const fraction overflow{nan, nan};

TEST(Nod, GreatestCommonDivisor) {
  struct row {
    const char* name;
    double x, y, expected;
  };
  // Two rows show where rounding enters: 7.5 mod 2.5 is 0 at once, so 2.5 comes back unrounded,
  // while 7.4 mod 2 is rounded to 1 and that becomes the divisor. The NaN rows expect 0, a value
  // that EXPECT_EQ can compare.
  const row rows[] = {
      {"both zero", 0, 0, 0},
      {"zero and negative", 0, -6, 6},
      {"negative and zero", -6, 0, 6},
      {"zero takes the rounded other", 0, 2.5, 3},
      {"plain", 12, 18, 6},
      {"negative first", -4, 6, 2},
      {"negative second", 12, -18, 6},
      {"both negative", -12, -18, 6},
      {"one shortcut", 1, 999, 1},
      {"one shortcut second", 999, 1, 1},
      {"minus one takes the loop", -1, 7, 1},
      {"coprime", 35, 64, 1},
      {"equal", 7, 7, 7},
      {"large coprime", 999999999999999, 999999999999998, 1},
      {"large common factor", 999999999999999, 333333333333333, 333333333333333},
      {"NaN", nan, 5, 0},
      {"NaN before the one shortcut", 1, nan, 0},
      {"infinity ends the loop", inf, 5, 0},  // the remainder of an infinity is NaN
      {"parts of a whole take the rounded loop", 7.5, 2.5, 2.5},
      {"rounded remainders", 7.4, 2, 1},  // 7.4 mod 2 = 1.4 rounds to 1
      {"from 2^53 on, the loop in doubles", 9007199254740992.0, 6, 2},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(NOD(r.x, r.y), r.expected);
  }
}

TEST(Nod, WholeNumbersAgreeWithEuclidsLoopInDoubles) {
  // Euclid on the signed values with rounded remainders, as NOD is defined.
  const auto loop = [](double p, double q) {
    // fmod keeps the sign of the dividend, so remainders can be negative until the final fabs. For
    // -4 and 6 they are -4, 2 and 0, and the result is 2.
    double r = std::round(std::fmod(p, q));
    while (r != 0) {
      p = q;
      q = r;
      r = std::round(std::fmod(p, q));
    }
    return std::fabs(q);
  };
  std::mt19937_64 engine(11);
  // The largest magnitude is 2^53 - 1, so each integer drawn converts to a double without loss.
  const double magnitudes[] = {10, 1e4, 1e9, 999999999999999, 9007199254740991};
  for (const double most : magnitudes) {
    std::uniform_int_distribution<std::int64_t> pick(-static_cast<std::int64_t>(most),
                                                     static_cast<std::int64_t>(most));
    for (int i = 0; i < 2000; ++i) {
      const double common = static_cast<double>(engine() % 1000 + 2);
      double x = static_cast<double>(pick(engine));
      double y = static_cast<double>(pick(engine));
      // Some pairs with a common factor, as long as they stay in range.
      if (i % 2 == 0 && std::fabs(x * common) <= most && std::fabs(y * common) <= most) {
        x *= common;
        y *= common;
      }
      // A zero y must not reach the reference: fmod by zero is NaN, NaN differs from 0, and the
      // loop would not end. Zeros and ones have their own rows in the table test.
      if (x == 0 || y == 0 || x == 1 || y == 1) continue;
      SCOPED_TRACE(testing::Message() << x << ", " << y);
      ASSERT_EQ(NOD(x, y), loop(x, y));
    }
  }
}

TEST(Nok, LeastCommonMultiple) {
  struct row {
    const char* name;
    double x, y, expected;
  };
  // A negative, NaN or infinite argument gives 0. The last row is 2^32 + 65536, which 32-bit
  // arithmetic would cut down to 65536.
  const row rows[] = {
      {"plain", 4, 6, 12},
      {"coprime", 7, 9, 63},
      {"zero", 0, 5, 0},
      {"negative", -4, 6, 0},
      {"negative second", 4, -6, 0},
      {"NaN", nan, 3, 0},
      {"infinity", inf, 3, 0},
      {"large", 999999999999999, 3, 999999999999999},
      {"beyond 2^31", 65536, 65537, 4295032832},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(NOK(r.x, r.y), r.expected);
  }
}

TEST(Reduce, DividesThroughInPlace) {
  struct row {
    const char* name;
    fraction input, expected;
  };
  // The common divisor is positive, so 6/-4 is divided by 2 into 3/-2 and the sign is not moved.
  // For 0/0 the divisor is 0, and dividing by it would turn both fields into NaN; the row requires
  // 0/0 back.
  const row rows[] = {
      {"sign stays below", {6, -4}, {3, -2}},
      {"plain", {10, 24}, {5, 12}},
      {"negative", {-18, 12}, {-3, 2}},
      {"zero numerator", {0, 7}, {0, 1}},
      {"zero over negative", {0, -5}, {0, -1}},
      {"zero over zero stays", {0, 0}, {0, 0}},
      {"overflow value stays", overflow, overflow},
      {"already reduced", {999999999999989, 3}, {999999999999989, 3}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    fraction f = r.input;
    EXPECT_TRUE(same(reduce(f), r.expected));
    EXPECT_TRUE(same(f, r.expected));
  }
  fraction f{4, 8};
  // The returned reference must be the argument itself, not a copy.
  EXPECT_EQ(&reduce(f), &f);
}

struct operation_row {
  const char* name;
  fraction f, g;
  bool reduce_flag;
  fraction expected;
};

void check_rows(fraction (*operation)(const fraction&, const fraction&, bool),
                std::initializer_list<operation_row> rows) {
  for (const operation_row& r : rows) {
    SCOPED_TRACE(r.name);
    // The operation gets copies, so that the row still holds the original values to compare with
    // afterwards.
    const fraction f = r.f;
    const fraction g = r.g;
    EXPECT_TRUE(same(operation(f, g, r.reduce_flag), r.expected));
    EXPECT_TRUE(same(f, r.f));  // arguments untouched
    EXPECT_TRUE(same(g, r.g));
  }
}

// For 1/4 + 1/6 the least common multiple is 12 and the sum there is 3 + 2 = 5. Unreduced, the
// result is scaled by the common divisor 2 to 10/24; reduced, it is 5/12. A zero operand skips
// this, so 0/5 + 3/7 stays 3/7 and does not become 15/35. The largest numerator accepted is
// 999999999999999; one more gives NaN over NaN.
TEST(Summa, SumOverTheProductOrTheLeastCommonMultiple) {
  check_rows(summa, {
                        {"reduced", {1, 4}, {1, 6}, true, {5, 12}},
                        {"unreduced keeps S*G over d1*d2", {1, 4}, {1, 6}, false, {10, 24}},
                        {"unreduced thirds", {1, 3}, {1, 6}, false, {9, 18}},
                        {"reduced thirds", {1, 3}, {1, 6}, true, {1, 2}},
                        {"zero first copies g", {0, 5}, {3, 7}, false, {3, 7}},
                        {"zero second copies f", {3, 7}, {0, 5}, false, {3, 7}},
                        {"zero copy is reduced", {0, 5}, {6, 8}, true, {3, 4}},
                        {"to zero", {1, 2}, {-1, 2}, true, {0, 1}},
                        {"negative", {-1, 2}, {1, 3}, true, {-1, 6}},
                        {"at the bound", {999999999999998, 1}, {1, 1}, true, {999999999999999, 1}},
                        {"past the bound", {999999999999999, 1}, {1, 1}, true, overflow},
                        {"NaN goes through", {nan, 1}, {1, 2}, true, {nan, 2}},
                        {"overflow value goes through", overflow, {1, 2}, false, overflow},
                    });
}

// The bound holds for the magnitude, so -999999999999999 - 1 overflows too. In the 2^31 rows the
// common denominator is 2 * 3000000001 = 6000000002 and the numerator 3000000001 - 2 = 2999999999.
TEST(Subtraction, DifferenceAndItsZeroCases) {
  check_rows(
      subtraction,
      {
          {"zero first negates g", {0, 1}, {3, 4}, false, {-3, 4}},
          {"zero second copies f", {3, 4}, {0, 1}, false, {3, 4}},
          {"both zero", {0, 1}, {0, 3}, false, {-0.0, 3}},
          {"reduced", {1, 2}, {1, 3}, true, {1, 6}},
          {"unreduced", {1, 4}, {1, 6}, false, {2, 24}},
          {"negative result", {1, 3}, {1, 2}, true, {-1, 6}},
          {"to zero", {5, 7}, {5, 7}, true, {0, 1}},
          {"past the bound", {-999999999999999, 1}, {1, 1}, true, overflow},
          // A 32-bit multiplier L/2 = 3000000001 would wrap and give a wrong difference.
          {"multiplier beyond 2^31", {1, 2}, {1, 3000000001}, true, {2999999999, 6000000002}},
          {"multiplier beyond 2^31 unreduced",
           {1, 3000000001},
           {1, 2},
           false,
           {-2999999999, 6000000002}},
      });
}

TEST(Subtraction, AgreesWithSummaOfTheNegationBeyond2To31) {
  // This denominator is 2^32 + 15, so cutting it to 32 bits would leave 15 and the two results
  // would differ.
  const fraction g{7, 4294967311};
  for (const fraction f : {fraction{1, 2}, fraction{5, 6}, fraction{-3, 1000}}) {
    for (const bool flag : {true, false}) {
      SCOPED_TRACE(f.denomirator);
      EXPECT_TRUE(
          same(subtraction(f, g, flag), summa(f, fraction{-g.numerator, g.denomirator}, flag)));
    }
  }
}

// The bound applies to numerator and denominator alike: 10^8 * 10^8 = 10^16 in either place gives
// NaN over NaN. A NaN in one numerator stays there, and the denominator is still worked out as 1 *
// 2.
TEST(Multiplication, CrossCancelsBeforeMultiplying) {
  check_rows(multiplication,
             {
                 {"cross-cancelled", {2, 3}, {9, 4}, true, {3, 2}},  // 1/2 * 3/1
                 {"unreduced", {2, 3}, {9, 4}, false, {18, 12}},
                 {"negative", {-2, 3}, {3, 5}, true, {-2, 5}},
                 {"numerator past the bound", {100000000, 1}, {100000000, 1}, true, overflow},
                 {"denominator past the bound", {1, 100000000}, {1, 100000000}, true, overflow},
                 {"at the bound", {999999999999999, 1}, {1, 1}, true, {999999999999999, 1}},
                 {"cancelling keeps it in range", {100000000, 3}, {3, 100000000}, true, {1, 1}},
                 {"NaN goes through", {nan, 1}, {1, 2}, true, {nan, 2}},
                 {"zero denominator becomes 1", {1, 0}, {1, 1}, true, {1, 1}},
                 // Only a division moves a sign out of the denominators.
                 {"negative denominator loses its sign", {1, -2}, {1, 1}, false, {1, 2}},
             });
}

// Dividing by -9/8 multiplies by 8 and by 9 and turns the numerator's sign: 3/4 becomes -24/36
// unreduced. With both operands negative the signs cancel and 2/3 is left.
TEST(Division, MovesTheDivisorsSignIntoTheNumerator) {
  check_rows(division, {
                           {"negative divisor", {3, 4}, {-9, 8}, true, {-2, 3}},  // 1/-3 * 2/1
                           {"negative divisor unreduced", {3, 4}, {-9, 8}, false, {-24, 36}},
                           {"both negative", {-3, 4}, {-9, 8}, true, {2, 3}},
                           {"plain unreduced", {1, 2}, {1, 4}, false, {4, 2}},
                           {"plain reduced", {1, 2}, {1, 4}, true, {2, 1}},
                           {"past the bound", {100000000, 1}, {1, 100000000}, true, overflow},
                           {"NaN goes through", {1, 2}, overflow, true, overflow},
                       });
}

// A NaN in either field is enough to count as overflow; an infinity is not.
TEST(Overflow, NaNOverNaN) {
  const fraction f = overflow_fraction();
  EXPECT_TRUE(std::isnan(f.numerator));
  EXPECT_TRUE(std::isnan(f.denomirator));
  EXPECT_TRUE(is_overflow(f));
  EXPECT_TRUE(is_overflow(fraction{nan, 1}));
  EXPECT_TRUE(is_overflow(fraction{1, nan}));
  EXPECT_FALSE(is_overflow(fraction{}));
  EXPECT_FALSE(is_overflow(fraction{inf, 1}));
}

TEST(Fraction, NewRecordIsZeroOverOneAndEqCopies) {
  fraction f;
  EXPECT_TRUE(same(f, {0, 1}));
  f.eq(fraction{-5, 9});
  EXPECT_TRUE(same(f, {-5, 9}));
}

}  // namespace
}  // namespace zetra
