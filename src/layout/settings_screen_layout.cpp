/*
 * Turns the scaled settings row into pixel boxes for one build of the screen and keeps no state
 * between calls. Some boxes copy their entry, the bands stretch to the full width, and the lists,
 * heading, OK button and swatches are derived from other boxes or the screen size. The labels come
 * before the lists, because each list is placed from its label's right edge.
 */
#include "layout/settings_screen_layout.hpp"

#include <cmath>

#include "arith/numbers.hpp"

namespace zetra {

namespace {

constexpr int language_with_long_tabs = 11;
constexpr double label_share = 0.4;
constexpr int swatch_spacing = 4;

// Takes only the positions of three consecutive entries, so first + 2 must still lie within the
// row.
corners corners_of(const scene2_row& row, std::size_t first) {
  return {point{row[first].x, row[first].y}, point{row[first + 1].x, row[first + 1].y},
          point{row[first + 2].x, row[first + 2].y}};
}

rect label_box(const layout_entry& e) {
  return {e.x, e.y, to_int32(label_share * e.width), e.height};
}

// The list stands right of its label, a little higher, at the entry's size; the offsets scale
// against the upright reference in portrait, like the table itself.
rect list_box(const rect& label, const layout_entry& e, const working_size& size) {
  return {label.right() + size.recalculate(10, scale_horizontal, true),
          label.y - size.recalculate(5, scale_vertical, true), e.width, e.height};
}

}  // namespace

settings_boxes place_settings_screen(const scene2_row& row, const working_size& size,
                                     bool settings_mode, int language) {
  namespace slot = settings_slot;
  const int width = size.mg_screen_width;
  const int height = size.mg_screen_height;
  settings_boxes b;
  // The height below the working height is background only.
  b.screen = {0, 0, width, size.display_height()};

  const layout_entry& bar = row[slot::top_bar];
  b.top_bar = {0, bar.y, width, bar.height};
  const int half = bar.width / 2;
  b.about_tab = {bar.x, bar.y, half, bar.height};
  // The second tab takes all that the first leaves up to the screen edge: with the bar at 0 and
  // both widths 641, the tabs are 320 and 321 wide, with no gap.
  b.settings_tab = {bar.x + half, bar.y, width - (bar.x + half), bar.height};
  b.tab_font = bar.font;
  if (language == language_with_long_tabs && size.mg_orientation == orientation_portrait) {
    b.tab_font -= size.recalculate(2, scale_average);
  }

  b.rights = box_of(row[slot::rights]);
  // Measured from the working height, not the display height, so any extra height stays below the
  // band.
  b.bottom_band = {0, height - row[slot::rights].height, width, row[slot::rights].height};

  b.language_label = label_box(row[slot::language]);
  b.format_label = label_box(row[slot::format]);
  b.language_list = list_box(b.language_label, row[slot::language], size);
  b.format_list = list_box(b.format_label, row[slot::format], size);
  b.language_closed = corners_of(row, slot::language_closed);
  b.language_open = corners_of(row, slot::language_open);
  b.format_closed = corners_of(row, slot::format_closed);
  b.format_open = corners_of(row, slot::format_open);

  const layout_entry& swatch = row[slot::swatches];
  b.heading = {0, swatch.y - row[slot::language].height, width, row[slot::language].height};

  b.title = box_of(row[slot::title]);
  b.terms = box_of(row[slot::terms]);
  b.help = box_of(row[slot::help]);
  b.more_apps = box_of(row[slot::more_apps]);

  const layout_entry& button = row[slot::ok];
  const int gap = size.recalculate(settings_mode ? 10 : 60, scale_horizontal, true);
  b.ok = {(width - button.width) / 2, height - button.height - gap, button.width, button.height};

  // Seven swatches spread evenly: the gap is found on reals and truncated once.
  const double spare = static_cast<double>(width) - double{swatch_count} * swatch.width;
  // With width 640 and swatches 50 wide, spare is 290 and 290 / 8 - 4 = 32.25 gives g = 32. The
  // swatches then start at 36 and step by 86, and the last ends at 602.
  const int g = to_int32(spare / (swatch_count + 1) - swatch_spacing);
  for (int k = 0; k < swatch_count; ++k) {
    b.swatches[static_cast<std::size_t>(k)] = {
        g + swatch_spacing + (swatch.width + swatch_spacing + g) * k, swatch.y, swatch.width,
        swatch.height};
  }
  return b;
}

}  // namespace zetra
