// The section in a solve session: after the golden body, which stays byte for byte; in the
// solve's language; never in the history; shown again from the history button.
#include <gtest/gtest.h>

#include <string>

#include "present/result_page.hpp"
#include "present/solution_reader.hpp"
#include "present/solution_roots.hpp"
#include "solve_records.hpp"
#include "solver/solve_session.hpp"

namespace zetra {
namespace {

// The tag is left unclosed after the class, so the match holds whatever attributes follow it.
constexpr std::string_view section_start = "<div class=\"extras\"";

// Each record is solved by two sessions that differ only in extras_theme, so a difference in
// outcome or history can come only from the section. The recorded body is then cut off the front
// of the result, and what remains must be nothing or the section.
TEST(ExtrasSection, FollowsTheUnchangedBodyOfEveryGoldenSolve) {
  int with_section = 0;
  for (const solve_record& record : load_records()) {
    SCOPED_TRACE(record.name);
    solve_session plain(record.language);
    solve_session extras(record.language);
    extras.extras_theme = [] { return 1; };
    EXPECT_EQ(plain.btn_solve2Click(record.entry), extras.btn_solve2Click(record.entry));

    const std::string& result = extras.texts.mg_result;
    // An assertion, because substr on the next line throws std::out_of_range when the result is
    // shorter than the recorded body.
    ASSERT_TRUE(result.starts_with(record.body));
    const std::string_view section = std::string_view(result).substr(record.body.size());
    EXPECT_TRUE(section.empty() || section.starts_with(section_start)) << section;
    with_section += !section.empty();
    // A solved record may also lack the section, so only the opposite case is fixed here: no
    // section without a solution.
    if (record.outcome != solve_outcome::solved) {
      EXPECT_TRUE(section.empty());
    }

    EXPECT_EQ(extras.texts.m_solution, record.solution);
    EXPECT_EQ(extras.history.text(), plain.history.text()) << "the history keeps what it kept";
    EXPECT_EQ(extras.shown_page(), result_page(extras.frame, result));
  }
  // The loop accepts an empty section, so it would also pass if the section were never written or
  // no record were loaded. This floor rules both out.
  EXPECT_GT(with_section, 20);
}

TEST(ExtrasSection, ComesBackFromTheHistoryButtonInTheSolvesLanguage) {
  // The words looked for below are German, so they are found only if the section follows the
  // session's language.
  solve_session session(3);  // German
  session.extras_theme = [] { return 1; };
  entry_input entry;
  entry.mode = mode_decimals;
  entry.cells = {{{"1", "", ""}, {"3", "", ""}, {"2", "", ""}}};
  entry.operators = {"-", "+"};
  session.btn_solve2Click(entry);
  // A copy, because the button presses below change what the session shows.
  const std::string page = session.shown_page();
  for (const std::string_view word :
       {"Scheitelpunktform:", "Linearfaktorform:", "Satz von Vieta:", "Scheitelpunkt ("}) {
    EXPECT_NE(page.find(word), std::string::npos) << word;
  }
  // The first press goes to the history, which must not contain the section; the second must bring
  // back the same page byte for byte, section included.
  session.btn_hClick();
  EXPECT_EQ(session.shown_page().find(section_start), std::string::npos);
  session.btn_hClick();
  EXPECT_EQ(session.shown_page(), page);
}

// The reader of the page finds the section's parts after the steps, reads nothing of the graph
// and the same roots as without the section.
TEST(ExtrasSection, ReadsAsItsPartsAfterTheSteps) {
  // The entry is x² + x + (-1) = 0: the minus stands in the cell and the operator stays "+". The
  // discriminant is 1 + 4 = 5, so there are two real, irrational roots to compare.
  entry_input entry;
  entry.mode = mode_decimals;
  entry.cells = {{{"1", "", ""}, {"1", "", ""}, {"-1", "", ""}}};
  entry.operators = {"+", "+"};
  solve_session plain(1);
  solve_session extras(1);
  extras.extras_theme = [] { return 1; };
  plain.btn_solve2Click(entry);
  extras.btn_solve2Click(entry);

  std::vector<piece> with, without;
  read_solution(extras.texts.mg_result, with);
  read_solution(plain.texts.mg_result, without);
  std::vector<int> sections;
  std::string text;
  for (const piece& p : with) {
    // For a section piece, count carries the page_section value, so the list keeps the order in
    // which the parts were met.
    if (p.kind == piece_kind::section) sections.push_back(p.count);
    if (p.kind == piece_kind::text) text += p.text;
  }
  using s = page_section;
  // The whole list is compared, so a part that is missing, repeated or out of place fails.
  EXPECT_EQ(sections, (std::vector<int>{int(s::equation), int(s::roots), int(s::heading),
                                        int(s::steps), int(s::extras), int(s::vertex_form),
                                        int(s::factored_form), int(s::vieta)}));
  EXPECT_EQ(text.find("vertex ("), std::string::npos) << "the graph's labels are no text";
  EXPECT_NE(text.find("Vertex form:"), std::string::npos);

  const auto roots_with = read_roots(with);
  const auto roots_without = read_roots(without);
  // The loop indexes both lists by the size of the first, so unequal sizes have to stop the test
  // here.
  ASSERT_EQ(roots_with.size(), roots_without.size());
  for (std::size_t i = 0; i < roots_with.size(); ++i) {
    EXPECT_EQ(roots_with[i].re, roots_without[i].re);
    EXPECT_EQ(roots_with[i].im, roots_without[i].im);
  }
}

}  // namespace
}  // namespace zetra
