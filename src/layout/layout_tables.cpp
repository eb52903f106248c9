#include "layout/layout_tables.hpp"

#include "arith/numbers.hpp"
#include "layout/device_class.hpp"

namespace zetra {

namespace {

constexpr std::size_t portrait = orientation_portrait;
constexpr std::size_t landscape = orientation_landscape;

constexpr scene1_table make_scene1() {
  scene1_table table{};
  table[landscape] = {{
      {200, 0, 180, 35, 16},           // 0 Fractions and Decimals buttons
      {220, 145, 200, 45, 20},         // 1 Solve (its y is set by the build)
      {0, 180, span_screen, 170, 20},  // 2 not read
      {245, 376, 150, 33, 14},         // 3 Clear
      {0, 0, 180, 35, 16},             // 4 settings button
      {595, 0, 45, 35, 20},            // 5 history button
      {3, 60, 60, 40, 24},             // 6 fraction mode: first whole-part cell
      {30, 50, 110, 40, 30},           // 7 decimal mode: first decimal cell
  }};
  // Upright: settings and history share the top bar, the mode buttons sit on a row of their own
  // below it, and the cells are narrowed to fit three terms across 410 pixels.
  table[portrait] = {{
      {15, 45, 180, 35, 16},
      {105, 200, 200, 45, 20},
      {0, 255, span_screen, 330, 20},
      {130, 600, 150, 33, 14},
      {0, 0, 120, 35, 16},
      {365, 0, 45, 35, 20},
      {2, 95, 38, 40, 18},
      {19, 95, 70, 40, 22},
  }};
  return table;
}

constexpr scene2_table make_scene2() {
  scene2_table table{};
  table[landscape] = {{
      {5, 370, span_screen, 50, 16},   // 0 rights notice and bottom band
      {40, 120, 250, 40, 16},          // 1 terms button
      {195, 170, 250, 40, 16},         // 2 help button
      {-1, 0, 100, 40, 18},            // 3 OK (x and y not read)
      {20, 60, 275, 30, 16},           // 4 language row
      {20, 290, 60, 50, 16},           // 5 theme swatches
      {0, 0, span_screen, 35, 16},     // 6 top bar and tabs
      {350, 120, 250, 40, 16},         // 7 more-apps button
      {20, 105, 275, 30, 16},          // 8 form row
      {20, 110, span_screen, 30, 16},  // 9 not read
      {20, 150, span_screen, 30, 16},  // 10 not read
      {0, 55, span_screen, 50, 18},    // 11 title and version block
      {385, 62, 0, 0, 0},              // 12-14 language list closed marker
      {401, 62, 0, 0, 0},
      {393, 74, 0, 0, 0},
      {385, 74, 0, 0, 0},  // 15-17 language list open marker
      {393, 62, 0, 0, 0},
      {401, 74, 0, 0, 0},
      {385, 107, 0, 0, 0},  // 18-20 form list closed marker
      {401, 107, 0, 0, 0},
      {393, 119, 0, 0, 0},
      {385, 119, 0, 0, 0},  // 21-23 form list open marker
      {393, 107, 0, 0, 0},
      {401, 119, 0, 0, 0},
  }};
  // Upright: the link buttons are stacked and centred, the rows are narrowed so that each list
  // ends inside 410 pixels (its markers 14 pixels before its right end), and the swatches sit
  // lower, clear of the open language list's 16 rows.
  table[portrait] = {{
      {5, 580, span_screen, 60, 14},
      {80, 150, 250, 40, 16},
      {80, 210, 250, 40, 16},
      {-1, 0, 100, 40, 18},
      {10, 70, 250, 30, 16},
      {20, 420, 45, 45, 16},
      {0, 0, span_screen, 35, 16},
      {80, 270, 250, 40, 16},
      {10, 120, 250, 30, 16},
      {10, 165, span_screen, 30, 16},
      {10, 210, span_screen, 30, 16},
      {0, 60, span_screen, 70, 18},
      {340, 74, 0, 0, 0},
      {356, 74, 0, 0, 0},
      {348, 86, 0, 0, 0},
      {340, 86, 0, 0, 0},
      {348, 74, 0, 0, 0},
      {356, 86, 0, 0, 0},
      {340, 124, 0, 0, 0},
      {356, 124, 0, 0, 0},
      {348, 136, 0, 0, 0},
      {340, 136, 0, 0, 0},
      {348, 124, 0, 0, 0},
      {356, 136, 0, 0, 0},
  }};
  return table;
}

constexpr scene1_table scene1_values = make_scene1();
constexpr scene2_table scene2_values = make_scene2();

// Any orientation code other than portrait reads the landscape row, as recalculate does.
std::size_t row_of(const working_size& size) {
  return size.mg_orientation == orientation_portrait ? portrait : landscape;
}

// W - 2x in 64 bits, then stored as every 32-bit field is.
std::int32_t spanned_width(std::int32_t screen, std::int32_t x) {
  return to_int32(static_cast<double>(screen) - 2.0 * static_cast<double>(x));
}

}  // namespace

const scene1_table& scene1_reference() {
  return scene1_values;
}

const scene2_table& scene2_reference() {
  return scene2_values;
}

layout_tables::layout_tables()
    : mga_scene1(scene1_values),
      mgla_scene1(scene1_values),
      mga_scene2(scene2_values),
      mgla_scene2(scene2_values) {}

void layout_tables::resize_elements(const working_size& size, std::int32_t mg_device) {
  const std::size_t row = row_of(size);
  for (std::size_t i = 0; i < scene1_entries; ++i) {
    const layout_entry& ref = mga_scene1[row][i];
    layout_entry& out = mgla_scene1[row][i];
    out.x = size.recalculate(ref.x, scale_horizontal);
    out.y = size.recalculate(ref.y, scale_vertical);
    out.width = ref.width == span_screen ? spanned_width(size.mg_screen_width, out.x)
                                         : size.recalculate(ref.width, scale_horizontal);
    out.height = size.recalculate(ref.height, scale_vertical);
    if (ref.y == on_bottom_edge) {
      out.y = to_int32(static_cast<double>(size.mg_screen_height) - out.height);
    }
    out.font = size.recalculate(ref.font, scale_average);
  }
  update_mg_font_size(size, mg_device);
}

void layout_tables::resize_elements2(const working_size& size) {
  const std::size_t row = row_of(size);
  for (std::size_t i = 0; i < scene2_entries; ++i) {
    const layout_entry& ref = mga_scene2[row][i];
    layout_entry& out = mgla_scene2[row][i];
    // The rotated flag turns the reference upright in portrait; the font never is.
    out.x = size.recalculate(ref.x, scale_horizontal, true);
    out.y = size.recalculate(ref.y, scale_vertical, true);
    out.width = ref.width == span_screen ? spanned_width(size.mg_screen_width, out.x)
                                         : size.recalculate(ref.width, scale_horizontal, true);
    out.height = size.recalculate(ref.height, scale_vertical, true);
    out.font = size.recalculate(ref.font, scale_average);
  }
}

void layout_tables::update_mg_font_size(const working_size& size, std::int32_t mg_device) {
  std::int32_t font = page_font_other;
  if (mg_device == device_phone || mg_device == device_media_player) {
    const bool tall = size.mg_screen_width == 1136 || size.mg_screen_height == 1136;
    font = tall ? page_font_handheld_1136 : page_font_handheld;
  } else if (mg_device == device_tablet) {
    font = page_font_tablet;
  }
  mga_font_size[0] = font;
}

}  // namespace zetra
