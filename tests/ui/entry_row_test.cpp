// Placement and text sizes at the reference size and at scaled sizes.
#include <gtest/gtest.h>

#include "layout/cell_sizes.hpp"
#include "screen_harness.hpp"

namespace zetra::ui_test {
namespace {

bool overlap(const rect& a, const rect& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// The entry row keeps inside the screen without overlaps, above Solve, with Solve above the
// result band and the band above Clear, at the reference size and scaled; at the reference size
// its margins left and right are about the same.
TEST(EntryRow, StaysInsideTheScreenAndIsBalanced) {
  const pixel_size sizes[] = {{640, 410}, {800, 480}, {1136, 640}, {2048, 1536}};
  for (const pixel_size size : sizes) {
    for (const int form : {1, 2, 3}) {
      for (const int mode : {mode_fractions, mode_decimals}) {
        SCOPED_TRACE(testing::Message()
                     << size.width << "x" << size.height << " form " << form << " mode " << mode);
        screen_harness s(form, mode);
        if (size.width != 640) s.resize(size.width, size.height);
        std::vector<rect> boxes;
        for (const auto role :
             {main_roles::cell_frame, main_roles::term_label, main_roles::sign_operator}) {
          for (auto* c : s.host.with_role(role)) {
            if (auto* frame = dynamic_cast<headless_rectangle*>(c)) boxes.push_back(frame->box());
            if (auto* label = dynamic_cast<headless_text_box*>(c)) boxes.push_back(label->box());
            if (auto* list = dynamic_cast<headless_list*>(c)) boxes.push_back(list->box());
          }
        }
        int left = size.width;
        int right = 0;
        int bottom = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
          EXPECT_GE(boxes[i].x, 0);
          EXPECT_LE(boxes[i].right(), size.width);
          EXPECT_GE(boxes[i].y, s.button(main_names::fractions).box().bottom());
          for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            EXPECT_FALSE(overlap(boxes[i], boxes[j])) << "boxes " << i << " and " << j;
          }
          left = std::min(left, boxes[i].x);
          right = std::max(right, boxes[i].right());
          bottom = std::max(bottom, boxes[i].bottom());
        }
        const rect solve = s.button(main_names::solve).box();
        const rect band = s.get<headless_rectangle>(main_names::result_band).box();
        const rect clear = s.button(main_names::clear).box();
        EXPECT_LE(bottom, solve.y);
        EXPECT_LT(solve.bottom(), band.y);
        EXPECT_LT(band.bottom(), clear.y);
        EXPECT_LE(clear.bottom(), size.height);
        if (size.width == 640) {
          EXPECT_LE(std::abs(left - (size.width - right)), 10);
        }
      }
    }
  }
}

TEST(CellSizes, BasesScaleWithTheScreen) {
  working_size size;
  size.mg_screen_width = 1136;
  size.mg_screen_height = 640;
  const scene1_row slots = scaled_row(size);
  // S(26) is 43 at 1136 x 640 and S(20) 33; slots 6 and 7 have fonts 40 and 50.
  ASSERT_EQ(slots[6].font, 40);
  ASSERT_EQ(slots[7].font, 50);
  EXPECT_EQ(cell_text_size(cell_kind::whole_part, 3, 1, slots, size), 43);
  EXPECT_EQ(cell_text_size(cell_kind::whole_part, 3, 5, slots, size), 23);  // 43 / 2 + 2
  EXPECT_EQ(cell_text_size(cell_kind::fraction_part, 3, 4, slots, size), 31);
  EXPECT_EQ(cell_text_size(cell_kind::fraction_part, 2, 7, slots, size), 22);
  EXPECT_EQ(cell_text_size(cell_kind::whole_part, 2, 4, slots, size), 46);
  EXPECT_EQ(cell_text_size(cell_kind::decimal, 3, 7, slots, size), 46);
  EXPECT_EQ(cell_text_size(cell_kind::decimal, 2, 7, slots, size), 50);
}

}  // namespace
}  // namespace zetra::ui_test
