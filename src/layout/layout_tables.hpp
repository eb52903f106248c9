// The layout tables of both screens: reference values designed for 640 x 410 (landscape row)
// and 410 x 640 (portrait row), and their copies scaled to the working size.
#pragma once

#include <array>
#include <cstdint>

#include "layout/layout.hpp"

namespace zetra {

/// A reference width of -1: the entry spans the screen less its own left offset on each side.
inline constexpr std::int32_t span_screen = -1;
/// A reference y of -1 on the main screen: the entry sits on the bottom edge.
inline constexpr std::int32_t on_bottom_edge = -1;

/// Base font sizes of the result page, in pixels.
inline constexpr std::int32_t page_font_handheld = 48;
inline constexpr std::int32_t page_font_handheld_1136 = 54;
inline constexpr std::int32_t page_font_tablet = 40;
inline constexpr std::int32_t page_font_other = 14;

/// The reference layout of the main screen, indexed [orientation][entry].
const scene1_table& scene1_reference();
/// The reference layout of the settings screen, indexed [orientation][entry]; entries 12 to 23
/// are the corners of the list markers.
const scene2_table& scene2_reference();

/// Both screens' tables: `mga_` holds the reference values, `mgla_` the values scaled for the
/// working size. Scaling reads only the reference table and writes only the scaled row of the
/// current orientation; the other row keeps its values.
struct layout_tables {
  scene1_table mga_scene1;
  scene1_table mgla_scene1;
  scene2_table mga_scene2;
  scene2_table mgla_scene2;
  /// Entry 0: the result page's base font size, set by update_mg_font_size.
  std::array<std::int32_t, 1> mga_font_size{page_font_other};

  /// Fills the reference and the scaled copy of each table with the reference values.
  layout_tables();

  /// Scales the main screen's row of the current orientation: x and width by W / 640, y and
  /// height by H / 410 (never rotated), width -1 spans W - 2x, y -1 puts the entry on the bottom
  /// edge, fonts by the average ratio; then update_mg_font_size.
  void resize_elements(const working_size& size, std::int32_t mg_device);

  /// Scales the settings screen's row of the current orientation: in portrait by W / 410 and
  /// H / 640, in landscape by W / 640 and H / 410; width -1 spans W - 2x; fonts by the average
  /// of W / 640 and H / 410 in either orientation. There is no bottom-edge rule.
  void resize_elements2(const working_size& size);

  /// mga_font_size[0] by device class: phone or media player 54 when the working width or
  /// height is exactly 1136, else 48; tablet 40; any other class 14.
  void update_mg_font_size(const working_size& size, std::int32_t mg_device);
};

}  // namespace zetra
