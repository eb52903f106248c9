/*
 * Checks how a result page is put together from a frame and a body, and how the text is cleaned up
 * on its way into the body. The fixture's tests go through result_page and mostly strip the frame
 * again, so that they compare the cleaned body alone. The PageBody tests call append_page_body
 * directly and hold it to the promise of page_keeps: a range it accepts may be passed over without
 * changing the output.
 */
#include "present/result_page.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace zetra {
namespace {

class ResultPage : public ::testing::Test {
 protected:
  page_frame frame = make_page_frame(14);
  std::string frame_start() const { return frame.m_header + frame.m_header1; }

  // The body between the frame's opening and closing parts.
  std::string body_of(const std::string& page) const {
    // EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a value; a
    // wrong frame is reported and the function goes on.
    EXPECT_TRUE(page.starts_with(frame_start()));
    EXPECT_TRUE(page.ends_with(frame.m_footter1));
    // On a page shorter than both frame parts together the length below would wrap around, and
    // substr throws if its start lies past the end.
    if (page.size() < frame_start().size() + frame.m_footter1.size()) return {};
    return page.substr(frame_start().size(),
                       page.size() - frame_start().size() - frame.m_footter1.size());
  }
};

TEST_F(ResultPage, EmptyTextGivesTheFrameAlone) {
  EXPECT_EQ(result_page(frame, ""), frame_start() + frame.m_footter1);
  // White space alone is trimmed to nothing, so it gives the same page as no text.
  EXPECT_EQ(result_page(frame, " \n\t "), frame_start() + frame.m_footter1);
}

TEST_F(ResultPage, CleansTheText) {
  struct row {
    const char* name;
    std::string input;
    std::string expected;
  };
  // A sign is rewritten only with white space or a line break on both sides. In "a < < b" the one
  // blank between the signs serves both of them; in "< a >" each sign lacks a neighbour on one
  // side.
  const std::vector<row> rows = {
      {"blanks after a line break go, bare less-than spaced out", "a <br>  b < c",
       "a <br>b &#60; c"},
      {"trimmed", " \n x = 1 \t", "x = 1"},
      {"greater-than", "x > 0", "x &#62; 0"},
      {"other white space is kept around the sign", "a\t<\tb", "a\t&#60;\tb"},
      {"line break counts as white space", "a<br>< b", "a<br>&#60; b"},
      {"any letter case of the line break", "a<BR>b<Br>c", "a<br>b<br>c"},
      {"adjacent signs", "a < < b", "a &#60; &#60; b"},
      {"tags are left alone", "<div class=\"font2\">x</div> <b>i</b>",
       "<div class=\"font2\">x</div> <b>i</b>"},
      {"a sign at either end is not between blanks", "< a >", "< a >"},
      {"entities pass", "x &#60; 1", "x &#60; 1"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(body_of(result_page(frame, r.input)), r.expected);
  }
}

TEST_F(ResultPage, FrameCarriesTheStyleSheetAndFontSize) {
  EXPECT_TRUE(frame.m_header.starts_with("<!DOCTYPE HTML><head><style type=\"text/css\">"));
  EXPECT_TRUE(frame.m_header.ends_with("</style></head>"));
  EXPECT_EQ(frame.m_footter1, "<br><br></div></body>");
  EXPECT_TRUE(frame.m_header1.starts_with("<body style=\""));
  EXPECT_NE(frame.m_header1.find("white-space:pre;"), std::string::npos);
  EXPECT_NE(frame.m_header1.find("width:200%;"), std::string::npos);
  for (const char* selector :
       {"div.wholenumber{", ".wholenumber span.divider{", "div.fraction{", "div.numerator{",
        "div.divider{", "div.denominator{", "div.sqrt{", "div.sqrtsign{", "div.sqrtsign2{", "sup{",
        "sub{", "div.font1{", "div.font2{"}) {
    SCOPED_TRACE(selector);
    EXPECT_NE(frame.m_header.find(selector), std::string::npos);
  }
  EXPECT_NE(frame.m_header.find("div.sqrtsign2{display:inline-block;position:relative;margin:0px;"
                                "border:0px;padding:0px;font-size:1.8em;font-weight:bold;"
                                "text-align:center;top:0.2em;}"),
            std::string::npos);

  const page_frame big = make_page_frame(23);
  EXPECT_NE(big.m_header1.find("font-size:23px;"), std::string::npos);
  EXPECT_NE(big.m_header.find("div.font2{display:inline;font-size:23px;color:#555555;"
                              "line-height:23px;vertical-align:middle;}"),
            std::string::npos);
  // The fixture's size must not turn up in a frame made for 23, which shows that the size is not
  // fixed in the style sheet.
  EXPECT_EQ(big.m_header.find("14px"), std::string::npos);
}

TEST_F(ResultPage, CleanUpDoesNotDependOnWhereTheTextLies) {
  // The clean-up reads the text in blocks; every place must be found wherever it falls.
  const std::string input = "<BR> a < b\tc > d<br> \n <b>i</b>\n<br>> x <br>e";
  // The blank after the capital "<BR>" stays although the tag is put in small letters, while " \n
  // " after the small "<br>" goes whole. The line feed after "</b>" has no line break before it
  // and becomes one itself.
  const std::string expected = "<br> a &#60; b\tc &#62; d<br><b>i</b><br><br>&#62; x <br>e";
  for (std::size_t shift = 0; shift < 40; ++shift) {
    SCOPED_TRACE(shift);
    const std::string pad(shift, 'p');
    EXPECT_EQ(body_of(result_page(frame, pad + input + pad)), pad + expected + pad);
    // Here the input ends the text, so its last places of change are also met close to the end.
    EXPECT_EQ(body_of(result_page(frame, "x" + pad + input)), "x" + pad + expected);
  }
}

TEST(PageBody, APartThatStartsNoChangeIsSkippedToTheSameBody) {
  // Every part of each text in which no change starts, edges and trimmed white space included:
  // the body made without looking at it is the body made with.
  const std::string texts[] = {
      " <br>  a < b<br>\n<BR>x > y<b>i</b><br>  ",
      "x<sup>2</sup> = 0<br><br> z <br>< w >> v<bR>",
      "\t<div class=\"font2\">1 < 2<br>3 <br>4<br>\n",
  };
  for (const std::string& text : texts) {
    std::string whole;
    append_page_body(whole, text);
    // Empty ranges, where begin equals end, are tried too.
    for (std::size_t begin = 0; begin <= text.size(); ++begin) {
      for (std::size_t end = begin; end <= text.size(); ++end) {
        if (!page_keeps(text, begin, end)) continue;
        SCOPED_TRACE(text + " [" + std::to_string(begin) + ", " + std::to_string(end) + ")");
        // A fresh string for each range, because append_page_body adds to what is there.
        std::string body;
        append_page_body(body, text, {begin, end});
        ASSERT_EQ(body, whole);
      }
    }
  }
}

TEST(PageBody, KeptLinesAndPlacesOfChange) {
  std::string scratch;
  EXPECT_TRUE(page_keeps_line("x = 1 <b>i</b>", scratch));
  EXPECT_FALSE(page_keeps_line("x < 1", scratch));
  // A line is judged as it would stand after a line break, so a leading sign counts as having
  // white space before it.
  EXPECT_FALSE(page_keeps_line("> 1", scratch));
  EXPECT_FALSE(page_keeps_line(" x", scratch));  // the line break before it loses the blank
  EXPECT_FALSE(page_keeps_line("x<BR>", scratch));
  EXPECT_FALSE(page_keeps_line("a\nb", scratch));
  // Offsets: the bare sign is at 2, the line break takes 5 to 8 and the blank after it is at 9. A
  // range is refused when a change starts inside it, so [0, 2) passes and [0, 3) does not.
  const std::string_view text = "a < b<br> c";
  EXPECT_TRUE(page_keeps(text, 0, 2));
  EXPECT_FALSE(page_keeps(text, 0, 3));
  EXPECT_TRUE(page_keeps(text, 3, 5));
  EXPECT_FALSE(page_keeps(text, 5, 6));
  EXPECT_TRUE(page_keeps(text, 6, text.size()));  // the blank goes with the change before it
}

}  // namespace
}  // namespace zetra
