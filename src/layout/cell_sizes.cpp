/*
 * Picks a base font size by cell kind and form, then steps it down as the text grows.
 */
#include "layout/cell_sizes.hpp"

#include "layout/main_screen_layout.hpp"

namespace zetra {

namespace {

int half_plus_two(int base) {
  return base / 2 + 2;
}

}  // namespace

int cell_text_size(cell_kind kind, int rows, int length, const scene1_row& slots,
                   const working_size& size) {
  const bool form1 = rows == 3;
  const int L = length;
  switch (kind) {
    case cell_kind::whole_part:
      if (form1) {
        // At the 640 x 410 reference size B is 26, so lengths 2, 3, 4 and 5 give 26, 22, 20 and
        // 15.
        const int B = size.recalculate(26, scale_average);
        return L <= 2 ? B : L == 3 ? B - 4 : L == 4 ? B - 6 : half_plus_two(B);
      } else {
        // Slot fonts arrive already scaled, so recalculate must not be applied again.
        const int B = slots[main_slot::decimal_cell].font;
        return L <= 3 ? B : L == 4 ? B - 4 : L == 5 ? B - 6 : half_plus_two(B);
      }
    case cell_kind::fraction_part: {
      const int B =
          form1 ? size.recalculate(20, scale_average) : slots[main_slot::fraction_cell].font;
      // With B at 20, length 4 gives 18, 6 gives 14 and 7 gives 12.
      return L <= 3 ? B : L == 4 ? B - 2 : L <= 6 ? B - 6 : half_plus_two(B);
    }
    case cell_kind::decimal: {
      const int B = slots[main_slot::decimal_cell].font;
      if (!form1) return B;
      return L <= 6 ? B : B - 4;
    }
  }
  return slots[main_slot::decimal_cell].font;
}

}  // namespace zetra
