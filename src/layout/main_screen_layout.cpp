#include "layout/main_screen_layout.hpp"

#include <algorithm>
#include <cstddef>

namespace zetra {

namespace {

// Reference offsets (640 x 410). With them the row ends about as far from the right edge as
// the first cell starts from the left one: form 1 spans 3..634 in fraction mode and 30..610 in
// decimal mode, the two-row forms 45..595 and 58..582.
struct row_design {
  int shift;             // the first cell moves right of its slot by this
  int widen;             // whole-part or decimal cells are this much wider than the slot
  int fraction_width;    // numerator and denominator cells
  int label_width;       // term labels "X²" and "X"
  int last_label_width;  // the last term label, "= 0" or "X = 0"
  int sign_width;
  int row_gap;  // from a sign operator to the next row's first cell
};

constexpr row_design fraction_three{0, 0, 64, 44, 56, 40, 2};
constexpr row_design fraction_two{42, 14, 84, 46, 84, 44, 40};
constexpr row_design decimal_three{0, 0, 0, 44, 56, 40, 5};
constexpr row_design decimal_two{28, 40, 0, 46, 84, 44, 40};

// Fraction cells: the numerator stands higher than the whole part, the denominator below it.
constexpr int numerator_rise = 14;
constexpr int fraction_shrink = 6;  // less tall than the whole part
constexpr int fraction_cell_gap = 4;
constexpr int bar_width = 2;
constexpr int bar_overhang = 2;  // the bar is this much longer than the cells on each side
constexpr int label_gap_fraction = 3;
constexpr int label_gap_decimal = 4;
constexpr int sign_gap = 2;
// The Solve button's distance below the first cell's box.
constexpr int solve_gap_fraction = 24;  // clears the denominator cells
constexpr int solve_gap_decimal = 14;

constexpr int mode_button_gap = 20;  // from the Fractions button to the Decimals button
constexpr int term_label_font = 30;
constexpr int sign_font = 26;

constexpr int band_gap = 6;     // from Solve to the result band
constexpr int strip_extra = 4;  // the bottom strip is this much taller than slot 4
constexpr int strip_gap = 2;    // from the result band to the bottom strip

}  // namespace

entry_row_boxes place_entry_row(int rows, bool fractions, const scene1_row& slots,
                                const working_size& size) {
  const auto sx = [&](int length) { return size.recalculate(length, scale_horizontal); };
  const auto sy = [&](int length) { return size.recalculate(length, scale_vertical); };
  const bool three = rows == 3;
  const row_design& d =
      fractions ? (three ? fraction_three : fraction_two) : (three ? decimal_three : decimal_two);
  const layout_entry& slot = slots[fractions ? main_slot::fraction_cell : main_slot::decimal_cell];

  entry_row_boxes boxes;
  const int count = three ? 3 : 2;
  int x = slot.x + sx(d.shift);
  for (int r = 0; r < count; ++r) {
    row_boxes& row = boxes.rows[static_cast<std::size_t>(r)];
    const rect first{x, slot.y, slot.width + sx(d.widen), slot.height};
    row.cells[0] = first;
    int end = first.right();
    if (fractions) {
      const int fx = first.right() + sx(fraction_cell_gap);
      const int fw = sx(d.fraction_width);
      const int fh = first.height - sy(fraction_shrink);
      const int numerator_y = first.y - sy(numerator_rise);
      // The gap holds both cells' one-unit frames and the bar with room above and below it, at
      // every size: scaled on its own, it lets the frames touch the bar.
      row.bar_thickness = sx(bar_width);
      const int gap = std::max(sy(fraction_cell_gap), row.bar_thickness + 4);
      row.cells[1] = {fx, numerator_y, fw, fh};
      row.cells[2] = {fx, numerator_y + fh + gap, fw, fh};
      const int bar_x = fx - sx(bar_overhang);
      const int bar_end = fx + fw + sx(bar_overhang);
      row.bar = {bar_x, numerator_y + fh + gap / 2, bar_end - bar_x, 0};
      end = bar_end + sx(label_gap_fraction);
    } else {
      end = first.right() + sx(label_gap_decimal);
    }
    const bool last = r == count - 1;
    row.label = {end, first.y, sx(last ? d.last_label_width : d.label_width), first.height};
    row.sign = {row.label.right() + sx(sign_gap), first.y, sx(d.sign_width), first.height};
    x = row.sign.right() + sx(d.row_gap);
  }
  boxes.solve_y = slot.y + slot.height + sy(fractions ? solve_gap_fraction : solve_gap_decimal);
  return boxes;
}

rect frame_of(const rect& cell) {
  return {cell.x - 1, cell.y - 1, cell.width + 2, cell.height + 2};
}

result_boxes place_result(int solve_y, const scene1_row& slots, const working_size& size) {
  const auto sy = [&](int length) { return size.recalculate(length, scale_vertical); };
  const int width = size.mg_screen_width;
  const int top = solve_y + slots[main_slot::solve].height + sy(band_gap);
  const int strip_top = size.display_height() - slots[main_slot::settings].height - sy(strip_extra);
  const int bottom = strip_top - sy(strip_gap);
  const int height = bottom > top ? bottom - top : 0;
  result_boxes boxes;
  boxes.band = {0, top, width, height};
  boxes.view = {0, top + 1, width, height > 2 ? height - 2 : 0};
  return boxes;
}

rect settings_label_box(const rect& button, const working_size& size) {
  const int dx = size.recalculate(10, scale_horizontal);
  const int dy = size.recalculate(4, scale_vertical);
  return {button.x + dx, button.y + dy, button.width - 2 * dx, button.height - 2 * dy};
}

rect decimals_button_box(const scene1_row& slots, const working_size& size) {
  rect box = box_of(slots[main_slot::mode_buttons]);
  box.x = box.right() + size.recalculate(mode_button_gap, scale_horizontal);
  return box;
}

int term_label_size(const working_size& size) {
  return size.recalculate(term_label_font, scale_average);
}

int sign_text_size(const working_size& size) {
  return size.recalculate(sign_font, scale_average);
}

}  // namespace zetra
