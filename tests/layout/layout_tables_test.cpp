/*
 * Checks the tables that hold position, size and font for the main and settings screens. A layout
 * call reads the unscaled mga_scene tables and writes one orientation's row of the mgla_scene
 * tables, so the tests change inputs in the first and read results from the second.
 * resize_elements serves the main screen and also sets mga_font_size, while resize_elements2
 * serves the settings screen. Expected numbers are scaled from a design of 640 x 410 units, or 410
 * x 640 upright, with fractions dropped.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "layout/device_class.hpp"
#include "layout/layout_tables.hpp"

namespace zetra {
namespace {

// The orientation codes double as row indices into the tables; these copies have the index type.
constexpr std::size_t portrait = orientation_portrait;
constexpr std::size_t landscape = orientation_landscape;

}  // namespace

// GoogleTest finds this printer by argument-dependent lookup, which does not look inside an
// unnamed namespace. It therefore has to stand directly in zetra, and the unnamed namespace is
// closed around it.
void PrintTo(const layout_entry& e, std::ostream* os) {
  *os << "{" << e.x << ", " << e.y << ", " << e.width << ", " << e.height << ", " << e.font << "}";
}

namespace {

working_size size_of(std::int32_t width, std::int32_t height, std::int32_t orientation) {
  return working_size{width, height, orientation};
}

TEST(LayoutTables, StartWithReferenceValuesInBothCopies) {
  const layout_tables tables;
  EXPECT_EQ(tables.mga_scene1, scene1_reference());
  EXPECT_EQ(tables.mgla_scene1, scene1_reference());
  EXPECT_EQ(tables.mga_scene2, scene2_reference());
  EXPECT_EQ(tables.mgla_scene2, scene2_reference());
}

// The reference values themselves, except that a spanning width -1 becomes W - 2x and, where
// given, the font is scaled by a factor other than 1.
template <std::size_t n>
std::array<layout_entry, n> resolved(std::array<layout_entry, n> row, std::int32_t screen_width,
                                     double font_factor = 1) {
  for (auto& e : row) {
    // Must run on entries whose x is already in screen units, which holds here because the callers
    // use sizes that leave x unscaled.
    if (e.width == span_screen) e.width = screen_width - 2 * e.x;
    // The cast drops the fraction, as the scaling under test does, so the two can be compared
    // exactly.
    e.font = static_cast<std::int32_t>(e.font * font_factor);
  }
  return row;
}

TEST(LayoutTables, ReferenceSizeScalesToReferenceValues) {
  layout_tables tables;
  tables.resize_elements(size_of(640, 410, orientation_landscape), device_other);
  tables.resize_elements2(size_of(640, 410, orientation_landscape));
  EXPECT_EQ(tables.mgla_scene1[landscape], resolved(scene1_reference()[landscape], 640));
  EXPECT_EQ(tables.mgla_scene2[landscape], resolved(scene2_reference()[landscape], 640));

  // In portrait the settings screen turns its box ratios upright, so 410 x 640 keeps every box;
  // its fonts still scale by (410 / 640 + 640 / 410) / 2.
  tables.resize_elements2(size_of(410, 640, orientation_portrait));
  EXPECT_EQ(tables.mgla_scene2[portrait],
            resolved(scene2_reference()[portrait], 410, 577700.0 / 524800));
}

struct entry_case {
  std::string name;
  working_size size;
  std::size_t entry;
  layout_entry expected;
};

// At 1136 x 640 the factors are 1136 / 640 = 1.775 across, 640 / 410 = 1.561 down and their mean
// 1.668 for fonts. A width of 200 becomes 355, a height of 45 becomes 70.2 and is cut to 70, and a
// font of 20 becomes 33.
TEST(LayoutTables, MainScreenWorkedSizes) {
  const std::vector<entry_case> cases = {
      {"Solve at 1136x640", size_of(1136, 640, orientation_landscape), 1, {390, 226, 355, 70, 33}},
      {"Solve at 2048x1536",
       size_of(2048, 1536, orientation_landscape),
       1,
       {704, 543, 640, 168, 69}},
      {"spanning entry at 1136x640",
       size_of(1136, 640, orientation_landscape),
       2,
       {0, 280, 1136, 265, 33}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    layout_tables tables;
    tables.resize_elements(c.size, device_other);
    EXPECT_EQ(tables.mgla_scene1[landscape][c.entry], c.expected);
  }
}

// A spanning width is taken from the scaled x: the notice's x of 5 becomes 8.875, cut to 8, and
// its width is 1136 - 2 x 8 = 1120. For the portrait button the box factors are both 2, but the
// font factor is (820 / 640 + 1280 / 410) / 2 = 2.2, which turns 16 into 35 and not 32.
TEST(LayoutTables, SettingsScreenWorkedSizes) {
  const std::vector<entry_case> cases = {
      {"rights notice spans at 1136x640",
       size_of(1136, 640, orientation_landscape),
       0,
       {8, 577, 1120, 78, 26}},
      {"marker corner at 1136x640",
       size_of(1136, 640, orientation_landscape),
       13,
       {711, 96, 0, 0, 0}},
      // Portrait: W / 410 and H / 640 for the box, the unrotated average for the font.
      {"terms button at 820x1280 portrait",
       size_of(820, 1280, orientation_portrait),
       1,
       {160, 300, 500, 80, 35}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    layout_tables tables;
    tables.resize_elements2(c.size);
    EXPECT_EQ(tables.mgla_scene2[c.size.mg_orientation][c.entry], c.expected);
  }
}

TEST(LayoutTables, ScalingWritesOnlyTheCurrentRowAndNeverCompounds) {
  layout_tables tables;
  tables.resize_elements(size_of(1136, 640, orientation_landscape), device_other);
  tables.resize_elements2(size_of(1136, 640, orientation_landscape));
  // The row of the other orientation keeps its starting values until a layout in that orientation
  // writes it.
  EXPECT_EQ(tables.mgla_scene1[portrait], scene1_reference()[portrait]);
  EXPECT_EQ(tables.mgla_scene2[portrait], scene2_reference()[portrait]);
  EXPECT_EQ(tables.mga_scene1, scene1_reference());
  EXPECT_EQ(tables.mga_scene2, scene2_reference());

  // A second layout starts again from the reference values, not from the scaled ones.
  tables.resize_elements(size_of(640, 410, orientation_landscape), device_other);
  tables.resize_elements2(size_of(640, 410, orientation_landscape));
  EXPECT_EQ(tables.mgla_scene1[landscape], resolved(scene1_reference()[landscape], 640));
  EXPECT_EQ(tables.mgla_scene2[landscape], resolved(scene2_reference()[landscape], 640));
}

TEST(LayoutTables, BottomEdgeRuleOnlyOnTheMainScreen) {
  layout_tables tables;
  // The marker goes into the input table, since a layout call overwrites the current row of the
  // output table.
  tables.mga_scene1[landscape][3].y = on_bottom_edge;
  tables.mga_scene2[landscape][1].y = on_bottom_edge;
  tables.resize_elements(size_of(1136, 640, orientation_landscape), device_other);
  tables.resize_elements2(size_of(1136, 640, orientation_landscape));
  const layout_entry& clear = tables.mgla_scene1[landscape][3];
  EXPECT_EQ(clear.height, 51);
  // The y depends on the scaled height, so the height has to be known first: 640 - 51 = 589. The
  // settings screen has no such rule and scales the marker like an ordinary coordinate.
  EXPECT_EQ(clear.y, 640 - 51);
  EXPECT_EQ(tables.mgla_scene2[landscape][1].y, -1);  // -1 x 640 / 410, truncated
}

// Every entry that a screen reads lies on its design screen, and each list marker lies inside
// the drop-down list that its row places beside the label.
TEST(LayoutTables, DesignsFitTheirScreens) {
  struct design {
    std::string name;
    std::size_t row;
    std::int32_t width;
    std::int32_t height;
  };
  const std::vector<design> designs = {{"landscape", landscape, 640, 410},
                                       {"portrait", portrait, 410, 640}};
  for (const auto& d : designs) {
    SCOPED_TRACE(d.name);
    const auto inside = [&](const layout_entry& e, std::size_t index) {
      SCOPED_TRACE(index);
      // A spanning width is a marker and not a length, so it is resolved against the design width
      // before the right edge is checked.
      const std::int32_t width = e.width == span_screen ? d.width - 2 * e.x : e.width;
      EXPECT_GE(e.x, 0);
      EXPECT_GE(e.y, 0);
      EXPECT_LE(e.x + width, d.width);
      EXPECT_LE(e.y + e.height, d.height);
    };
    const auto& scene1 = scene1_reference()[d.row];
    for (const std::size_t i : {0, 1, 3, 4, 5, 6, 7}) inside(scene1[i], i);
    // The second mode button stands 20 units to the right of the first.
    EXPECT_LE(scene1[0].x + 2 * scene1[0].width + 20, d.width);

    const auto& scene2 = scene2_reference()[d.row];
    // Entry 0 is left out: the bottom band is placed from the bottom edge, not at its y.
    for (const std::size_t i : {1, 2, 4, 6, 7, 8, 11}) inside(scene2[i], i);
    for (std::size_t i = 12; i < scene2_entries; ++i) inside(scene2[i], i);
    EXPECT_LE(scene2[5].y + scene2[5].height, d.height);
    // Seven boxes of this entry's width must fit side by side.
    EXPECT_LE(7 * scene2[5].width, d.width);

    for (const std::size_t list_row : {4, 8}) {
      SCOPED_TRACE(list_row);
      const layout_entry& label = scene2[list_row];
      // The list has the label's own width and height but starts two fifths of that width plus 10
      // further right: a label 200 wide puts it 90 units from the label's x. Multiplying before
      // dividing matters, as 2 / 5 alone is 0 in integers.
      const std::int32_t list_x = label.x + label.width * 2 / 5 + 10;
      const std::int32_t list_y = label.y - 5;
      EXPECT_LE(list_x + label.width, d.width);
      // Each list owns six consecutive corner entries, 12 to 17 for row 4 and 18 to 23 for row 8.
      // They are points, so their width, height and font are 0.
      const std::size_t first_corner = list_row == 4 ? 12 : 18;
      for (std::size_t i = first_corner; i < first_corner + 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(scene2[i].width + scene2[i].height + scene2[i].font, 0);
        EXPECT_GE(scene2[i].x, list_x);
        EXPECT_LE(scene2[i].x, list_x + label.width);
        EXPECT_GE(scene2[i].y, list_y);
        EXPECT_LE(scene2[i].y, list_y + label.height);
      }
    }
  }
}

struct font_case {
  std::string name;
  std::int32_t device;
  working_size size;
  std::int32_t expected;
};

// The 54 for a player needs a long side of exactly 1136, as one unit more gives 48; a phone gets
// 54 in either orientation. Tablets get 40 whatever the size, and a class outside the known ones
// falls back to the 14 of device_other.
TEST(LayoutTables, ResultPageFontByDeviceClass) {
  const std::vector<font_case> cases = {
      {"phone at 1136x640", device_phone, size_of(1136, 640, orientation_landscape), 54},
      {"phone at 640x1136", device_phone, size_of(640, 1136, orientation_portrait), 54},
      {"phone at 960x640", device_phone, size_of(960, 640, orientation_landscape), 48},
      {"player at 960x640", device_media_player, size_of(960, 640, orientation_landscape), 48},
      {"player at 1136x640", device_media_player, size_of(1136, 640, orientation_landscape), 54},
      {"player at 1137x640", device_media_player, size_of(1137, 640, orientation_landscape), 48},
      {"tablet at 2048x1536", device_tablet, size_of(2048, 1536, orientation_landscape), 40},
      {"tablet at 1136x640", device_tablet, size_of(1136, 640, orientation_landscape), 40},
      {"other at 1136x640", device_other, size_of(1136, 640, orientation_landscape), 14},
      {"unknown class", 9, size_of(1136, 640, orientation_landscape), 14},
      {"negative class", -1, size_of(1136, 640, orientation_landscape), 14},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    layout_tables tables;
    tables.update_mg_font_size(c.size, c.device);
    EXPECT_EQ(tables.mga_font_size[0], c.expected);
    // A main-screen layout ends by choosing the same size.
    layout_tables laid_out;
    laid_out.resize_elements(c.size, c.device);
    EXPECT_EQ(laid_out.mga_font_size[0], c.expected);
  }
}

// The orientation also selects the table row, so a code such as -3 must be mapped to landscape
// before it is used as an index. The expected 390 and 1120 are the landscape results for the same
// screen size.
TEST(LayoutTables, UnknownOrientationCodeLaysOutLandscape) {
  layout_tables tables;
  tables.resize_elements(size_of(1136, 640, 7), device_other);
  tables.resize_elements2(size_of(1136, 640, -3));
  EXPECT_EQ(tables.mgla_scene1[landscape][1].x, 390);
  EXPECT_EQ(tables.mgla_scene2[landscape][0].width, 1120);
  EXPECT_EQ(tables.mgla_scene1[portrait], scene1_reference()[portrait]);
}

}  // namespace
}  // namespace zetra
