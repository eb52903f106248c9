/*
 * Holds the white-space cleaners to literal expected texts. Each table row or shifted text goes
 * through several forms of the same operation, so the returning form, the in-place form and the
 * check for "nothing to do" cannot drift apart unnoticed. The appending forms start from an output
 * that already holds text, which must survive in front of what they add.
 */
#include "present/text_clean.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "present/space_scan.hpp"

namespace zetra {
namespace {

TEST(TrimSpace, DropsWhiteSpaceAtBothEndsOnly) {
  EXPECT_EQ(trim_space(" \t\n a \r b \f\v"), "a \r b");
  EXPECT_EQ(trim_space(" \n "), "");
  EXPECT_EQ(trim_space(""), "");
}

TEST(CollapseSpace, EveryRunBecomesOneBlank) {
  struct row {
    const char* name;
    std::string input;
    std::string expected;
  };
  const std::vector<row> rows = {
      {"single blanks stay", "a b c", "a b c"},
      {"run of blanks", "a   b", "a b"},
      {"lone tab", "a\tb", "a b"},
      {"blank then tab", "a \tb", "a b"},
      {"every kind of white space", "a\r\n\f\v b", "a b"},
      {"single blank at either end stays", " a ", " a "},
      {"run at either end", "\n\na\t ", " a "},
      {"only white space", " \t ", " "},
      // Control characters sort below the blank like white space, but are none.
      {"control characters stay",
       "a\x01 \x02"
       "b \x1f",
       "a\x01 \x02"
       "b \x1f"},
      {"blank before a control character stays", "a \x01", "a \x01"},
      {"empty", "", ""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(collapse_space(r.input), r.expected);
    // The expected answer is derived from the row: true exactly when collapsing changes nothing.
    // "a b c" gives true, while "a\tb" gives false although its length stays the same.
    EXPECT_EQ(collapse_keeps(r.input), r.expected == r.input);
    std::string in_place = r.input;
    collapse_space_in_place(in_place);
    EXPECT_EQ(in_place, r.expected);
  }
}

TEST(CollapseSpace, DoesNotDependOnWhereTheRunLies) {
  // The scan reads the text in blocks of sixteen and sixty-four bytes; a run must be found
  // wherever it falls, also in a text that has a single blank everywhere else.
  for (std::size_t shift = 0; shift < 150; ++shift) {
    SCOPED_TRACE(shift);
    const std::string pad(shift, 'p');
    const std::string tail(150 - shift, 'q');
    // The text is 152 bytes long at every shift. At shift 15 the blank is byte 15 and the tab byte
    // 16, so the run straddles a block boundary.
    EXPECT_EQ(collapse_space(pad + " \t" + tail), pad + " " + tail);
    std::string in_place = pad + "\n" + tail;
    collapse_space_in_place(in_place);
    EXPECT_EQ(in_place, pad + " " + tail);
    in_place = pad + " " + tail;
    collapse_space_in_place(in_place);
    EXPECT_EQ(in_place, pad + " " + tail);
  }
}

TEST(AppendCollapsedSpace, AppendsAndReportsTheMarkedBytes) {
  std::string out = "head ";
  const std::string text = "a  ^ b\t^^  c^";
  std::vector<std::size_t> carets;
  append_collapsed_space(
      out, text, [](const auto& w) { return byte_scan::eq(w.at(0), '^'); },
      [&](std::size_t i) {
        if (text[i] == '^') carets.push_back(i);
      });
  EXPECT_EQ(out, "head a ^ b ^^ c^");
  // The positions count in the input, not in the output: the first caret is byte 3 of `text` but
  // lands at byte 7 of `out`.
  EXPECT_EQ(carets, (std::vector<std::size_t>{3, 7, 8, 12}));

  out = "head ";
  append_collapsed_space(out, text);
  EXPECT_EQ(out, "head a ^ b ^^ c^");
}

TEST(AppendWithoutSpaceAfterBr, DropsTheWhiteSpaceAfterEveryLowerCaseBreak) {
  struct row {
    const char* name;
    std::string input;
    std::string expected;
  };
  const std::vector<row> rows = {
      {"blanks and line feeds", "a<br> \n b<br>\tc", "a<br>b<br>c"},
      {"white space before stays", "a <br>b", "a <br>b"},
      {"other letter case stays", "a<BR> b<bR> c", "a<BR> b<bR> c"},
      {"other tags stay", "<hr> a<b> b", "<hr> a<b> b"},
      {"break at the end", "a<br>  ", "a<br>"},
      {"control character after a break stays", "a<br>\x01", "a<br>\x01"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    // The prefix shows that the function appends and leaves earlier output alone.
    std::string out = "> ";
    append_without_space_after_br(out, r.input);
    EXPECT_EQ(out, "> " + r.expected);
  }
}

}  // namespace
}  // namespace zetra
