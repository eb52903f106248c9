// Where the main screen's controls stand: the mode buttons, the entry row of cells, term labels
// and sign operators, the Solve button's y, and the result band. The first cell of each mode takes
// its layout slot (6 for fractions, 7 for decimals); everything else is placed from it by reference
// offsets designed for 640 x 410 and scaled with recalculate.
#pragma once

#include <array>
#include <cstddef>

#include "host/geometry.hpp"
#include "layout/layout.hpp"

namespace zetra {

/// Entries of the main screen's row (entry 2 is not read).
namespace main_slot {
inline constexpr std::size_t mode_buttons = 0;
inline constexpr std::size_t solve = 1;  ///< its y is set by the build
inline constexpr std::size_t clear = 3;
inline constexpr std::size_t settings = 4;
inline constexpr std::size_t history = 5;
inline constexpr std::size_t fraction_cell = 6;  ///< fraction mode: the first whole-part cell
inline constexpr std::size_t decimal_cell = 7;   ///< decimal mode: the first decimal cell
}  // namespace main_slot

/// The boxes of one coefficient row.
struct row_boxes {
  /// Fraction mode: whole part, numerator, denominator; decimal mode: cell 0 only.
  std::array<rect, 3> cells{};
  /// The fraction bar runs from (x, y) to (right(), y), `bar_thickness` pixels thick.
  rect bar{};
  int bar_thickness = 0;
  rect label{};
  /// The sign operator after this row (unused for the last row).
  rect sign{};
};

struct entry_row_boxes {
  std::array<row_boxes, 3> rows{};
  int solve_y = 0;
};

/// The entry row for `rows` coefficient rows (3, or 2 in forms 2 and 3) in fraction or decimal
/// mode, from the scaled slots.
entry_row_boxes place_entry_row(int rows, bool fractions, const scene1_row& slots,
                                const working_size& size);

/// A cell's frame: one pixel larger than the cell on each side.
rect frame_of(const rect& cell);

struct result_boxes {
  rect band;  ///< the band in bgcolor across the full width
  rect view;  ///< inside it, one pixel in from its top and bottom edge: the result view
};

/// The result band from just below the Solve button (top `solve_y`) to just above the bottom
/// strip, which is a little taller than slot 4.
result_boxes place_result(int solve_y, const scene1_row& slots, const working_size& size);

/// The settings button's label box inside the button.
rect settings_label_box(const rect& button, const working_size& size);

/// The Decimals button: the Fractions button's box (slot 0) moved to the right of it.
rect decimals_button_box(const scene1_row& slots, const working_size& size);

/// Text sizes of the term labels and of the sign operators.
int term_label_size(const working_size& size);
int sign_text_size(const working_size& size);

}  // namespace zetra
