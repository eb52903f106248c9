#include "present/json_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "arith/numbers.hpp"
#include "present/solution_reader.hpp"
#include "present/solution_roots.hpp"
#include "real_bodies.hpp"

namespace zetra {
namespace {

// Every byte escaped on its own, the plain ones kept: what the printer's faster scan must give.
std::string escaped_byte_by_byte(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (b < 0x20 || b == 0x7F) {
      char code[8];
      std::snprintf(code, sizeof code, "\\u%04x", b);
      out += code;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

TEST(JsonString, EscapesEachByteThatNeedsItWhereverItStands) {
  // Plain runs of every length around the scan's steps of sixteen bytes, with each byte that
  // needs an escape at every position, and two of them near each other.
  const std::string specials = std::string("\"\\\n\x01\x1f\x7f", 6);
  for (std::size_t length = 0; length <= 40; ++length) {
    const std::string plain(length, 'a');
    std::string out;
    append_json_string(plain, out);
    EXPECT_EQ(out, "\"" + plain + "\"") << length;
    for (std::size_t at = 0; at < length; ++at) {
      for (const char special : specials) {
        std::string text = plain;
        text[at] = special;
        if (at + 3 < length) text[at + 3] = '"';
        out.clear();
        append_json_string(text, out);
        EXPECT_EQ(out, escaped_byte_by_byte(text)) << length << " " << at << " " << int{special};
      }
    }
  }
  // Bytes of other scripts pass as they are.
  std::string out;
  append_json_string("x\u2081 = \u22123/4 \u00b1 i\u221a31/4 and more", out);
  EXPECT_EQ(out, "\"x\u2081 = \u22123/4 \u00b1 i\u221a31/4 and more\"");
}

// The lines of the page go into their arrays copied as they are looked at: a line of every
// length around the copy's steps of sixteen bytes, with a byte to escape at every position,
// and one more after it, is escaped as byte by byte.
TEST(JsonObject, LinesAreEscapedWhereverTheirBytesNeedIt) {
  const std::string page_start =
      "<div class=\"font2\">x = 0<br><div class=\"font1\">x = 0</div><br>Solution:<br>"
      "<div class=\"font2\">";
  for (std::size_t length = 1; length <= 40; ++length) {
    for (std::size_t at = 0; at <= length; ++at) {
      for (const char special : {'"', '\\'}) {
        std::string line(length, 'a');
        if (at < length) line[at] = special;
        if (at + 5 < length) line[at + 5] = '\\';
        std::string markup;
        for (const char c : line) markup += c == '"' ? std::string("&quot;") : std::string(1, c);
        json_solve solve;
        const std::string page = page_start + markup + "<br>b";
        solve.page = page;
        std::string out;
        append_json(solve, out);
        const std::string steps = ",\"steps\":[" + escaped_byte_by_byte(line) + ",\"b\"]";
        EXPECT_NE(out.find(steps), std::string::npos) << line << "\n" << out;
      }
    }
  }
}

std::string equation_of(const json_solve& solve) {
  std::string out;
  append_json(solve, out);
  const std::size_t start = out.find("\"equation\":") + 11;
  return out.substr(start, out.find(",\"form\"") - start);
}

TEST(JsonObject, TheEquationIsTheEnteredTextWhereverThePageReadsIt) {
  const std::string after = "<br><div class=\"font1\">x = 0</div><br>Solution:<br>";
  struct row {
    std::string page;
    std::string entered;
    std::string equation;
  };
  const row rows[] = {
      // The page's first line is the entered text.
      {"<div class=\"font2\">x&#178; &#8209; 3x = 0" + after, "x&#178; &#8209; 3x = 0",
       "\"x² − 3x = 0\""},
      {"<div class=\"font2\">&nbsp;&quot;x&quot; = 0&nbsp;" + after,
       "&nbsp;&quot;x&quot; = 0&nbsp;", "\"\\\"x\\\" = 0\""},
      // Entered text with markup or a line break is read alone.
      {"<div class=\"font2\">x<br>y = 0" + after, "x<br>y = 0", "\"xy = 0\""},
      {"<div class=\"font2\">x\ny = 0" + after, "x\ny = 0", "\"xy = 0\""},
      {"<div class=\"font2\"><div class=\"fraction\"><div class=\"numerator\">1</div>"
       "<div class=\"denominator\">2</div></div>x = 0" +
           after,
       "<div class=\"fraction\"><div class=\"numerator\">1</div><div class=\"denominator\">2"
       "</div></div>x = 0",
       "\"1/2x = 0\""},
      // A page that does not start with it.
      {"<div class=\"font2\">y = 0" + after, "x = 0", "\"x = 0\""},
      {"x = 0" + after, "x = 0", "\"x = 0\""},
      {"<div class=\"font2\">x = 0", "x = 0", "\"x = 0\""},
      // Nothing visible, or nothing entered.
      {"<div class=\"font2\">&nbsp;" + after, "&nbsp;", "null"},
      {"<div class=\"font2\">" + after, "", "null"},
  };
  for (const row& r : rows) {
    json_solve solve;
    solve.page = r.page;
    solve.entered = r.entered;
    EXPECT_EQ(equation_of(solve), r.equation) << r.page;
  }
}

// The "name" and "text" of each root: the plain text of what stands before and after the "=",
// whether the pieces there are texts and numbers alone or hold more.
TEST(JsonObject, RootsNamesAndTextsAreTheirPlainTexts) {
  struct row {
    std::string line;  // a line of the solution block
    std::string name_and_text;
  };
  const row rows[] = {
      {"x = 0", "\"name\":\"x\",\"text\":\"0\""},
      {"x<sub>1</sub> = 12.5", "\"name\":\"x\u2081\",\"text\":\"12.5\""},
      {"y<sub>9</sub> = 4e-7", "\"name\":\"y\u2089\",\"text\":\"4e-7\""},
      {"x<sub>0</sub> =  1 ", "\"name\":\"x\u2080\",\"text\":\"1\""},
      // Digits around the index, an index of two digits or with a blank: no subscript digit
      // of one.
      {"x2<sub>1</sub> = 3", "\"name\":\"x2\u2081\",\"text\":\"3\""},
      {"x<sub>12</sub> = 3", "\"name\":\"x\u2081\u2082\",\"text\":\"3\""},
      {"x<sub> 1</sub> = 3", "\"name\":\"x\u2081\",\"text\":\"3\""},
      {"x<sub>1</sub>y = 3", "\"name\":\"x\u2081y\",\"text\":\"3\""},
      {"x<sub>a</sub> = 3", "\"name\":\"x_(a)\",\"text\":\"3\""},
      // Signs, fractions and blanks inside the value.
      {"x = &#8209; 5", "\"name\":\"x\",\"text\":\"\u22125\""},
      {"x = 1 &#8209; 2", "\"name\":\"x\",\"text\":\"1 \u2212 2\""},
      {"x = <div class=\"fraction\"><div class=\"numerator\">1</div><div "
       "class=\"divider\">/</div><div class=\"denominator\">2</div></div>",
       "\"name\":\"x\",\"text\":\"1/2\""},
      {"x = 2 + 3", "\"name\":\"x\",\"text\":\"2 + 3\""},
  };
  for (const row& r : rows) {
    const std::string page =
        "<div class=\"font2\">x = 0<br><div class=\"font1\">" + r.line + "</div><br>Solution:<br>";
    json_solve solve;
    solve.page = page;
    std::string out;
    append_json(solve, out);
    EXPECT_NE(out.find("\"roots\":[{" + r.name_and_text + ",\"latex\""), std::string::npos)
        << r.line << "\n"
        << out;
  }
}

// The text of a root's part as the object writes a number: number_chars's, null where none.
std::string number_text(const std::optional<double>& x) {
  return x && std::isfinite(*x) ? std::string(number_chars(*x).view()) : "null";
}

// The "re" and "im" of each root on every real page are the texts of the values read from its
// solution block, signs and all, wherever the digits written on the page stand for them.
TEST(JsonObject, RootsPartsAreTheTextsOfTheirValues) {
  std::size_t roots_seen = 0;
  for (const std::string& body : real_bodies()) {
    json_solve solve;
    solve.page = body;
    std::string out;
    append_json(solve, out);
    std::vector<piece> pieces;
    read_solution(body, pieces);
    std::size_t at = 0;
    for (const shown_root& root : read_roots(pieces)) {
      const std::string parts =
          ",\"re\":" + number_text(root.re) + ",\"im\":" + number_text(root.im) + "}";
      at = out.find(parts, at);
      ASSERT_NE(at, std::string::npos) << parts << "\n" << out;
      ++roots_seen;
    }
  }
  EXPECT_GT(roots_seen, 30u);
}

}  // namespace
}  // namespace zetra
