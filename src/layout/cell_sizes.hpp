// The text size of a coefficient cell, picked from the length of its text: longer texts are set
// smaller so that they fit the cell.
#pragma once

#include "layout/layout.hpp"
#include "solver/entry.hpp"  // cell_kind

namespace zetra {

/// The size for a cell of `kind` holding `length` characters, for a form with `rows` rows
/// (3 for form 1), from the scaled main-screen slots. Decimal cells of two-row forms keep the
/// size of slot 7 whatever their length.
int cell_text_size(cell_kind kind, int rows, int length, const scene1_row& slots,
                   const working_size& size);

}  // namespace zetra
