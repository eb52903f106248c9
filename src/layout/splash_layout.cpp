/*
 * Sizes the splash square from the larger working side and sets the mark at fixed pixel offsets,
 * its band ending at the working width.
 */
#include "layout/splash_layout.hpp"

#include <algorithm>

namespace zetra {

namespace {

constexpr int mark_x = 50;
constexpr int mark_y = 400;
constexpr int mark_height = 200;

}  // namespace

splash_boxes place_splash(point origin, const working_size& size) {
  const int side = std::max(size.mg_screen_width, size.mg_screen_height);
  return {{origin.x, origin.y, side, side},
          {mark_x, mark_y, size.mg_screen_width - mark_x, mark_height}};
}

}  // namespace zetra
