#include "present/plain_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "present/result_page.hpp"
#include "present/solution_reader.hpp"
#include "present/solution_roots.hpp"
#include "random_pages.hpp"
#include "real_bodies.hpp"

namespace zetra {
namespace {

std::string render_text(const std::string& body, bool colour) {
  std::vector<piece> pieces;
  read_solution(body, pieces);
  std::string text;
  append_plain_text(pieces, colour, text);
  // The page printed as it is read gives the same text.
  std::string direct;
  append_page_plain_text(body, colour, direct);
  EXPECT_EQ(direct, text);
  return text;
}

// The markup fragments of the result page, as the solver writes them.
std::string frac(const std::string& n, const std::string& d) {
  return "<div class=\"fraction\"><div class=\"numerator\">" + n +
         "</div><div class=\"divider\">/</div><div class=\"denominator\">" + d + "</div></div>";
}
std::string whole(const std::string& w) {
  return "<div class=\"wholenumber\">" + w + "<span class=\"divider\">_</span></div>";
}
std::string root(const std::string& s) {
  return "<div class=\"sqrtsign\">√</div><div class=\"sqrt\">" + s + "</div>";
}
// x with subscript s, built by appending: g++ 12 at -O3 warns falsely (-Wrestrict) about
// "literal" + std::string&&.
std::string x_sub(const std::string& s) {
  std::string text = "x<sub>";
  text += s;
  text += "</sub>";
  return text;
}
const std::string minus = "&#8209; ";
const std::string gap5 = "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;";
const std::string gap3 = "&nbsp;&nbsp;&nbsp;";
const std::string heading = "<font color='#00688B'>Solution:</font>";

std::string body(const std::string& original, const std::string& solution, const std::string& log) {
  return "<div class=\"font2\">" + original + "<br><div class=\"font1\">" + solution +
         "</div><br>" + heading + "<br><div class=\"font2\">" + log;
}

struct row {
  const char* name;
  std::string body;
  std::string text;
};

TEST(PlainText, ReadsTheBodyAsPlainText) {
  const std::vector<row> rows = {
      {"rejected entry", "<p><font color='#E51B16'>Incorrect coefficients!</font></p>",
       "Incorrect coefficients!\n"},
      {"page order, indented solution and steps",
       body("x<sup>2</sup> = 0", "x = 0", "x<sup>2</sup> = 0<br>x = 0<br>"),
       "x² = 0\n  x = 0\nSolution:\n  x² = 0\n  x = 0\n"},
      {"every minus of the steps reads as the minus sign, a hyphen inside a message stays",
       "<font color='#00688B'>Schritt-f&#252;r-Schritt:</font> 4 - 20 = -16 (-x) 4e-7",
       "Schritt-für-Schritt: 4 − 20 = −16 (−x) 4e-7\n"},
      {"exponents other than 2", "x<sup>3</sup> + x<sup>-1</sup> + x&#178;", "x^3 + x^−1 + x²\n"},
      {"subscripts", x_sub("1") + " " + x_sub("2") + " " + x_sub("1,2") + " " + x_sub("n"),
       "x₁ x₂ x₁,₂ x_(n)\n"},
      {"signs lose their blank, subtractions keep it",
       minus + "25x<sup>2</sup> " + minus + "100x + 52 = 0<br>a = " + minus + "25" + gap5 +
           "D = (" + minus + "3)&#178; - 4 * 2 * (" + minus + "5)",
       "−25x² − 100x + 52 = 0\na = −25   D = (−3)² − 4 * 2 * (−5)\n"},
      {"annotation gap and its operation",
       "x<sup>2</sup> + 1 = 0" + gap5 + "| " + minus + "1<br>x = 0" + gap3 + "or" + gap3 + "2x = 0",
       "x² + 1 = 0   | − 1\nx = 0   or   2x = 0\n"},
      {"simple fractions need no parentheses",
       "x = " + minus + frac("2", "2") + " = " + frac(std::string(1, '2').append(root("38")), "5") +
           " = " + frac(root("6"), "3") + " " + frac("NaN", "NaN"),
       "x = −2/2 = 2√38/5 = √6/3 NaN/NaN\n"},
      {"compound numerators and denominators in parentheses",
       x_sub("1,2") + " = " + frac("5 &#177; " + root("1"), "2 * 1") + " = " +
           frac(minus + "2 &#177; 4 <b>i</b>", "2") + " = " + frac("100", "(" + minus + "50)") +
           " = " + frac("-b", "2 * (" + minus + "25)"),
       "x₁,₂ = (5 ± √1)/(2 * 1) = (−2 ± 4 i)/2 = 100/(−50) = −b/(2 * (−25))\n"},
      {"a minus or plus-minus sign between its parts makes a term compound, without blanks too",
       frac("2&#8209;3", "4") + " " + frac("1&#177;" + root("5"), "2") + " " +
           frac("1", "&#8209;3") + " " + frac("&#8209;3", "4"),
       "(2−3)/4 (1±√5)/2 1/(−3) −3/4\n"},
      {"an exponent form with a plus is a compound, one with a minus is not",
       "x = " + frac("1.5e+22", "4e-7") + " = " + frac("4e-7", "3e+21"),
       "x = (1.5e+22)/4e-7 = 4e-7/(3e+21)\n"},
      {"roots over compound radicands",
       root("2*2*2") + " " + root("D") + " " + root("-D") + " " +
           "<div class=\"sqrtsign2\">√</div><div class=\"sqrt\">" + frac("2", "3") + "</div> " +
           frac(root("2*3"), "3"),
       "√(2*2*2) √D √(−D) √(2/3) √(2*3)/3\n"},
      {"a whole part alone keeps the blank after it, not two",
       "x&#178; + " + whole("2") + " x + " + whole("1") + " = 0", "x² + 2 x + 1 = 0\n"},
      {"mixed numbers",
       x_sub("1") + " = " + minus + frac("3", "2") + " = " + minus + whole("1") + frac("1", "2") +
           gap3 + "(" + x_sub("1") + " = -1.5)",
       "x₁ = −3/2 = −1 1/2   (x₁ = −1.5)\n"},
      {"signed terms inside parentheses",
       "(" + minus + "5) and ( " + minus + frac("3", "4") + ") x", "(−5) and (−3/4) x\n"},
      {"relations and imaginary unit",
       "D &#60; 0 =&#62; " + x_sub("1,2") + " = " + frac("-b &#177; i * " + root("-D"), "2 * a") +
           "<br>" + x_sub("1") + " = " + minus + "1 - 2<b>i</b>",
       "D < 0 => x₁,₂ = (−b ± i * √(−D))/(2 * a)\nx₁ = −1 − 2i\n"},
      {"empty lines are dropped", "<br><br>a<br>   <br>" + gap5 + "<br>b<br><br>", "a\nb\n"},
      {"the linear solution's plain blanks stay",
       "x = " + minus + frac("2", "3") + "   (x = -0.6666667)", "x = −2/3   (x = −0.6666667)\n"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(render_text(r.body, false), r.text);
  }
}

TEST(PlainText, ColoursMarkSolutionMessagesAndHeading) {
  EXPECT_EQ(render_text(body("x<sup>2</sup> = 0", "x = 0<br>y", "x = 0<br>"), true),
            "x² = 0\n"
            "  \x1b[1;32mx = 0\x1b[0m\n"
            "  \x1b[1;32my\x1b[0m\n"
            "\x1b[36mSolution:\x1b[0m\n"
            "  x = 0\n");
  EXPECT_EQ(render_text("<p><font color='#E51B16'>Incorrect coefficients!</font></p>", true),
            "\x1b[31mIncorrect coefficients!\x1b[0m\n");
  EXPECT_EQ(render_text(body("5 = 0", "<font color='#E51B16'>No solutions!</font>",
                             "5 = 0<br><font color='#E51B16'>No solutions!</font>"),
                        true),
            "5 = 0\n"
            "  \x1b[1;31mNo solutions!\x1b[0m\n"
            "\x1b[36mSolution:\x1b[0m\n"
            "  5 = 0\n"
            "  \x1b[31mNo solutions!\x1b[0m\n");
}

TEST(PlainText, AWholePageReadsAsItsBody) {
  // The head's title and style sheet are no part of what the page shows.
  const std::string b = body("x<sup>2</sup> = 0", "x = 0", "x<sup>2</sup> = 0<br>x = 0<br>");
  EXPECT_EQ(render_text(result_page(make_page_frame(desktop_font_size), b), false),
            render_text(b, false));
}

TEST(PlainText, SurvivesMalformedMarkup) {
  const std::vector<row> rows = {
      {"stray angle brackets and ampersands", "a < b && c <> d > e &#; &unknown; &#x41;",
       "a < b && c <> d > e &#; &unknown; A\n"},
      {"unclosed tags", "<div class=\"fraction\"><div class=\"numerator\">1", "1\n"},
      {"a tag that never ends", "x<div class=\"font1\"", "x<div class=\"font1\"\n"},
      {"end tags without their start", "</div></sub>x</font>", "x\n"},
      {"code points out of range", "&#0;&#55296;&#x110000;", "\uFFFD\uFFFD\uFFFD\n"},
      {"an overlong entity stays text", "&#99999999999999999999;", "&#99999999999999999999;\n"},
      {"control bytes and tabs", "a\x01\tb\nc", "a b\nc\n"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(render_text(r.body, false), r.text);
  }

  std::string deep;
  for (int i = 0; i < 20000; ++i) deep += "<div class=\"fraction\"><div class=\"numerator\">";
  deep += "1";
  EXPECT_EQ(render_text(deep, false).find('<'), std::string::npos);
}

// Printed as it is read, every real body and every prefix of one (constructs broken off
// anywhere) gives the text of its pieces.
TEST(PlainText, APagePrintedAsItIsReadGivesTheTextOfItsPieces) {
  check_real_prefixes(
      [](const std::string& prefix, std::size_t n) { render_text(prefix, n % 2 == 1); });
}

// Random pages, printed as they are read, with numbers taken into the text around them, each
// give the text of their pieces, read with every number a piece of its own.
TEST(PlainText, RandomPagesPrintedAsTheyAreReadGiveTheTextOfTheirPieces) {
  check_random_pages([](const std::string& page, int n) { render_text(page, n % 2 == 1); });
}

// Fractions, scripts and roots of numbers where the nesting runs out, among elements left out past
// it or inside a hidden element, read as their pieces do: a fraction at the deepest level is no
// fraction (not "1/2"), nor is one whose numerator opened past it.
TEST(PlainText, ConstructsOfNumbersAtTheEdgesReadAsTheirPieces) {
  const std::vector<std::string> constructs = {
      frac("1", "2"),
      x_sub("3"),
      x_sub("1,2"),
      "<sup>4</sup>",
      "x&#178;",
      root("10"),
      whole("7") + frac("8", "9"),
      frac("1" + root("12"), "13"),
      frac(root("5"), "2"),
  };
  const std::vector<std::string> edges = {
      "",
      // Subscripts up to the deepest level, a division left out inside them and the subscripts
      // closed: the division left out still counts, and ends what opens next.
      "<sub><sub><div></sub></sub>",
      "<svg>",
  };
  for (int depth = 26; depth <= 34; ++depth) {
    std::string divs;
    for (int k = 0; k < depth; ++k) divs += "<div>";
    for (const std::string& edge : edges) {
      for (const std::string& construct : constructs) {
        const std::string page = divs + edge + "= " + construct + " " + construct + "<br>x";
        SCOPED_TRACE(page);
        render_text(page, false);
      }
    }
  }
}

// The solution block read on its own, the page read only as far as the block's end, is that of
// read_solution, linked alike: each construct reaches as far, and one that closes past the
// block's end reaches past it in both.
void expect_block_as_read(const std::string& page) {
  std::vector<piece> pieces;
  read_solution(page, pieces);
  std::size_t begin = 0;
  while (begin < pieces.size() &&
         !(pieces[begin].kind == piece_kind::section &&
           pieces[begin].count == static_cast<std::uint16_t>(page_section::roots))) {
    ++begin;
  }
  std::size_t end = begin < pieces.size() ? begin + 1 : begin;
  while (end < pieces.size() && pieces[end].kind != piece_kind::section) ++end;

  std::vector<piece> block;
  read_solution_block(page, block);
  ASSERT_EQ(block.size(), end - begin) << page;
  for (std::size_t i = 0; i < block.size(); ++i) {
    const piece& read = pieces[begin + i];
    const piece& kept = block[i];
    EXPECT_EQ(kept.kind, read.kind) << page << " at " << i;
    EXPECT_EQ(kept.text, read.text) << page << " at " << i;
    EXPECT_EQ(kept.sign, read.sign) << page << " at " << i;
    const bool past_end = i + read.partner >= block.size();
    if (past_end) {
      EXPECT_GE(i + kept.partner, block.size()) << page << " at " << i;
    } else {
      EXPECT_EQ(kept.partner, read.partner) << page << " at " << i;
    }
  }
}

TEST(PlainLines, TheSolutionBlockReadOnItsOwnIsTheOneReadWithThePage) {
  const std::string br = "<br>";
  const std::string roots = "<div class=\"font2\">x = 0<br><div class=\"font1\">";
  for (const std::string& page : {
           roots + x_sub("1") + " = " + frac(whole("1") + frac("1", "2"), root("2")) +
               "&nbsp;&nbsp;(x = 0.5)</div><br>Solution:<br><div class=\"font2\">x = 0",
           // A message around the whole block, and one that the text breaks off.
           "<font color='#E51B16'>" + roots + "x = 1</div>" + br + "</font>x",
           roots + "<font color='#E51B16'>x = " + frac("1", "2"),
           // A message that the next section starts inside.
           roots + "<font color='#E51B16'>x = 1<div class=\"extras\">y</div></font></div>",
           // Numbers in the exponent form, and digits the reader leaves apart from a number
           // before them.
           roots + "x = 4e-7 &#8209; 2.5e+3x + 1.e5 + 3e + 7.x<br>y = 1.5e-",
           // Constructs broken off inside the block, and no block at all.
           roots + "x = " + frac("1", root("2")),
           std::string("x = 1"),
       }) {
    expect_block_as_read(page);
  }
  check_real_prefixes([](const std::string& prefix, std::size_t) { expect_block_as_read(prefix); });
}

}  // namespace
}  // namespace zetra
