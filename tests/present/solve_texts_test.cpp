#include "present/solve_texts.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "arith/fraction.hpp"
#include "expected_markup.hpp"
#include "present/markup.hpp"
#include "present/result_page.hpp"
#include "present/terms.hpp"
#include "present/text_clean.hpp"

namespace zetra {
namespace {

using test::FRAC;

class PrintDetails2 : public ::testing::Test {
 protected:
  solve_texts t;
};

TEST_F(PrintDetails2, CollapsesWhiteSpaceAndConvertsMarkup) {
  t.print_details2(" \t x^2   =  \n 0 ", false);
  t.print_details2("x = 3/4", false);
  EXPECT_EQ(t.mg_result, "x<sup>2</sup> = 0<br>x = " + FRAC("3", "4") + "<br>");
  EXPECT_EQ(t.m_equation1, "");
}

TEST_F(PrintDetails2, EquationLineCompletesBareRelationAndSetsEquations) {
  t.print_details2("x ^ 2 + 3 =", true);
  EXPECT_EQ(t.mg_result, "x<sup>2</sup> + 3 = 0<br>");
  EXPECT_EQ(t.m_equation1, "x<sup>2</sup> + 3 = 0");
  EXPECT_EQ(t.m_equation2, "x<sup>2</sup> + 3 = 0");

  t.print_details2("= 5", true);
  t.print_details2("=", true);
  t.print_details2("x \u2264", true);
  t.print_details2("\u2260 x", true);
  EXPECT_EQ(t.mg_result, "x<sup>2</sup> + 3 = 0<br>0 = 5<br>0 = 0<br>x \u2264 0<br>0 \u2260 x<br>");
  EXPECT_EQ(t.m_equation1, "0 \u2260 x");
}

TEST_F(PrintDetails2, RelationOnlyCompletedOnEquationLines) {
  t.print_details2("x =", false);
  EXPECT_EQ(t.mg_result, "x =<br>");
}

TEST_F(PrintDetails2, RepeatedChunkIsDropped) {
  t.print_details2("x = 1", true);
  t.print_details2("x  =  1 ", true);
  t.print_details2("x = 1", false);
  EXPECT_EQ(t.mg_result, "x = 1<br>");
  t.print_details2("x = 2", false);
  t.print_details2("x = 1", false);
  EXPECT_EQ(t.mg_result, "x = 1<br>x = 2<br>x = 1<br>");
  EXPECT_EQ(t.m_result_new(), "x = 1");
  EXPECT_EQ(t.m_result_old(), "x = 2");
}

TEST_F(PrintDetails2, EmptyChunkAndLineBreakLeaveEverythingAsItWas) {
  t.print_details2("x = 1", false);
  t.print_details2("", true);
  t.print_details2("<br>", true);
  EXPECT_EQ(t.mg_result, "x = 1<br>");
  EXPECT_EQ(t.m_result_new(), "x = 1");
  EXPECT_EQ(t.m_result_old(), "");
  EXPECT_EQ(t.m_equation1, "");
  // Only the chunk as given is looked at: white space that the clean-up empties is an empty line,
  // and so is a line break between blanks.
  t.print_details2(" \t ", false);
  t.print_details2(" <br> ", false);
  EXPECT_EQ(t.mg_result, "x = 1<br><br><br><br>");
  EXPECT_EQ(t.m_result_new(), "<br>");
  EXPECT_EQ(t.m_result_old(), "");
}

TEST_F(PrintDetails2, CleanChunksKeepTheLogAndItsMemoryAsTheCleanUpDoes) {
  // A chunk written clean takes the same way into the log, handed over or built in place at the
  // log's end as a step (a plain one, or one cleaned as any chunk): repeats dropped, empty
  // chunks and a bare line break ignored, the last two chunks remembered.
  const std::string_view chunks[] = {
      "x<sub>1</sub> = 3", "a = 1", "a = 1", "", "<br>", "b = 2", "a = 1", "a = 1"};
  solve_texts cleaned;
  solve_texts stepped;
  solve_texts raw_stepped;
  for (const std::string_view chunk : chunks) {
    SCOPED_TRACE(chunk);
    t.print_clean_details(chunk);
    stepped.begin_step() += chunk;
    stepped.print_clean_step();
    raw_stepped.begin_step() += chunk;
    raw_stepped.print_raw_step();
    cleaned.print_details2(chunk, false);
    for (const solve_texts* way : {&t, &stepped, &raw_stepped}) {
      EXPECT_EQ(way->mg_result, cleaned.mg_result);
      EXPECT_EQ(way->m_result_new(), cleaned.m_result_new());
      EXPECT_EQ(way->m_result_old(), cleaned.m_result_old());
    }
  }
  EXPECT_EQ(t.mg_result, "x<sub>1</sub> = 3<br>a = 1<br>b = 2<br>a = 1<br>");
}

TEST_F(PrintDetails2, StepInPlaceRepeatsTheLastChunkAndCleansARawStep) {
  // The log holds exactly its text, so that repeating the last chunk has to grow it while the
  // chunk is read from it.
  t.print_details2("x = 1", true);
  t.mg_result.shrink_to_fit();
  std::string& line = t.begin_step();
  line += "L(2) = 2<br>";
  t.repeat_last_chunk();
  line += " | * 2";
  t.print_clean_step();
  EXPECT_EQ(t.mg_result, "x = 1<br>L(2) = 2<br>x = 1 | * 2<br>");
  EXPECT_EQ(t.m_result_new(), "L(2) = 2<br>x = 1 | * 2");
  EXPECT_EQ(t.m_result_old(), "x = 1");

  // A raw step is cleaned where it stands: only the cleaned text stays.
  t.begin_step() += "  y  =\t2 ";
  t.print_raw_step();
  EXPECT_EQ(t.mg_result, "x = 1<br>L(2) = 2<br>x = 1 | * 2<br>y = 2<br>");
  EXPECT_EQ(t.m_result_new(), "y = 2");

  // A step that continues the last line (its line break taken back) starts where that line ends.
  t.join_previous_line();
  t.begin_step() += "&nbsp;(note)";
  t.print_clean_step();
  EXPECT_EQ(t.mg_result, "x = 1<br>L(2) = 2<br>x = 1 | * 2<br>y = 2&nbsp;(note)<br>");
  EXPECT_EQ(t.m_result_old(), "y = 2");

  // A log replaced whole remembers no chunk: the same chunk again is kept.
  t.replace_log("m<br>");
  EXPECT_EQ(t.m_result_new(), "");
  t.print_details2("&nbsp;(note)", false);
  EXPECT_EQ(t.mg_result, "m<br>&nbsp;(note)<br>");
}

// A chunk whose white space the clean-up leaves as it is gets the markup conversion alone: the
// entered equation is taken from the log on that promise.
TEST(LeavesSpaceAsItIs, PromisesTheMarkupConversionAlone) {
  struct row {
    const char* chunk;
    bool kept;
  };
  const std::vector<row> rows = {
      {"2x<sup>2</sup> + 3x = 0", true},
      {"x^2 - 1 = 0", true},
      {"a^ b", true},
      {"a ^b", true},
      {" a = 0", false},
      {"a = 0 ", false},
      {"a  = 0", false},
      {"a\t= 0", false},
      {"a =\n0", false},
      {"a ^ 2 = 0", false},
      {"x ^ ^ 2", false},
      {"", false},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.chunk);
    EXPECT_EQ(solve_texts::leaves_space_as_it_is(r.chunk), r.kept);
    if (!r.kept) continue;
    solve_texts t;
    t.print_details2(r.chunk, false);
    EXPECT_EQ(t.m_result_new(), update_string_format(r.chunk));
  }
}

TEST_F(PrintDetails2, JoinPreviousLineContinuesTheLastLine) {
  t.print_details2("a = 1", false);
  t.join_previous_line();
  t.print_details2("&nbsp;(note)", false);
  EXPECT_EQ(t.mg_result, "a = 1&nbsp;(note)<br>");
  t.clear();
  t.join_previous_line();
  EXPECT_EQ(t.mg_result, "");
}

TEST(PrepareResults, BodyOfXSquaredEqualsZero) {
  // x^2 = 0 in fraction mode, form 3: a's cells empty, c's whole part "0".
  solve_texts t;
  const fraction a{1, 1};
  const fraction zero{0, 1};
  show_original(t.m_original_txt, a, zero, zero, 3, {{{"", "", ""}, {"0", "", ""}, {"", "", ""}}});
  t.print_details2(equation_text(a, zero, zero), false);
  t.m_original_txt = update_string_format(t.m_original_txt);
  t.m_solution = "x = 0";
  t.print_details2(t.m_solution, false);
  t.prepare_results("<font color='#00688B'>Solution:</font>");

  EXPECT_EQ(t.mg_result,
            "<div class=\"font2\">x<sup>2</sup> = 0<br>"
            "<div class=\"font1\">x = 0</div><br>"
            "<font color='#00688B'>Solution:</font><br>"
            "<div class=\"font2\">x<sup>2</sup> = 0<br>x = 0<br>");
}

TEST(PrepareResults, CleansTheLogAndSkipsAnEmptyEquation) {
  solve_texts t;
  t.mg_result = "  a<br>  b<br>\n";
  t.m_solution = "s<br> t";
  t.prepare_results("H");
  EXPECT_EQ(t.mg_result,
            "<div class=\"font2\"><div class=\"font1\">s<br>t</div><br>H<br>"
            "<div class=\"font2\">a<br>b<br>");
}

TEST(PrepareResults, BodyThroughThePageGivesTheSamePage) {
  // A body read only through the page's clean-up keeps the white space after its line breaks;
  // the page's clean-up drops it, also where it meets a bare relation sign, a line feed or a
  // line break in capitals. Logs of every mix of those bytes give the same page either way.
  const std::string_view bytes[] = {"<br>", "<BR>", "<bR>", "<", ">", " ", "\t", "\n", "x", "<b>"};
  std::uint32_t state = 12345;
  for (int n = 0; n < 20000; ++n) {
    std::string log;
    state = state * 1664525 + 1013904223;
    for (std::uint32_t i = 0, size = state >> 28; i < size; ++i) {
      state = state * 1664525 + 1013904223;
      log += bytes[(state >> 16) % std::size(bytes)];
    }
    solve_texts cleaned;
    solve_texts through_page;
    through_page.body_through_page = true;
    for (solve_texts* t : {&cleaned, &through_page}) {
      t->mg_result = log;
      t->m_original_txt = "e<br> ";
      t->m_solution = "s<br> t";
      t->prepare_results("H");
    }
    std::string expected;
    std::string page;
    append_page_body(expected, cleaned.mg_result);
    append_page_body(page, through_page.mg_result);
    ASSERT_EQ(page, expected) << log;
  }
}

TEST(PrepareResults, PartKnownToStayGivesTheSamePage) {
  // Logs of lines written clean, lines read through print_details2 (some with bare signs, line
  // feeds or capitals the page changes), joined lines and lines written to the log directly: the
  // body with what follows it cleaned up without looking at the part known to start no change is
  // the body cleaned up whole.
  // "x <b" and "r> y" are clean lines that make a line break with white space after it when
  // joined.
  const std::string_view clean[] = {"x = 1", "<b>i</b> + 2", "x <b", "r> y", "D = 0"};
  const std::string_view pieces[] = {"<br>", "<BR>", "<", ">", " ", "\n", "x", "<b>", "1/2"};
  std::uint32_t state = 4321;
  const auto next = [&state](std::uint32_t n) {
    state = state * 1664525 + 1013904223;
    return (state >> 16) % n;
  };
  std::size_t known = 0;
  for (int n = 0; n < 3000; ++n) {
    solve_texts t;
    t.body_through_page = true;
    for (std::uint32_t line = 0, lines = next(8); line < lines; ++line) {
      switch (next(5)) {
        case 0:
        case 1:
          t.print_clean_details(clean[next(std::size(clean))]);
          break;
        case 2: {
          std::string chunk;
          for (std::uint32_t i = 0, size = 1 + next(5); i < size; ++i)
            chunk += pieces[next(std::size(pieces))];
          t.print_details2(chunk, false);
          break;
        }
        case 3:
          t.join_previous_line();
          break;
        default:
          if (next(4) == 0) t.mg_result += clean[next(std::size(clean))];
          // Text appended as it stands, clean or not, as the linear case's lines are.
          if (next(3) == 0) {
            std::string text;
            for (std::uint32_t i = 0, size = 1 + next(4); i < size; ++i)
              text +=
                  next(2) == 0 ? clean[next(std::size(clean))] : pieces[next(std::size(pieces))];
            t.append_as_it_stands(text, false);
          }
          break;
      }
    }
    t.m_original_txt = next(2) != 0 ? std::string(clean[0]) : "1 < 2";
    t.m_solution = next(2) != 0 ? std::string(clean[4]) : "x > 1";
    t.prepare_results(next(2) != 0 ? "H" : " < H");
    // What follows the body (the section) may change the end of the part.
    const std::string_view tails[] = {"", " x", "\n", "> y"};
    t.mg_result += tails[next(std::size(tails))];
    std::string whole;
    std::string skipped;
    append_page_body(whole, t.mg_result);
    append_page_body(skipped, t.mg_result, t.page_clean);
    ASSERT_EQ(skipped, whole) << t.mg_result;
    known += t.page_clean.end - t.page_clean.begin;
  }
  EXPECT_GT(known, 0u);
}

TEST(PrepareResults, TextAppendedAsItStandsIsKnownCleanWhenThePageKeepsIt) {
  // The linear case's lines, appended as they stand after the log's lines: text that the page's
  // clean-up keeps is in the part known to stay, up to the body's end; text it changes is not,
  // and the page is the same either way.
  struct row {
    const char* text;
    bool written_clean;
    bool known;
  };
  const row rows[] = {
      {"x = 2<br>x = 1", true, true},
      {"x = 2<br>x = 1", false, true},  // looked at, and found clean
      {"2x = 3<br>x = 3/2   (x = 1.5)", true, true},
      {"x = 1 <br> y", false, false},  // the blank after the line break goes
      {"1 < 2", false, false},         // a bare "<" is written as an entity
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.text);
    solve_texts t;
    t.body_through_page = true;
    t.print_clean_details("x = 1");
    t.append_as_it_stands(r.text, r.written_clean);
    t.m_original_txt = "x = 1";
    t.m_solution = "x = 1";
    t.prepare_results("H");
    EXPECT_EQ(t.page_clean.end == t.mg_result.size(), r.known);
    std::string whole;
    std::string skipped;
    append_page_body(whole, t.mg_result);
    append_page_body(skipped, t.mg_result, t.page_clean);
    EXPECT_EQ(skipped, whole);
  }
}

TEST(PrepareResults, LogOfChunksWrittenCleanGetsTheCleanUpOfAnyLog) {
  // prepare_results passes over the chunks written clean at the start of the log; every mix of
  // those, joined lines (also where a line break forms across two chunks), cleaned chunks and
  // text appended to the log directly must give the clean-up of the whole log.
  const std::string_view clean[] = {"a = 1", "x<br>y", "&nbsp;| : 2", "<b",
                                    "r> 1",  "<br",    "br> 1",       "b"};
  const std::string_view raw[] = {"p<br>  q", " r "};
  std::uint32_t state = 777;
  const auto next = [&state](std::uint32_t n) {
    state = state * 1664525 + 1013904223;
    return (state >> 16) % n;
  };
  for (int n = 0; n < 5000; ++n) {
    solve_texts t;
    for (std::uint32_t i = 0, size = next(9); i < size; ++i) {
      switch (next(8)) {
        case 0:
          t.join_previous_line();
          break;
        case 1:
          t.print_details2(raw[next(std::size(raw))], false);
          break;
        case 2:
          t.mg_result += next(2) == 0 ? " <br> z" : "<br>\t";
          break;
        default:
          t.print_clean_details(clean[next(std::size(clean))]);
      }
    }
    const std::string log = t.mg_result;
    t.prepare_results("H");
    std::string expected =
        "<div class=\"font2\"><div class=\"font1\"></div><br>H<br><div class=\"font2\">";
    append_without_space_after_br(expected, trim_space(log));
    ASSERT_EQ(t.mg_result, expected) << log;
  }
}

TEST(PrepareResults, HeadTextsFoundInTheLogGetTheCleanUpOfTheWholeBody) {
  // The entered equation and the solution are mostly the log's first and last lines, whose
  // clean-up is then known; either may also be another text, or hold a line break with white
  // space after it, and so may the heading. Both bodies must be the clean-up of the whole.
  const std::string_view lines[] = {"x = 1", "a<br>b", "x <b", "r> y", "&nbsp;| : 2"};
  const std::string_view others[] = {"", "s<br> t", "x = 1", " e", "u<br>"};
  const std::string_view headings[] = {"H", " H", "H<br> i", "<b>H</b>"};
  std::uint32_t state = 99;
  const auto next = [&state](std::uint32_t n) {
    state = state * 1664525 + 1013904223;
    return (state >> 16) % n;
  };
  for (int n = 0; n < 4000; ++n) {
    for (const bool through_page : {false, true}) {
      solve_texts t;
      t.body_through_page = through_page;
      std::string first;
      std::string last;
      for (std::uint32_t i = 0, size = 1 + next(5); i < size; ++i) {
        const std::string_view line = lines[next(std::size(lines))];
        if (next(6) == 0) {
          t.join_previous_line();
        } else if (next(8) == 0) {
          t.print_details2(std::string(line) + "<br>  z", false);
        }
        t.print_clean_details(line);
        if (first.empty()) first = line;
        last = line;
      }
      t.m_original_txt = next(2) == 0 ? first : std::string(others[next(std::size(others))]);
      t.m_solution = next(2) == 0 ? last : std::string(others[next(std::size(others))]);
      const std::string_view heading = headings[next(std::size(headings))];
      const std::string head = "<div class=\"font2\">" + t.m_original_txt +
                               (t.m_original_txt.empty() ? "" : "<br>") + "<div class=\"font1\">" +
                               t.m_solution + "</div><br>" + std::string(heading) +
                               "<br><div class=\"font2\">";
      const std::string whole = head + std::string(trim_space(t.mg_result));
      t.prepare_results(heading);
      std::string expected;
      std::string body;
      if (through_page) {
        append_page_body(expected, whole);
        append_page_body(body, t.mg_result, t.page_clean);
      } else {
        append_without_space_after_br(expected, whole);
        body = t.mg_result;
      }
      ASSERT_EQ(body, expected) << whole;
    }
  }
}

TEST(SolveTexts, CleanUpsDoNotDependOnWhereTheTextLies) {
  // The white-space clean-ups read the text in blocks; every place must be found wherever it
  // falls.
  for (std::size_t shift = 0; shift < 40; ++shift) {
    SCOPED_TRACE(shift);
    const std::string pad(shift + 1, 'p');
    solve_texts t;
    t.print_details2(pad + "  x \t=  1 y\n\n" + pad + " z", false);
    EXPECT_EQ(t.mg_result, pad + " x = 1 y " + pad + " z<br>");

    t.clear();
    t.mg_result = pad + "a<br>  b<br>\t<br>c <br>" + pad;
    t.prepare_results("H");
    EXPECT_EQ(t.mg_result,
              "<div class=\"font2\"><div class=\"font1\"></div><br>H<br>"
              "<div class=\"font2\">" +
                  pad + "a<br>b<br><br>c <br>" + pad);
  }
}

TEST(SolveTexts, ClearEmptiesEverything) {
  solve_texts t;
  t.print_details2("x =", true);
  t.m_original_txt = "o";
  t.m_solution = "s";
  t.clear();
  EXPECT_EQ(t.mg_result + t.m_original_txt + t.m_solution + t.m_equation1 + t.m_equation2 +
                std::string(t.m_result_new()) + std::string(t.m_result_old()),
            "");
  // With the memory cleared, the same chunk is appended again.
  t.print_details2("x =", true);
  EXPECT_EQ(t.mg_result, "x = 0<br>");
}

}  // namespace
}  // namespace zetra
