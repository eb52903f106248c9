// Layout slots and the exact scaling of reference lengths to the working screen size. The
// screens are designed for a 640 x 410 landscape reference display.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "host/geometry.hpp"

namespace zetra {

inline constexpr std::int32_t mg_initial_width = 640;
inline constexpr std::int32_t mg_initial_height = 410;

/// One slot of a layout table: position and size in pixels, and a font size.
struct layout_entry {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t font = 0;

  friend bool operator==(const layout_entry&, const layout_entry&) = default;
};

/// The slot's box, without its font size.
inline rect box_of(const layout_entry& e) {
  return {e.x, e.y, e.width, e.height};
}

/// Entries per orientation row of the main screen's and the settings screen's tables.
inline constexpr std::size_t scene1_entries = 8;
inline constexpr std::size_t scene2_entries = 24;

/// One orientation row of a layout table; a table is indexed [orientation][entry].
using scene1_row = std::array<layout_entry, scene1_entries>;
using scene2_row = std::array<layout_entry, scene2_entries>;
using scene1_table = std::array<scene1_row, 2>;
using scene2_table = std::array<scene2_row, 2>;

inline constexpr std::int32_t orientation_portrait = 0;
inline constexpr std::int32_t orientation_landscape = 1;

/// Scale modes of recalculate.
inline constexpr std::int32_t scale_vertical = 0;
inline constexpr std::int32_t scale_horizontal = 1;
inline constexpr std::int32_t scale_average = 2;

/// The working size the screens build for.
struct working_size {
  std::int32_t mg_screen_width = mg_initial_width;
  std::int32_t mg_screen_height = mg_initial_height;
  std::int32_t mg_orientation = orientation_landscape;
  /// Pixels of the display below the working height. A display held upright that cannot be
  /// locked to landscape gets the landscape screen scaled to its width; the height left over
  /// goes to the main screen's result view, or to a screen's background.
  std::int32_t extra_height = 0;

  /// The whole height the screens cover: the working height and the extra height below it.
  std::int32_t display_height() const { return mg_screen_height + extra_height; }

  /// A reference length scaled exactly (fraction arithmetic) and truncated toward zero: mode 0
  /// by H / 410, 1 by W / 640, 2 by their mean, any other mode unchanged. `rotated` in portrait
  /// scales against the upright reference 410 x 640.
  std::int32_t recalculate(std::int32_t length, std::int32_t mode, bool rotated = false) const;
};

}  // namespace zetra
