#include "present/inline_styles.hpp"

#include <gtest/gtest.h>

#include <string>

#include "present/result_page.hpp"

namespace zetra {
namespace {

TEST(InlineStyles, EveryStyledElementCarriesItsRule) {
  const std::string page = result_page(
      make_page_frame(desktop_font_size),
      "<div class=\"font2\">x<sup>2</sup> = <div class=\"fraction\"><div class=\"numerator\">1"
      "</div><div class=\"divider\">/</div><div class=\"denominator\">4</div></div>"
      "<div class=\"wholenumber\">1<span class=\"divider\">_</span></div><div class=\"x\">y</div>");
  const std::string styled = inline_style_sheet(page);
  EXPECT_NE(styled.find("<sup style=\"display:inline-block;position:relative;font-weight:normal;"
                        "font-size:0.8em;text-align:left;\">2</sup>"),
            std::string::npos);
  EXPECT_NE(styled.find("<div class=\"fraction\" style=\"display:inline-block;position:relative;"
                        "vertical-align:middle;\">"),
            std::string::npos);
  EXPECT_NE(styled.find("<div class=\"font2\" style=\"display:inline;font-size:14px;"),
            std::string::npos);
  // ".wholenumber span.divider" styles the span; "div.divider" the fraction's division.
  EXPECT_NE(
      styled.find("<span class=\"divider\" style=\"position:absolute;top:0px;display:none;\">"),
      std::string::npos);
  EXPECT_NE(styled.find("<div class=\"x\">y"), std::string::npos);  // no rule, no style
  // The frame's own inline styles stay as they are, and nothing but attributes is added.
  EXPECT_EQ(inline_style_sheet(styled), styled);
  EXPECT_EQ(inline_style_sheet("<p>no style sheet</p>"), "<p>no style sheet</p>");
}

}  // namespace
}  // namespace zetra
