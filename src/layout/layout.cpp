#include "layout/layout.hpp"

#include <cmath>

#include "arith/fraction.hpp"
#include "arith/numbers.hpp"

namespace zetra {

std::int32_t working_size::recalculate(std::int32_t length, std::int32_t mode, bool rotated) const {
  if (mode != scale_vertical && mode != scale_horizontal && mode != scale_average) return length;

  // In portrait the rotated reference is the design turned upright: 410 wide, 640 high.
  const bool upright = rotated && mg_orientation == orientation_portrait;
  const fraction horizontal{static_cast<double>(mg_screen_width),
                            static_cast<double>(upright ? mg_initial_height : mg_initial_width)};
  const fraction vertical{static_cast<double>(mg_screen_height),
                          static_cast<double>(upright ? mg_initial_width : mg_initial_height)};

  fraction ratio;
  if (mode == scale_vertical) {
    ratio = vertical;
  } else if (mode == scale_horizontal) {
    ratio = horizontal;
  } else {
    ratio = division(summa(horizontal, vertical, true), fraction{2, 1}, true);
  }
  const fraction scaled = multiplication(fraction{static_cast<double>(length), 1}, ratio, true);

  if (is_overflow(scaled)) {
    // Only sizes far beyond any screen get here; the plain product is the best that is left.
    return to_int32(static_cast<double>(length) * ratio.numerator / ratio.denomirator);
  }
  // Both parts are integers within 2^53, so the correctly rounded quotient never crosses an
  // integer and truncating it is exact.
  return to_int32(scaled.numerator / scaled.denomirator);
}

}  // namespace zetra
