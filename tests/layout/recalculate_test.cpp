/*
 * Checks the conversion of one design length to screen units, on which the layout depends. The
 * result is the length times a fraction chosen by mode, orientation and the rotated flag, cut
 * toward zero. A table covers the choice of fraction, a sweep compares the arithmetic with plain
 * integer formulas, and the last test goes past the range where the arithmetic is exact.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "layout/layout.hpp"

namespace zetra {
namespace {

working_size size_of(std::int32_t width, std::int32_t height, std::int32_t orientation) {
  return working_size{width, height, orientation};
}

struct recalculate_case {
  std::string name;
  working_size size;
  std::int32_t length;
  std::int32_t mode;
  bool rotated;
  std::int32_t expected;
};

// The design is 640 x 410, so horizontal means W / 640 and vertical H / 410. The rotated flag
// swaps the divisors to 410 and 640, but only in portrait: at 640 x 1136 a horizontal 10 becomes
// 10 x 640 / 410 = 15.6, giving 15. Cutting toward zero makes -17.75 into -17, where rounding down
// would give -18. An unknown mode returns the length as it came.
TEST(Recalculate, ScalesByModeAndOrientation) {
  const working_size reference = size_of(640, 410, orientation_landscape);
  const working_size wide = size_of(1136, 640, orientation_landscape);
  const working_size upright = size_of(410, 640, orientation_portrait);
  const working_size tall = size_of(640, 1136, orientation_portrait);
  const std::vector<recalculate_case> cases = {
      {"reference size, vertical", reference, 145, scale_vertical, false, 145},
      {"reference size, horizontal", reference, 595, scale_horizontal, false, 595},
      {"reference size, average", reference, 24, scale_average, false, 24},
      {"1136x640 horizontal 17.75", wide, 10, scale_horizontal, false, 17},
      {"1136x640 vertical 15.6", wide, 10, scale_vertical, false, 15},
      {"1136x640 average 43.4", wide, 26, scale_average, false, 43},
      {"negative length truncates toward zero", wide, -10, scale_horizontal, false, -17},
      {"negative length, average", wide, -26, scale_average, false, -43},
      {"unknown mode 5 unchanged", wide, 123, 5, false, 123},
      {"unknown mode -1 unchanged", wide, -7, -1, false, -7},
      {"rotated flag ignored in landscape", wide, 10, scale_horizontal, true, 17},
      {"portrait without rotation uses W/640", upright, 100, scale_horizontal, false, 64},
      {"portrait without rotation uses H/410", upright, 100, scale_vertical, false, 156},
      {"portrait rotated at 410x640 is identity", upright, 100, scale_horizontal, true, 100},
      {"portrait rotated vertical identity", upright, 100, scale_vertical, true, 100},
      {"640x1136 rotated horizontal W/410", tall, 10, scale_horizontal, true, 15},
      {"640x1136 rotated vertical H/640", tall, 10, scale_vertical, true, 17},
      {"zero width screen", size_of(0, 410, orientation_landscape), 50, scale_horizontal, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.size.recalculate(c.length, c.mode, c.rotated), c.expected);
  }
}

// The exact fraction result must equal the integer formula for every length and size that a
// screen can produce; a floating-point product would land below an integer now and then.
TEST(Recalculate, MatchesIntegerFormulaExactly) {
  const std::vector<std::pair<std::int32_t, std::int32_t>> sizes = {
      {1136, 640}, {2048, 1536}, {960, 640}, {1920, 1080}, {1280, 800}, {800, 480}, {2732, 2048}};
  for (const auto& [w, h] : sizes) {
    const working_size size = size_of(w, h, orientation_landscape);
    // The 64-bit type is needed for the average, whose product passes 4 x 10^9 at length 2000 on
    // the largest screen. Negative lengths belong in the sweep because integer division also cuts
    // toward zero.
    for (std::int64_t length = -700; length <= 2000; ++length) {
      const std::int64_t horizontal = length * w / 640;
      const std::int64_t vertical = length * h / 410;
      // The mean of w / 640 and h / 410 over one common denominator, so that only one division
      // cuts: 26 at 1136 x 640 gives 22759360 / 524800 = 43.
      const std::int64_t average = length * (410 * w + 640 * h) / (2 * 640 * 410);
      const auto l = static_cast<std::int32_t>(length);
      ASSERT_EQ(size.recalculate(l, scale_horizontal), horizontal) << w << "x" << h << " " << l;
      ASSERT_EQ(size.recalculate(l, scale_vertical), vertical) << w << "x" << h << " " << l;
      ASSERT_EQ(size.recalculate(l, scale_average), average) << w << "x" << h << " " << l;
    }
  }
}

TEST(Recalculate, BeyondExactRangeWrapsWithoutFailing) {
  // 10^9 * 10^9 / 640 leaves the exact range of the fraction arithmetic.
  const working_size huge = size_of(1000000000, 1000000000, orientation_landscape);
  const std::int64_t product = 1562500000000000;  // 10^9 * 10^9 / 640
  // Only the low 32 bits of the quotient survive, read as a signed number, here -512350208.
  EXPECT_EQ(huge.recalculate(1000000000, scale_horizontal),
            static_cast<std::int32_t>(static_cast<std::uint32_t>(product)));
  const working_size extreme = size_of(INT32_MAX, INT32_MIN, orientation_landscape);
  // The results are discarded; for these extremes the calls only have to return.
  for (const std::int32_t mode : {scale_vertical, scale_horizontal, scale_average}) {
    SCOPED_TRACE(mode);
    (void)extreme.recalculate(INT32_MAX, mode);
    (void)extreme.recalculate(INT32_MIN, mode, true);
  }
}

}  // namespace
}  // namespace zetra
