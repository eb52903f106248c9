#include "layout/screen_fit.hpp"

#include <cstdint>

namespace zetra {

working_size landscape_fit(pixel_size full, bool can_lock) {
  working_size fit;
  fit.mg_orientation = orientation_landscape;
  if (full.width > full.height) {
    fit.mg_screen_width = full.width;
    fit.mg_screen_height = full.height;
    return fit;
  }
  if (can_lock) {
    fit.mg_screen_width = full.height;
    fit.mg_screen_height = full.width;
    return fit;
  }
  // The design's height for this width, truncated like every scaled length; 64-bit so that no
  // size a host reports can overflow the product.
  const auto design_height = static_cast<std::int32_t>(static_cast<std::int64_t>(full.width) *
                                                       mg_initial_height / mg_initial_width);
  fit.mg_screen_width = full.width;
  fit.mg_screen_height = design_height;
  fit.extra_height = full.height - design_height;
  return fit;
}

pixel_size covered(const working_size& size) {
  return {size.mg_screen_width, size.display_height()};
}

}  // namespace zetra
