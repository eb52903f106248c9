// The solve driver around the solution: what the result view receives, the history and its
// button, and the history page switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "present/result_page.hpp"
#include "solver/entry.hpp"
#include "solver/solve_session.hpp"

namespace zetra {
namespace {

const std::string message1 = "<p><font color='#E51B16'>Incorrect coefficients!</font></p>";

std::string frac(const std::string& n, const std::string& d) {
  return "<div class=\"fraction\"><div class=\"numerator\">" + n +
         "</div><div class=\"divider\">/</div><div class=\"denominator\">" + d + "</div></div>";
}

entry_input decimals(int form, std::array<std::string, 3> cells, std::string ops = "++") {
  entry_input entry;
  entry.form = form;
  entry.mode = mode_decimals;
  for (std::size_t row = 0; row < 3; ++row) entry.cells[row][0] = cells[row];
  entry.operators = {ops.substr(0, 1), ops.substr(1, 1)};
  return entry;
}

entry_input fractions(int form, fraction_cells cells, std::string ops = "++") {
  entry_input entry;
  entry.form = form;
  entry.mode = mode_fractions;
  entry.cells = cells;
  entry.operators = {ops.substr(0, 1), ops.substr(1, 1)};
  return entry;
}

TEST(SolveSession, ResultViewGetsTheEmptyPageThenTheResult) {
  solve_session session;
  std::vector<std::string> pages;
  session.result_view = [&](const std::string& page) { pages.push_back(page); };
  session.btn_solve2Click(decimals(1, {"0", "3", "2"}));
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0], result_page(session.frame, ""));
  EXPECT_EQ(pages[1], result_page(session.frame, session.texts.mg_result));
  EXPECT_EQ(session.shown_page(), pages[1]);
}

TEST(SolveSession, SolvingTheSameEquationTwiceGivesTheSameBody) {
  // The last-line memory of the first solve must not swallow the second solve's first line.
  solve_session session;
  session.btn_solve2Click(decimals(1, {"0", "3", "2"}));
  const std::string first = session.texts.mg_result;
  session.btn_solve2Click(decimals(1, {"0", "3", "2"}));
  EXPECT_EQ(session.texts.mg_result, first);
  EXPECT_NE(first.find("3x + 2 = 0<br>3x = "), std::string::npos);
}

TEST(SolveSession, RejectedEntryLeavesTheHistoryAndItsButtonAsTheyWere) {
  solve_session session;
  EXPECT_EQ(session.btn_solve2Click(fractions(1, {{{"--", "", ""}, {}, {}}})),
            solve_outcome::rejected);
  EXPECT_EQ(session.texts.mg_result, message1);
  EXPECT_FALSE(session.history_button_enabled());

  session.btn_solve2Click(decimals(3, {"5", "0", ""}));
  const std::string recorded = session.history.text();
  EXPECT_EQ(session.btn_solve2Click(decimals(1, {"1", "1.2.3", "1"})), solve_outcome::rejected);
  EXPECT_EQ(session.texts.mg_result, message1);
  EXPECT_EQ(session.history.text(), recorded);
  EXPECT_TRUE(session.history_button_enabled());
}

TEST(SolveSession, OutOfRangeCommonMultipleIsRecordedWithAnEmptySolution) {
  solve_session session;
  const auto outcome = session.btn_solve2Click(
      fractions(1, {{{"", "1", "9999999"}, {"", "1", "9999998"}, {"", "1", "9999997"}}}));
  EXPECT_EQ(outcome, solve_outcome::failed);
  EXPECT_EQ(session.texts.mg_result, message1);
  EXPECT_EQ(session.history.text(), frac("1", "9999999") + " x<sup>2</sup> + " +
                                        frac("1", "9999998") + " x + " + frac("1", "9999997") +
                                        " = 0<br>");
  EXPECT_TRUE(session.history_button_enabled());
}

TEST(SolveSession, CoefficientOverflowedByTheCommonMultipleEndsInMessage1) {
  // L = 9999999 * 9999998 fits, but a * L does not. The divisor of an overflowed a with b and
  // c must not fall back to NOD(0, |c|) = 9999999, which would let the solve go on.
  solve_session session;
  const auto outcome = session.btn_solve2Click(
      fractions(1, {{{"9999999", "", ""}, {"", "1", "9999999"}, {"", "1", "9999998"}}}));
  EXPECT_EQ(outcome, solve_outcome::failed);
  EXPECT_EQ(session.texts.mg_result, message1);
  EXPECT_EQ(session.texts.m_solution, "");
  EXPECT_EQ(session.history.count(), 1);
  // The working equations are the line with the denominators cleared, as the log showed it.
  const std::string cleared = frac("NaN", "NaN") + " x<sup>2</sup> + 9999998x + 9999999 = 0";
  EXPECT_EQ(session.texts.m_equation1, cleared);
  EXPECT_EQ(session.texts.m_equation2, cleared);
}

TEST(SolveSession, WithoutHistorySolvesTheSameAndRecordsNothing) {
  solve_session kept;
  solve_session unkept;
  unkept.keeps_history = false;
  for (const entry_input& entry : {decimals(1, {"1", "-3", "2"}), decimals(1, {"1", "0", "1"})}) {
    EXPECT_EQ(unkept.btn_solve2Click(entry), kept.btn_solve2Click(entry));
    EXPECT_EQ(unkept.texts.mg_result, kept.texts.mg_result);
    EXPECT_EQ(unkept.shown_page(), kept.shown_page());
  }
  EXPECT_FALSE(kept.history.empty());
  EXPECT_TRUE(unkept.history.empty());
  EXPECT_FALSE(unkept.history_button_enabled());
}

TEST(SolveSession, TwentySixthSolvePushesOutTheFirst) {
  solve_session session;
  for (int n = 2; n <= 27; ++n) session.btn_solve2Click(decimals(3, {std::to_string(n), "0", ""}));
  std::string expected;
  for (int n = 27; n >= 3; --n) {
    if (!expected.empty()) expected += "<br><br>";
    expected += std::to_string(n) + "x&#178; = 0<br>x = 0";
  }
  EXPECT_EQ(session.history.count(), 25);
  EXPECT_EQ(session.history.text(), expected);
}

TEST(SolveSession, HistoryButtonSwitchesBetweenHistoryAndResult) {
  solve_session session;
  session.btn_solve2Click(decimals(1, {"", "2", "1"}));
  const std::string result = session.texts.mg_result;

  session.btn_hClick();
  EXPECT_TRUE(session.mg_ishistory);
  EXPECT_EQ(session.shown_page(), result_page(session.frame, session.history.text()));
  session.btn_hClick();
  EXPECT_FALSE(session.mg_ishistory);
  EXPECT_EQ(session.shown_page(), result_page(session.frame, result));
  EXPECT_EQ(session.texts.mg_result, result);

  // Solve clears the flag, so the next press shows the history again.
  session.btn_hClick();
  session.btn_solve2Click(decimals(1, {"", "2", "1"}));
  EXPECT_FALSE(session.mg_ishistory);
  session.btn_hClick();
  EXPECT_TRUE(session.mg_ishistory);
}

TEST(SolveSession, AnyOtherFormSolvesAsForm3) {
  solve_session form3;
  form3.btn_solve2Click(decimals(3, {"", "4", ""}, "-+"));
  for (const int form : {0, 7, -1}) {
    SCOPED_TRACE(form);
    solve_session other;
    other.btn_solve2Click(decimals(form, {"", "4", ""}, "-+"));
    EXPECT_EQ(other.texts.mg_result, form3.texts.mg_result);
  }
}

TEST(SolveSession, UnusedCellsAndOperatorsAreIgnored) {
  // Form 2 reads two rows and one operator; what stands in row 2 and operator 1 is not read.
  solve_session plain;
  plain.btn_solve2Click(decimals(2, {"2", "3", ""}, "++"));
  solve_session noisy;
  noisy.btn_solve2Click(decimals(2, {"2", "3", "1.2.3"}, "+-"));
  EXPECT_EQ(noisy.texts.mg_result, plain.texts.mg_result);
}

TEST(SolveSession, MalformedDenominatorsEndInMessage1) {
  // Cells outside their alphabet (a negative denominator) cannot come from the screen; the
  // solution's entry guard still refuses them.
  solve_session session;
  EXPECT_EQ(session.btn_solve2Click(fractions(1, {{{"", "1", "-2"}, {}, {}}})),
            solve_outcome::failed);
  EXPECT_EQ(session.texts.mg_result, message1);
}

}  // namespace
}  // namespace zetra
