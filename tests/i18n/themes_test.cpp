#include "i18n/themes.hpp"

#include <gtest/gtest.h>

namespace zetra {
namespace {

bool operator==(const theme& a, const theme& b) {
  return a.screencolor == b.screencolor && a.bgcolor == b.bgcolor && a.textcolor == b.textcolor &&
         a.textcolor3 == b.textcolor3 && a.disabledtextcolor == b.disabledtextcolor &&
         a.textcolor2 == b.textcolor2 && a.btncolor == b.btncolor &&
         a.btnovercolor == b.btnovercolor;
}

TEST(Themes, Table) {
  // screencolor, bgcolor, textcolor, textcolor3, disabledtextcolor, textcolor2, btncolor,
  // btnovercolor
  const theme expected[theme_count] = {
      {0xffffff, 0x0f1596, 0x0c106d, 0x0c106d, 0x969696, 0x313131, 0xffffff, 0x1921d1},
      {0xffffff, 0x0189cd, 0x005baf, 0x005baf, 0x969696, 0x313131, 0xffffff, 0x005baf},
      {0xffffff, 0x3cc300, 0x247500, 0x247500, 0x969696, 0x313131, 0xffffff, 0x177900},
      {0xffffff, 0xfa9f00, 0xe16f00, 0xe16f00, 0x969696, 0x313131, 0xffffff, 0xe27000},
      {0xffffff, 0xec303a, 0x931c22, 0x931c22, 0x969696, 0x313131, 0xffffff, 0xb92129},
      {0xffffff, 0x871963, 0x54103e, 0x54103e, 0x969696, 0x313131, 0xffffff, 0x94436b},
      {0xffffff, 0x444444, 0x313131, 0x313131, 0x969696, 0x313131, 0xffffff, 0x777777},
  };
  for (int i = 0; i < theme_count; ++i) {
    EXPECT_TRUE(mga_color[i] == expected[i]) << "theme " << i;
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
