#include "present/latex_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expected_markup.hpp"
#include "present/solution_reader.hpp"
#include "random_pages.hpp"
#include "real_bodies.hpp"

namespace zetra {
namespace {

std::string latex_of(const std::string& body) {
  std::vector<piece> pieces;
  read_solution(body, pieces);
  std::string out;
  append_latex(pieces, out);
  // The page printed as it is read gives the same text.
  std::string direct;
  append_page_latex(body, direct);
  EXPECT_EQ(direct, out);
  return out;
}

std::string inline_latex(const std::string& text) {
  std::vector<piece> pieces;
  read_solution(text, pieces);
  std::string out;
  append_latex_inline(pieces, 0, pieces.size(), out);
  return out;
}

const std::string frac_2_3 =
    "<div class=\"fraction\"><div class=\"numerator\">2</div><div class=\"divider\">/</div>"
    "<div class=\"denominator\">3</div></div>";

TEST(Latex, WritesTheMarkupAsMath) {
  struct row {
    const char* name;
    std::string text;
    std::string latex;
  };
  const std::vector<row> rows = {
      {"fraction, root, plus-minus, imaginary unit",
       "x<sub>1,2</sub> = &#8209; 1 &#177; <div class=\"sqrtsign\">√</div><div "
       "class=\"sqrt\">5</div>"
       " <b>i</b> = " +
           frac_2_3,
       "x_{1,2} = -1 \\pm \\sqrt{5} i = \\frac{2}{3}"},
      {"a mixed number is its whole part before the fraction",
       "<div class=\"wholenumber\">1<span class=\"divider\">_</span></div>" + frac_2_3,
       "1\\frac{2}{3}"},
      {"products, the implication and relations", "D &#62; 0 =&#62; 4 * a * c &#60; b",
       "D > 0 \\Rightarrow 4 \\cdot a \\cdot c < b"},
      {"words go into \\text, single letters stay variables", "LCM(2,3) = 6",
       "\\text{LCM}(2,3) = 6"},
      {"a subtraction keeps its blank, a sign loses it", "4 - 20 = -16", "4 - 20 = -16"},
      {"the exponent form of a number", "x = 4e-7", "x = 4\\cdot 10^{-7}"},
      {"exponent forms and plain numbers of every length",
       "1e5 12e5 1.5e+22 1234567e-7 12345678e-7 1234567.89012e-7 12345678901234567e-7 1234 "
       "12345678 1234567890123456 12345678901234567",
       "1\\cdot 10^{5} 12\\cdot 10^{5} 1.5\\cdot 10^{22} 1234567\\cdot 10^{-7} "
       "12345678\\cdot 10^{-7} 1234567.89012\\cdot 10^{-7} 12345678901234567\\cdot 10^{-7} "
       "1234 12345678 1234567890123456 12345678901234567"},
      {"a script after a script gets a base of its own", "x<sup>2</sup><sup>3</sup>",
       "x^{2}{}^{3}"},  // not x^{2}^{3}: a double superscript
      {"a script's number inside a message is text too", "<font color='#00688B'>x&#178;</font>",
       "\\text{x}^{\\text{2}}"},
      {"messages are text, their characters escaped", "<font color='#E51B16'>50% & $_{#}</font>",
       "\\text{50\\% \\& \\$\\_\\{\\#\\}}"},
      {"text mode's commands for the characters it has no escape for",
       "<font color='#E51B16'>a\\b~c^d &#92;&#126;&#94;</font> &#92; &#126;",
       "\\text{a\\textbackslash{}b\\textasciitilde{}c\\textasciicircum{}d "
       "\\textbackslash{}\\textasciitilde{}\\textasciicircum{}} \\text{\\textbackslash{}} "
       "\\text{\\textasciitilde{}}"},
      {"fixed blanks", "a&nbsp;&nbsp;&nbsp;b&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;| * 2",
       "a\\quad b\\qquad \\mid \\cdot 2"},
      {"blanks: none at the start, none doubled, none after a sign or an opened group",
       " a  b - <sup> 2</sup> =  -  c", "a b - ^{2} = -c"},
      {"an operator between blanks, a piece of its own: a blank before it only where one "
       "may go",
       "1 \\ 2<sup> = 3</sup> &#177; + 4", "1 \\backslash 2^{= 3} \\pm + 4"},
      {"the implication arrow at the start; \"=\" and \">\" apart are two relations",
       "=&#62; a = &#62; b", "\\Rightarrow a = > b"},
      {"words of other scripts, symbols and quotes",
       "\xc3\xa9t\xc3\xa9 ~ a^b \\ 'c' \"d\" `e` #$%&amp;_{}@",
       "\\text{\xc3\xa9t\xc3\xa9} \\sim a\\wedge b \\backslash \\text{'}c\\text{'} "
       "\\text{\"}d\\text{\"} \\text{`}e\\text{`} \\#\\$\\%\\&\\_\\{\\}@"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(inline_latex(r.text), r.latex);
  }
}

TEST(Latex, OneAlignEnvironmentPerPartOfThePage) {
  const std::string body =
      "<div class=\"font2\">x<sup>2</sup> = 0<br><div class=\"font1\">x = 0</div><br>"
      "<font color='#00688B'>Solution:</font><br><div class=\"font2\">x<sup>2</sup> = 0<br>"
      "x = 0<br>";
  EXPECT_EQ(latex_of(body),
            "\\begin{align*}\n&x^{2} = 0\n\\end{align*}\n"
            "\\begin{align*}\n&x = 0\n\\end{align*}\n"
            "\\begin{align*}\n&\\text{Solution:}\n\\end{align*}\n"
            "\\begin{align*}\n&x^{2} = 0\\\\\n&x = 0\n\\end{align*}\n");
  // The empty solution block of the overflow report has no environment.
  EXPECT_EQ(latex_of("<div class=\"font2\">a<br><div class=\"font1\"></div><br>"),
            "\\begin{align*}\n&a\n\\end{align*}\n");
  EXPECT_EQ(latex_of("<p><font color='#E51B16'>Incorrect coefficients!</font></p>"),
            "\\begin{align*}\n&\\text{Incorrect coefficients!}\n\\end{align*}\n");
}

// Each line is printed on its own: blanks at its ends are cut, and a relation at the start of a
// line does not reach back into the line before.
TEST(Latex, EachLineStandsAlone) {
  EXPECT_EQ(latex_of("a =<br>&#62; b<br> c <br> <br>- d"),
            "\\begin{align*}\n&a =\\\\\n&> b\\\\\n&c\\\\\n&-d\n\\end{align*}\n");
}

// A text far longer than the part of the buffer on the stack comes out whole, every symbol in it.
TEST(Latex, ALongTextComesOutWhole) {
  std::string text;
  std::string expected;
  for (int k = 0; k < 400; ++k) {
    text += "x * y | z ~ w ^ v 'q' ab ";
    expected += "x \\cdot y \\mid z \\sim w \\wedge v \\text{'}q\\text{'} \\text{ab} ";
  }
  EXPECT_EQ(inline_latex(text), expected);
  expected.pop_back();  // a line is trimmed
  EXPECT_EQ(latex_of(text), "\\begin{align*}\n&" + expected + "\n\\end{align*}\n");

  // A message of the longest commands of text mode, around the size of the part on the stack.
  for (std::size_t n = 220; n <= 245; ++n) {
    std::string message = "<font color='#E51B16'>";
    std::string message_latex = "\\text{";
    for (std::size_t k = 0; k < n; ++k) {
      message += '^';
      message_latex += "\\textasciicircum{}";
    }
    message += "</font>";
    message_latex += '}';
    SCOPED_TRACE(n);
    EXPECT_EQ(inline_latex(message), message_latex);
  }
}

// Fractions, scripts and roots of digits, which the reader may hand over whole, print as their
// pieces do wherever they stand: after a script and before one (x_{1}{}^{2}, not x_{1}^{2}), at
// the start of a group, inside a message (whose numbers are text), after fixed blanks, where the
// nesting runs out, among divisions left out past it and inside a hidden element.
TEST(Latex, ConstructsOfNumbersPrintAsTheirPieces) {
  const std::vector<std::string> constructs = {
      test::FRAC("1", "2"),
      "x<sub>3</sub>",
      "x<sub>1,2</sub>",
      "<sup>4</sup>",
      "x&#178;",
      test::ROOT("10"),
      test::WHOLE("7") + test::FRAC("8", "9"),
      test::FRAC("12", test::ROOT("5")),
      test::FRAC("13" + test::ROOT("5"), "2"),
      test::FRAC(test::ROOT("7"), "4"),
  };
  const std::vector<std::string> places = {
      "= @ @",
      "x<sub>1</sub>@<sup>n</sup>",
      "<sup>@</sup><sub>@</sub>",
      test::FRAC("@", "@"),
      "<font color='#E51B16'>a @</font>@",
      "a&nbsp;&nbsp;@&nbsp;@",
  };
  const std::vector<std::string> edges = {
      "",
      // Subscripts up to the deepest level, a division left out inside them and the subscripts
      // closed: the division left out still counts, and ends what opens next.
      "<sub><sub><div></sub></sub>",
      "<svg>",
  };
  const auto put_in = [](std::string place, const std::string& construct) {
    for (std::size_t at = place.find('@'); at != std::string::npos; at = place.find('@', at)) {
      place.replace(at, 1, construct);
      at += construct.size();
    }
    return place;
  };
  for (const std::string& construct : constructs) {
    for (const std::string& place : places) {
      const std::string page = put_in(place, construct) + "<br>x";
      SCOPED_TRACE(page);
      latex_of(page);
    }
    std::string divs;
    for (int depth = 1; depth <= 34; ++depth) {
      divs += "<div>";
      if (depth < 26) continue;
      for (const std::string& edge : edges) {
        const std::string page = divs + edge + "= " + construct + " " + construct + "<br>x";
        SCOPED_TRACE(page);
        latex_of(page);
      }
    }
  }
}

// Random pages, printed as they are read, with fractions, scripts and roots of digits taken
// whole, each give the LaTeX of their pieces.
TEST(Latex, RandomPagesPrintedAsTheyAreReadGiveTheLatexOfTheirPieces) {
  check_random_pages([](const std::string& page, int) { latex_of(page); });
}

// Printed as it is read, every real body and every prefix of one (constructs broken off
// anywhere) gives the LaTeX of its pieces.
TEST(Latex, APagePrintedAsItIsReadGivesTheLatexOfItsPieces) {
  check_real_prefixes([](const std::string& prefix, std::size_t) { latex_of(prefix); });
}

}  // namespace
}  // namespace zetra
