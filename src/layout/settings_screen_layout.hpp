// Where the settings screen's controls stand: the scaled settings row read entry by entry, and
// the offsets the screen scales itself.
#pragma once

#include <array>

#include "host/geometry.hpp"
#include "layout/layout.hpp"

namespace zetra {

/// Entries of the settings screen's row.
namespace settings_slot {
inline constexpr std::size_t rights = 0;
inline constexpr std::size_t terms = 1;
inline constexpr std::size_t help = 2;
inline constexpr std::size_t ok = 3;
inline constexpr std::size_t language = 4;
inline constexpr std::size_t swatches = 5;
inline constexpr std::size_t top_bar = 6;
inline constexpr std::size_t more_apps = 7;
inline constexpr std::size_t format = 8;
inline constexpr std::size_t title = 11;
inline constexpr std::size_t language_closed = 12;  ///< 12 to 14
inline constexpr std::size_t language_open = 15;    ///< 15 to 17
inline constexpr std::size_t format_closed = 18;    ///< 18 to 20
inline constexpr std::size_t format_open = 21;      ///< 21 to 23
}  // namespace settings_slot

inline constexpr int swatch_count = 7;

using corners = std::array<point, 3>;

/// Every box of one build of the settings screen.
struct settings_boxes {
  rect screen;
  rect top_bar;
  rect about_tab;
  rect settings_tab;
  int tab_font = 0;
  rect bottom_band;
  rect rights;
  rect language_label;
  rect format_label;
  rect language_list;
  rect format_list;
  corners language_closed;
  corners language_open;
  corners format_closed;
  corners format_open;
  rect heading;
  rect title;
  rect terms;
  rect ok;
  rect help;
  rect more_apps;
  std::array<rect, swatch_count> swatches;
};

/// The boxes for a build in `settings_mode` (OK's gap above the bottom edge depends on it) and
/// `language` (the tabs' font is smaller for language 11 in portrait).
settings_boxes place_settings_screen(const scene2_row& row, const working_size& size,
                                     bool settings_mode, int language);

}  // namespace zetra
