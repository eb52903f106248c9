#include "present/solution_reader.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "arith/numbers.hpp"
#include "present/solution_roots.hpp"

namespace zetra {
namespace {

// A text and the pieces read from it, kept together: the pieces refer to the text, so a reading
// is neither copied nor moved, and a temporary one hands out no pieces.
class read_text {
 public:
  explicit read_text(std::string text) : text_(std::move(text)) { read_solution(text_, pieces_); }
  read_text(const read_text&) = delete;
  read_text& operator=(const read_text&) = delete;

  const std::vector<piece>& pieces() const& { return pieces_; }
  const std::vector<piece>& pieces() const&& = delete;

 private:
  std::string text_;
  std::vector<piece> pieces_;
};

// Every open piece reaches its own close, and constructs nest.
void expect_linked(const std::vector<piece>& pieces) {
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const piece& p = pieces[i];
    if (opens_construct(p.kind)) {
      ASSERT_LT(i + p.partner, pieces.size());
      open.push_back(i);
      continue;
    }
    switch (p.kind) {
      case piece_kind::fraction_over:
        ASSERT_FALSE(open.empty());
        ASSERT_EQ(pieces[open.back()].kind, piece_kind::fraction_open);
        ASSERT_EQ(open.back() + pieces[open.back()].partner, i);
        ASSERT_LT(i + p.partner, pieces.size());
        ASSERT_EQ(pieces[i + p.partner].kind, piece_kind::fraction_close);
        break;
      case piece_kind::fraction_close:
        ASSERT_FALSE(open.empty());
        open.pop_back();
        break;
      case piece_kind::whole_close:
      case piece_kind::root_close:
      case piece_kind::sub_close:
      case piece_kind::sup_close:
      case piece_kind::message_close:
        ASSERT_FALSE(open.empty());
        ASSERT_EQ(open.back() + pieces[open.back()].partner, i);
        open.pop_back();
        break;
      default:
        break;
    }
  }
  EXPECT_TRUE(open.empty());
}

TEST(SolutionReader, TellsSignsFromSubtractionsAndHyphensFromMinus) {
  const read_text text("&#8209; 25x &#8209; 4 - 2 = (-3) <font color='#00688B'>a-b</font>");
  std::vector<bool> signs;
  for (const piece& p : text.pieces()) {
    if (p.kind == piece_kind::minus) signs.push_back(p.sign);
  }
  // The message's hyphen is text, not a minus.
  EXPECT_EQ(signs, (std::vector<bool>{true, false, false, true}));
}

// The pieces of a text in short: each piece's kind, with its text, sign, blanks or code point.
std::string summary(const std::vector<piece>& pieces) {
  std::string out;
  for (const piece& p : pieces) {
    if (!out.empty()) out += ' ';
    switch (p.kind) {
      case piece_kind::text:
        out += "text:" + std::string(p.text);
        break;
      case piece_kind::number:
        out += "number:" + std::string(p.text);
        break;
      case piece_kind::minus:
        out += p.sign ? "sign" : "minus";
        break;
      case piece_kind::gap:
        out += "gap:" + std::to_string(p.count);
        break;
      case piece_kind::character:
        out += "char:" + std::to_string(p.partner);
        break;
      case piece_kind::plus_minus:
        out += "pm";
        break;
      case piece_kind::sup_open:
        out += "sup";
        break;
      case piece_kind::sup_close:
        out += "/sup";
        break;
      case piece_kind::message_open:
        out += "message";
        break;
      case piece_kind::message_close:
        out += "/message";
        break;
      case piece_kind::line_end:
        out += "br";
        break;
      default:
        out += "other";
        break;
    }
  }
  return out;
}

// An entity reads the same however much text follows it: at the very end, with a few bytes
// after it, and with many.
TEST(SolutionReader, ReadsEntitiesAlikeWhateverFollowsThem) {
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"=&nbsp;", "text:= gap:1"},
      {"=&nbsp;&nbsp;&nbsp;", "text:= gap:3"},
      {"=&nbsp;&nbsp", "text:= gap:1 text:&nbsp"},
      {"=&#8209;", "text:= sign"},
      {"2&#8722;", "number:2 minus"},
      {"<font color='#00688B'>a&#8209;</font>", "message text:a text:\u2212 /message"},
      {"=&#177;", "text:= pm"},
      {"x&#178;", "text:x sup number:2 /sup"},
      {"D &#62;", "text:D  text:>"},
      {"D &#60;", "text:D  text:<"},
      {"&lt;&amp;", "text:< text:&"},
      {"&#x41;", "char:65"},
      {"&#8209", "text:&# number:8209"},
      {"&#17;", "char:17"},
      {"&#1777;", "char:1777"},
      {"&#1788;", "char:1788"},
      {"&nbsq;", "text:&nbsq;"},
  };
  // What follows, and how it reads.
  const std::vector<std::pair<std::string, std::string>> tails = {
      {"", ""}, {"<br>", "br"}, {"<br>abcdefghijkl", "br text:abcdefghijkl"}};
  for (const auto& [text, expected] : rows) {
    for (const auto& [after, after_read] : tails) {
      const read_text page(text + after);
      SCOPED_TRACE(text + after);
      std::vector<piece> pieces = page.pieces();
      const auto line_end = std::find_if(pieces.begin(), pieces.end(), [](const piece& p) {
        return p.kind == piece_kind::line_end;
      });
      const std::vector<piece> rest(line_end, pieces.end());
      pieces.erase(line_end, pieces.end());
      EXPECT_EQ(summary(pieces), expected);
      EXPECT_EQ(summary(rest), after_read);
    }
  }
}

// The page's own tags, which the reader finds by their bytes as the solver writes them, read as
// the same tags written another way, which it reads attribute by attribute: alone, at the very
// end of the text, and with more after them.
TEST(SolutionReader, ThePagesOwnTagsReadAsTheSameTagsWrittenAnotherWay) {
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"<font color='#00688B'>Solution:</font>", "<FONT color=\"#00688B\">Solution:</FONT>"},
      {"<font color='#E51B16'>a-1</font>", "<font  color='#E51B16' >a-1</font >"},
      {"x<sub>1,2</sub> = 3", "x<SUB>1,2</SUB > = 3"},
      {"<div class=\"fraction\"><div class=\"numerator\">13<div class=\"sqrtsign\">\u221a</div>"
       "<div class=\"sqrt\">5</div></div><div class=\"divider\">/</div>"
       "<div class=\"denominator\">2</div></div>",
       "<div class='fraction'><div class='numerator'>13<div class='sqrtsign'>\u221a</div>"
       "<div class='sqrt'>5</div></div><div class='divider'>/</div>"
       "<div class='denominator'>2</div></div>"},
  };
  for (const std::string& after : {std::string(), std::string("<br>x = 1&nbsp;(x = 0.5)")}) {
    for (const auto& [exact, other] : rows) {
      const read_text as_written(exact + after);
      const read_text other_way(other + after);
      SCOPED_TRACE(exact + after);
      const std::vector<piece>& expected = other_way.pieces();
      const std::vector<piece>& read = as_written.pieces();
      ASSERT_EQ(read.size(), expected.size());
      for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].kind, expected[i].kind) << i;
        EXPECT_EQ(read[i].text, expected[i].text) << i;
        EXPECT_EQ(read[i].sign, expected[i].sign) << i;
        EXPECT_EQ(read[i].count, expected[i].count) << i;
        EXPECT_EQ(read[i].partner, expected[i].partner) << i;
      }
    }
  }
}

TEST(SolutionReader, MarksThePartsOfThePage) {
  const read_text page(
      "<div class=\"font2\">x = 0<br><div class=\"font1\">x = 0</div><br>"
      "<font color='#00688B'>Solution:</font><br><div class=\"font2\">x = 0<br>");
  std::vector<int> sections;
  for (const piece& p : page.pieces()) {
    if (p.kind == piece_kind::section) sections.push_back(p.count);
  }
  EXPECT_EQ(sections, (std::vector<int>{0, 1, 2, 3}));
}

TEST(SolutionReader, EveryPrefixOfARealBodyNests) {
  std::ifstream bodies(std::string(ZETRA_TEST_DATA_DIR) + "/solve_bodies.txt");
  ASSERT_TRUE(bodies);
  std::string line;
  int read_bodies = 0;
  while (std::getline(bodies, line)) {
    if (!line.starts_with("<div")) continue;
    ++read_bodies;
    for (std::size_t n = 0; n <= line.size(); n += 7) {
      SCOPED_TRACE(line.substr(0, n));
      const read_text prefix(line.substr(0, n));
      expect_linked(prefix.pieces());
      if (HasFatalFailure()) return;
    }
  }
  EXPECT_GT(read_bodies, 30);
  std::string deep;
  for (int i = 0; i < 5000; ++i) deep += "<sup><div class=\"fraction\"><div class=\"numerator\">";
  const read_text deep_text(deep);
  expect_linked(deep_text.pieces());
}

TEST(SolutionRoots, ReadsNameExactValueAndNumber) {
  const std::string frac_1_2 =
      "<div class=\"fraction\"><div class=\"numerator\">1</div><div class=\"divider\">/</div>"
      "<div class=\"denominator\">2</div></div>";
  const std::string gap = "&nbsp;&nbsp;&nbsp;";
  const std::string body = "<div class=\"font1\">x<sub>1</sub> = &#8209; " + frac_1_2 +
                           " - <b>i</b>" + gap + "(x<sub>1</sub> = -0.5 - 1<b>i</b>)<br>" +
                           "x<sub>2</sub> = " + frac_1_2 + " = <div class=\"wholenumber\">0" +
                           "<span class=\"divider\">_</span></div>" + frac_1_2 + "<br>" +
                           "x = &#8209; 5</div>";
  const read_text page(body);
  const auto roots = read_roots(page.pieces());
  ASSERT_EQ(roots.size(), 3u);
  EXPECT_EQ(roots[0].re, -0.5);
  EXPECT_EQ(roots[0].im, -1);  // from the approximation, not the exact text
  EXPECT_EQ(roots[0].value.front().kind, piece_kind::minus);
  EXPECT_EQ(roots[0].value.back().kind, piece_kind::imaginary);  // the gap is no part of it
  EXPECT_EQ(roots[1].re, 0.5);  // the exact value ends at the mixed number's "="
  EXPECT_EQ(roots[1].value.size(), 5u);
  EXPECT_EQ(roots[2].re, -5);
  EXPECT_EQ(roots[2].im, 0);
  const read_text message_alone("<div class=\"font1\"><font color='#E51B16'>No!</font></div>");
  EXPECT_TRUE(read_roots(message_alone.pieces()).empty());
}

// Storage kept from read to read holds only the roots of the last one, none of the values of
// an earlier, longer read.
TEST(SolutionRoots, StorageKeptAcrossReadsHoldsOnlyTheLastRoots) {
  const std::string two = "<div class=\"font1\">x<sub>1</sub> = 2<br>x<sub>2</sub> = 3</div>";
  const std::string root_of_a =
      "<div class=\"font1\">x = <div class=\"sqrtsign\">\u221a</div><div "
      "class=\"sqrt\">a</div></div>";
  const std::string none = "<div class=\"font1\">none</div>";
  root_storage storage;
  const read_text first(two);
  ASSERT_EQ(read_roots(first.pieces(), storage).size(), 2u);
  const read_text second(root_of_a);
  const auto roots = read_roots(second.pieces(), storage);
  ASSERT_EQ(roots.size(), 1u);
  EXPECT_FALSE(roots[0].re.has_value());  // a root of a letter reads as no number
  EXPECT_EQ(roots[0].name.size(), 1u);
  EXPECT_EQ(roots[0].value.front().kind, piece_kind::root_open);
  const read_text third(none);
  EXPECT_TRUE(read_roots(third.pieces(), storage).empty());
}

// The roots of a solution block of one line whose approximation is `approx`, read into
// `storage`; the page and its pieces are kept in `read_page`, which the roots refer to.
struct read_page {
  std::string body;
  std::vector<piece> pieces;
};
std::span<const shown_root> roots_of_approximation(const std::string& approx, read_page& page,
                                                   root_storage& storage) {
  page.body = "<div class=\"font1\">x = 1&nbsp;&nbsp;&nbsp;(x = " + approx + ")</div>";
  read_solution(page.body, page.pieces);
  return read_roots(page.pieces, storage);
}

// Where a part of a root's value is one number, its digits are kept where they are number_chars's
// text of it, so that they can be written as they stand. The rows are read into one storage in
// turn: a row without digits after one with them shows that none are left from before.
TEST(SolutionRoots, APartsDigitsAreKeptOnlyWhereTheyAreItsShortestText) {
  struct row {
    std::string approx;
    std::string re_digits;  // "" for none
    std::string im_digits;
  };
  const row rows[] = {
      {"-1.5352155", "1.5352155", ""},
      {"-0.3718947 - 1.3558829<b>i</b>", "0.3718947", "1.3558829"},
      {"12", "12", ""},
      {"1.25<b>i</b> + 1", "1", "1.25"},
      {"0.000001", "0.000001", ""},
      {"0.0000005", "", ""},  // not "0.0000005": below 10^-6 the text has an exponent
      {"1.50", "", ""},       // number_chars writes 1.5
      {"9", "9", ""},
      {"01.5", "", ""},
      {"0", "", ""},  // zero drops its sign
      {"123456789012345", "123456789012345", ""},
      {"1234567890.12345", "1234567890.12345", ""},
      {"1234567890.123456", "", ""},  // 16 digits may read as a double of a shorter text
      {"1234567890123456", "", ""},
      {"2.5", "2.5", ""},
      {"4e-7", "", ""},
      {"2 + 3", "", ""},  // a sum
      {"7", "7", ""},
      {"2 * 3", "", ""},     // a product
      {"<b>i</b>", "", ""},  // the unit alone
      {"0.1 + 0.2<b>i</b> - 0.3", "", "0.2"},
  };
  root_storage storage;
  read_page page;
  for (const row& r : rows) {
    SCOPED_TRACE(r.approx);
    const auto roots = roots_of_approximation(r.approx, page, storage);
    ASSERT_EQ(roots.size(), 1u);
    const shown_root& root = roots[0];
    ASSERT_TRUE(root.re && root.im);
    EXPECT_EQ(root.re_digits, r.re_digits);
    EXPECT_EQ(root.im_digits, r.im_digits);
    if (!root.re_digits.empty()) {
      EXPECT_EQ(root.re_digits, number_chars(std::fabs(*root.re)).view());
    }
    if (!root.im_digits.empty()) {
      EXPECT_EQ(root.im_digits, number_chars(std::fabs(*root.im)).view());
    }
  }
}

// The approximations a solve writes, seven decimals of values of every size: each part's digits
// are kept, and are number_chars's text of the part, wherever that text has no exponent and at
// most 15 digits (one of 16 or 17 digits may read as a double with a shorter text).
TEST(SolutionRoots, TheDigitsOfEveryApproximationAreKept) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> exponent(-9, 12);
  root_storage storage;
  read_page page;
  for (int k = 0; k < 20000; ++k) {
    const double magnitude = std::pow(10.0, exponent(random));
    const double x = random() % 2 == 0 ? magnitude : -magnitude;
    const std::string text(number_chars::seven_decimals(x).view());
    SCOPED_TRACE(text);
    const auto roots = roots_of_approximation(text + " + 3.5<b>i</b>", page, storage);
    ASSERT_EQ(roots.size(), 1u);
    const std::string re_text(number_chars(std::fabs(*roots[0].re)).view());
    const std::size_t digits =
        std::count_if(re_text.begin(), re_text.end(), [](char c) { return c >= '0' && c <= '9'; }) -
        (re_text.starts_with("0.") ? 1 : 0);
    const bool plain = *roots[0].re != 0 && re_text.find('e') == std::string::npos && digits <= 15;
    EXPECT_EQ(roots[0].re_digits, plain ? re_text : "");
    EXPECT_EQ(roots[0].im_digits, "3.5");
  }
}

}  // namespace
}  // namespace zetra
