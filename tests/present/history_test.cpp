/*
 * Pins the text a solve_history builds: newest entry first, each as equation, line break,
 * solution, with two line breaks between entries and at most 25 kept. Each test fills a fresh
 * history and compares its joined text, so a missing or stray separator shows.
 */
#include "present/history.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zetra {
namespace {

TEST(SolveHistory, NewestFirstWithEmptyLineBetween) {
  solve_history h;
  EXPECT_TRUE(h.empty());
  h.record("x = 0 = 0", "x = 0");
  EXPECT_EQ(h.text(), "x = 0 = 0<br>x = 0");
  h.record("e2", "s2<br>t2");
  EXPECT_EQ(h.text(), "e2<br>s2<br>t2<br><br>x = 0 = 0<br>x = 0");
  EXPECT_EQ(h.count(), 2);
}

TEST(SolveHistory, EmptySolutionGivesEquationAndLineBreak) {
  solve_history h;
  h.record("e1", "");
  EXPECT_EQ(h.text(), "e1<br>");
  h.record("e2", "s2");
  EXPECT_EQ(h.text(), "e2<br>s2<br><br>e1<br>");
}

TEST(SolveHistory, TwentySixthRecordDropsTheFirst) {
  solve_history h;
  std::string expected;
  for (int i = 1; i <= 26; ++i) {
    // Every other solution is empty, so entries end in "<br>" next to the separator.
    h.record("e" + std::to_string(i), i % 2 == 0 ? "" : "s" + std::to_string(i));
  }
  for (int i = 26; i >= 2; --i) {
    if (i != 26) expected += "<br><br>";
    expected += "e" + std::to_string(i) + "<br>" + (i % 2 == 0 ? "" : "s" + std::to_string(i));
  }
  EXPECT_EQ(h.count(), 25);
  EXPECT_EQ(h.text(), expected);

  // A second overflow drops e2, leaving e3 last. Entries 26 and 4 have empty solutions, so their
  // own line break meets the separator's two, giving three in a row.
  h.record("e27", "s27");
  EXPECT_EQ(h.count(), 25);
  EXPECT_TRUE(h.text().starts_with("e27<br>s27<br><br>e26<br><br><br>e25<br>s25"));
  EXPECT_TRUE(h.text().ends_with("<br><br>e4<br><br><br>e3<br>s3"));
}

TEST(SolveHistory, OldestEntryIsDroppedWholeEvenWhenItHoldsAnEmptyLine) {
  solve_history h;
  // This solution contains the separator itself; cutting the joined text at its last separator
  // would remove only "b".
  h.record("", "a<br><br>b");
  for (int i = 2; i <= 26; ++i) h.record("e", "s");
  EXPECT_EQ(h.count(), 25);
  std::string expected = "e<br>s";
  for (int i = 3; i <= 26; ++i) expected += "<br><br>e<br>s";
  EXPECT_EQ(h.text(), expected);
}

}  // namespace
}  // namespace zetra
