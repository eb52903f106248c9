/*
 * Checks the message catalogue and the language list, mostly by running over every pair of
 * language and message number. Some messages are stored inside colour markup; wrapper_of says
 * which, and inner strips it so that texts can be compared without it. Fixed texts are compared
 * with a golden file, while addresses and titles are checked by rules on their form. The remaining
 * tests cover encoding, numbers outside the table, the drop-down labels and the mapping from
 * device codes.
 */
#include "i18n/catalogue.hpp"
#include "i18n/languages.hpp"

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace zetra {
namespace {

constexpr std::string_view error_open = "<font color='#E51B16'>";
constexpr std::string_view result_open = "<font color='#00688B'>";
constexpr std::string_view font_close = "</font>";

// A message by its number in the catalogue, as the golden file and the loops name them.
std::string_view text_of(int language, int number) {
  // The cast does no range check, so numbers outside the table reach message() as they are; the
  // test of outside numbers relies on that.
  return message(language, static_cast<msg>(number));
}

// The colour wrapper a message is stored with, empty for plain messages.
std::pair<std::string, std::string> wrapper_of(int number) {
  switch (number) {
    case 1:
      // Message 1 has a paragraph around the font tag, so the closing part must undo them in
      // reverse order.
      return {"<p>" + std::string(error_open), std::string(font_close) + "</p>"};
    case 4:
      return {std::string(error_open), std::string(font_close)};
    case 5:
    case 22:
      return {std::string(result_open), std::string(font_close)};
    default:
      return {};
  }
}

// The text inside a message's wrapper.
std::string_view inner(int language, int number) {
  const auto [open, close] = wrapper_of(number);
  std::string_view text = text_of(language, number);
  // Without this check the unsigned subtraction below could wrap for a text shorter than its
  // wrapper. Returning the whole text makes the comparison in the calling test fail and show it.
  if (text.size() < open.size() + close.size()) return text;
  return text.substr(open.size(), text.size() - open.size() - close.size());
}

bool ends_with(std::string_view text, std::string_view tail) {
  // The size is tested first because the subtraction would wrap when the tail is longer than the
  // text.
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// Counts only the ASCII blank, so "a  " gives 2; a text of nothing but blanks gives its full
// length.
std::size_t trailing_blanks(std::string_view text) {
  std::size_t n = 0;
  while (n < text.size() && text[text.size() - 1 - n] == ' ') ++n;
  return n;
}

// The messages whose texts the catalogue fixes; the others (0, 7, 10, 12, 15, 16) are addresses
// and titles of the product.
bool is_fixed(int number) {
  return number != 0 && number != 7 && number != 10 && number != 12 && number != 15 && number != 16;
}

// Every fixed text against the golden file, byte for byte, and every fixed cell covered once.
TEST(Catalogue, FixedTextsMatchGoldenFile) {
  // A line holds the language, the message number and the text in double quotes. The quotes keep
  // trailing blanks visible, and the wrapper is not in the file but added before comparing.
  std::ifstream file(ZETRA_TEST_DATA_DIR "/catalogue.txt", std::ios::binary);
  ASSERT_TRUE(file) << "cannot open catalogue.txt";
  // Collects the pairs met in the file: a failed insertion reveals a duplicate line, and the loops
  // at the end reveal pairs that have no line.
  std::set<std::pair<int, int>> seen;
  std::string line;
  int line_number = 0;
  while (std::getline(file, line)) {
    ++line_number;
    if (line.empty() || line[0] == '#') continue;
    SCOPED_TRACE("catalogue.txt:" + std::to_string(line_number) + ": " + line);
    std::istringstream fields(line);
    int language = -1;
    int number = -1;
    fields >> language >> number;
    const auto first = line.find('"');
    // Searching from the end takes the last quote, so a quote within the text would not cut it
    // short.
    const auto last = line.rfind('"');
    // A line with a single quote finds the same position twice, so last > first refuses it
    // together with lines that have none.
    ASSERT_TRUE(fields && first != std::string::npos && last > first) << "malformed line";
    // The range checks must abort, because both numbers index the message table directly further
    // down.
    ASSERT_TRUE(language >= 0 && language < mg_language_number);
    ASSERT_TRUE(number >= 0 && number < message_count && is_fixed(number));
    EXPECT_TRUE(seen.insert({language, number}).second) << "duplicate line";
    const auto [open, close] = wrapper_of(number);
    EXPECT_EQ(ma_mg_message[language][number],
              open + line.substr(first + 1, last - first - 1) + close);
  }
  // The opposite direction: the file may contain only correct lines and still leave out a message,
  // which nothing above would notice.
  for (int language = 0; language < mg_language_number; ++language) {
    for (int number = 0; number < message_count; ++number) {
      if (is_fixed(number)) {
        EXPECT_TRUE(seen.count({language, number}))
            << "no golden line for language " << language << " message " << number;
      }
    }
  }
}

// Characters that look like others in the same script; written as bytes so an editor cannot
// "correct" them.
TEST(Catalogue, LookAlikeCharactersAreKept) {
  struct row {
    const char* name;
    int language;
    int number;
    std::string_view text;  // inside the wrapper
  };
  const row rows[] = {
      // Kappa, alpha, then U+00B5 MICRO SIGN; not Greek mu "\xCE\xBC"
      {"greek no-solution has micro sign", 11, 4,
       "\xCE\x9A\xCE\xB1\xC2\xB5\xCE\xAF\xCE\xB1 \xCE\xBB\xCF\x8D\xCF\x83\xCE\xB7!"},
      // first word ends in Latin "e" \x65; not Cyrillic "\xD0\xB5"
      {"russian decimals has latin e", 2, 18,
       "\xD0\x94\xD0\xB5\xD1\x81\xD1\x8F\xD1\x82\xD0\xB8\xD1\x87\xD0\xBD\xD1\x8B\x65 "
       "\xD1\x87\xD0\xB8\xD1\x81\xD0\xBB\xD0\xB0 "},
      {"japanese no-solution begins with >", 13, 4,
       ">\xE8\xA7\xA3\xE6\xB1\xBA\xE7\xAD\x96\xE3\x81\xAA\xE3\x81\x84!"},
      // Latin X, not fullwidth "\xEF\xBC\xB8"
      {"japanese or ends in latin X", 13, 26, "\xE5\x8F\x88\xE3\x81\xAF\x58"},
      {"chinese about has latin R", 17, 27, "\xE5\x85\xB3\xE4\xBA\x8E\x52 "},
      {"chinese no-solution has blank before !", 17, 4,
       "\xE6\xB2\xA1\xE6\x9C\x89\xE8\xA7\xA3\xE5\x86\xB3\xE6\x96\xB9\xE6\xA1\x88 !"},
      {"chinese infinite ends in blank", 17, 5,
       "\xE6\x97\xA0\xE9\x99\x90\xE5\xA4\x9A\xE7\x9A\x84\xE8\xA7\xA3\xE5\x86\xB3\xE6\x96\xB9"
       "\xE6\xA1\x88 "},
      {"korean no-solution is english", 14, 4, "No solutions!"},
      {"korean infinite is english", 14, 5, "Infinite number of solutions"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    // Compared without the wrapper, so the rows for messages 4 and 5 list only the words.
    EXPECT_EQ(inner(r.language, r.number), r.text);
  }
  // Here the whole stored messages are compared, so the Korean entries must match the English ones
  // in their colour markup as well.
  EXPECT_EQ(message(14, msg::no_solutions), message(1, msg::no_solutions));
  EXPECT_EQ(message(14, msg::infinite_solutions), message(1, msg::infinite_solutions));
}

TEST(Catalogue, TrailingBlanks) {
  struct row {
    int number;
    std::size_t blanks;
    // The default -1 equals no language index, so a row without an exception applies to all
    // languages. In {11, 1, 13} every language has one trailing blank except 13, which has none.
    int exception = -1;  // the language whose text has no trailing blank
  };
  // Messages 1, 4, 5 and 22 are absent because they are stored in a wrapper and end in a closing
  // tag, not in their own text.
  const row rows[] = {
      {0, 0},      {2, 2},  {3, 0},  {6, 1},  {7, 1},     {8, 0},  {9, 1},  {10, 0},
      {11, 1, 13}, {12, 0}, {13, 1}, {14, 1}, {15, 1},    {16, 0}, {17, 1}, {18, 1},
      {19, 1},     {20, 0}, {21, 0}, {23, 1}, {24, 1, 5}, {25, 1}, {26, 0}, {27, 1, 2},
  };
  for (const row& r : rows) {
    for (int language = 0; language < mg_language_number; ++language) {
      SCOPED_TRACE("message " + std::to_string(r.number) + ", language " +
                   std::to_string(language));
      EXPECT_EQ(trailing_blanks(text_of(language, r.number)),
                language == r.exception ? 0 : r.blanks);
    }
  }
}

// The one exception to the rule of no angle brackets inside a wrapper is message 4 in language 13,
// whose text begins with ">", so the search must find it at position 0.
TEST(Catalogue, ColourWrappers) {
  for (int language = 0; language < mg_language_number; ++language) {
    for (int number = 0; number < message_count; ++number) {
      SCOPED_TRACE("message " + std::to_string(number) + ", language " + std::to_string(language));
      const std::string_view text = text_of(language, number);
      const auto [open, close] = wrapper_of(number);
      if (open.empty()) {
        // Only the font tag is excluded: a plain message may hold other markup, as the rights
        // notice does with its line break.
        EXPECT_EQ(text.find("<font"), std::string_view::npos);
        continue;
      }
      EXPECT_EQ(text.substr(0, open.size()), open);
      EXPECT_TRUE(ends_with(text, close));
      // Exactly one wrapper and nothing else that is markup inside it.
      EXPECT_EQ(inner(language, number).find_first_of("<>"),
                language == 13 && number == 4 ? 0 : std::string_view::npos);
    }
  }
  EXPECT_EQ(message(1, msg::incorrect_coefficients),
            "<p><font color='#E51B16'>Incorrect coefficients!</font></p>");
  EXPECT_EQ(message(1, msg::solution_heading), "<font color='#00688B'>Solution:</font>");
}

TEST(Catalogue, Addresses) {
  // The sets count distinct addresses: the terms must come to exactly two, one for language 0 and
  // one shared by all the others, while every language needs a page of its own.
  std::set<std::string_view> terms;
  std::set<std::string_view> pages;
  for (int language = 0; language < mg_language_number; ++language) {
    SCOPED_TRACE("language " + std::to_string(language));
    EXPECT_EQ(message(language, msg::home_address), "https://www.zetra.example/");
    EXPECT_EQ(message(language, msg::terms_address).substr(0, 26), "https://www.zetra.example/");
    EXPECT_EQ(message(language, msg::terms_address),
              message(language == 0 ? 0 : 1, msg::terms_address));
    terms.insert(message(language, msg::terms_address));
    const std::string_view page = message(language, msg::app_page);
    EXPECT_EQ(page.substr(0, 26), "https://www.zetra.example/");
    // The site address with its slash takes 26 characters, so the next three must be the two
    // letters of the language's code and a slash.
    EXPECT_EQ(page.substr(26, 3),
              std::string(language_records[static_cast<std::size_t>(language)].code) + "/");
    pages.insert(page);
  }
  EXPECT_EQ(terms.size(), 2u);
  EXPECT_EQ(pages.size(), language_records.size());
}

TEST(Catalogue, ProductTitlesAndRightsNotice) {
  std::set<std::string_view> titles;
  for (int language = 0; language < mg_language_number; ++language) {
    SCOPED_TRACE("language " + std::to_string(language));
    const std::string_view title = message(language, msg::title);
    const std::string_view long_title = message(language, msg::title_with_fractions);
    EXPECT_EQ(title.substr(0, 6), "Zetra ");
    EXPECT_EQ(long_title.substr(0, 6), "Zetra ");
    // Both titles share the same first word, so this also catches the short title stored in place
    // of the long one.
    EXPECT_GT(long_title.size(), title.size());
    titles.insert(title);
    const std::string_view rights = message(language, msg::rights_notice);
    constexpr std::string_view first_line = "&copy; 2026 Zetra<br>";
    EXPECT_EQ(rights.substr(0, first_line.size()), first_line);
    const std::string_view second_line = rights.substr(first_line.size());
    EXPECT_FALSE(second_line.empty());
    // The second line must be plain text: with no angle bracket or ampersand, the line break after
    // the first line is the only one in the notice.
    EXPECT_EQ(second_line.find_first_of("<>&"), std::string_view::npos);
  }
  EXPECT_EQ(titles.size(), language_records.size());  // translated, not copied
  EXPECT_EQ(message(1, msg::title), "Zetra Quadratic Equations ");
  EXPECT_EQ(message(1, msg::rights_notice), "&copy; 2026 Zetra<br>All rights reserved.");
  EXPECT_EQ(message(3, msg::rights_notice), "&copy; 2026 Zetra<br>Alle Rechte vorbehalten.");
}

// Every text is well-formed UTF-8 on one line.
TEST(Catalogue, TextsAreWellFormedUtf8) {
  for (int language = 0; language < mg_language_number; ++language) {
    for (int number = 0; number < message_count; ++number) {
      SCOPED_TRACE("message " + std::to_string(number) + ", language " + std::to_string(language));
      const std::string_view text = text_of(language, number);
      EXPECT_FALSE(text.empty());
      EXPECT_EQ(text.find_first_of("\n\r\t\""), std::string_view::npos);
      // i moves by whole sequences, so it always stands on a lead byte as long as the text is well
      // formed.
      for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the length: 0xC3 >> 5 is 6, so two bytes. A
        // continuation byte such as 0xA9 matches no case and gives 0.
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x06 ? 2
                                   : (lead >> 4) == 0x0e ? 3
                                   : (lead >> 3) == 0x1e ? 4
                                                         : 0;
        // Must abort: with length 0 the index would not move and the loop would never end.
        ASSERT_NE(length, 0u) << "bad lead byte at " << i;
        // Must come before the inner loop, which reads up to length - 1 bytes beyond the lead.
        ASSERT_LE(i + length, text.size()) << "cut sequence at " << i;
        for (std::size_t k = 1; k < length; ++k) {
          // Continuation bytes run from 0x80 to 0xBF, so their top two bits are binary 10, which
          // is 2 after the shift.
          ASSERT_EQ(static_cast<unsigned char>(text[i + k]) >> 6, 0x02) << "bad byte at " << i + k;
        }
        i += length;
      }
    }
  }
}

TEST(Catalogue, MessageOutsideTheTableIsEmpty) {
  EXPECT_EQ(message(17, msg::about), ma_mg_message[17][27]);
  EXPECT_EQ(message(0, msg::home_address), ma_mg_message[0][0]);
  // The first four pairs each break one bound by the smallest step while the other number stays
  // valid; the last is far outside both.
  const std::pair<int, int> outside[] = {
      {-1, 0}, {mg_language_number, 0}, {0, -1}, {0, message_count}, {1 << 30, 1 << 30}};
  for (const auto& [language, number] : outside) {
    EXPECT_TRUE(text_of(language, number).empty()) << language << ", " << number;
  }
}

TEST(Languages, DropDownList) {
  // The labels the list ships with, trailing blanks included; the data is the index.
  const std::string_view labels[] = {
      "Čeština",   "English", "Русский",    "Deutsch",        "Français", "Español",
      "Português", "Dansk",   "Nederlands", "Italiano",       "Suomi",    "Ελληνικά",
      "Türkçe",    "日本語 ", "한국어 ",    "Norsk (bokmål)", "Svenska",  "简体中文",
  };
  // The list may be longer than the labels here. Further entries are then checked only for a label
  // that is not empty and for their data.
  ASSERT_LE(std::size(labels), mg_lang_data.size());
  for (std::size_t i = 0; i < mg_lang_data.size(); ++i) {
    SCOPED_TRACE(i);
    if (i < std::size(labels)) {
      EXPECT_EQ(mg_lang_data[i].label, labels[i]);
    }
    EXPECT_FALSE(mg_lang_data[i].label.empty());
    EXPECT_EQ(mg_lang_data[i].data, std::to_string(i));  // not a fixed-width "07"
  }
}

// Several codes may lead to one language, as "no", "nb" and "nn" all give 15. The row of "de" with
// a NUL passes its length explicitly, so the code has three characters; a comparison that stopped
// at the NUL would wrongly give German, 3, instead of 1.
TEST(Languages, FromDeviceCode) {
  const std::pair<std::string_view, int> rows[] = {
      {"cs", 0},
      {"cz", 0},
      {"en", 1},
      {"ru", 2},
      {"de", 3},
      {"fr", 4},
      {"es", 5},
      {"pt", 6},
      {"da", 7},
      {"nl", 8},
      {"it", 9},
      {"fi", 10},
      {"el", 11},
      {"tr", 12},
      {"ja", 13},
      {"ko", 14},
      {"no", 15},
      {"nb", 15},  // the usual Norwegian locale names on Linux
      {"nn", 15},
      {"sv", 16},
      {"zh", 17},
      // exact, case-sensitive match only: everything else is English
      {"de_DE", 1},
      {"de-DE", 1},
      {"DE", 1},
      {"Cs", 1},
      {"xx", 1},
      {"", 1},
      {" de", 1},
      {"de ", 1},
      {"NB", 1},
      {"zh_CN", 1},
      {"c", 1},
      {std::string_view("de\0", 3), 1},
  };
  for (const auto& [code, language] : rows) {
    EXPECT_EQ(language_from_device_code(code), language) << '"' << code << '"';
  }
}

}  // namespace
}  // namespace zetra
