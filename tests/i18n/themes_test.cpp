#include "i18n/themes.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace zetra {
namespace {

// The roles that tell the themes apart; SharedRoles below fixes the other five in every theme.
TEST(Themes, OwnColours) {
  struct row {
    std::uint32_t bgcolor, textcolor, btnovercolor;
  };
  const row rows[theme_count] = {
      {0x0f1596, 0x0c106d, 0x1921d1},  // 0
      {0x0189cd, 0x005baf, 0x005baf},  // 1, the default
      {0x3cc300, 0x247500, 0x177900},  // 2
      {0xfa9f00, 0xe16f00, 0xe27000},  // 3
      {0xec303a, 0x931c22, 0xb92129},  // 4
      {0x871963, 0x54103e, 0x94436b},  // 5
      {0x444444, 0x313131, 0x777777},  // 6
  };
  for (int i = 0; i < theme_count; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(mga_color[i].bgcolor, rows[i].bgcolor);
    EXPECT_EQ(mga_color[i].textcolor, rows[i].textcolor);
    EXPECT_EQ(mga_color[i].btnovercolor, rows[i].btnovercolor);
  }
}

// Relations between roles that the screens rely on.
TEST(Themes, SharedRoles) {
  for (int i = 0; i < theme_count; ++i) {
    SCOPED_TRACE(i);
    const theme& t = mga_color[i];
    EXPECT_EQ(t.screencolor, 0xffffffu);
    EXPECT_EQ(t.btncolor, 0xffffffu);
    EXPECT_EQ(t.disabledtextcolor, 0x969696u);
    EXPECT_EQ(t.textcolor2, 0x313131u);
    EXPECT_EQ(t.textcolor, t.textcolor3);
    EXPECT_LE(t.btnovercolor, 0xffffffu);
    EXPECT_LE(t.bgcolor, 0xffffffu);
  }
  EXPECT_EQ(mga_color[1].btnovercolor, mga_color[1].textcolor);  // the default theme
  EXPECT_EQ(mga_color[6].textcolor, mga_color[6].textcolor2);
  EXPECT_EQ(mga_color[4].bgcolor, 0xec303au);
}

TEST(Themes, FixedColours) {
  EXPECT_EQ(mg_textcolor, 1);
  EXPECT_EQ(mg_enable_color, 0xffffffu);
  EXPECT_EQ(swatch_frame_current, 0xff6fcdu);
  EXPECT_EQ(swatch_frame_other, 0xb7b7b7u);
}

}  // namespace
}  // namespace zetra
