// The section in a solve session: after the golden body, which stays byte for byte; in the
// solve's language; never in the history; shown again from the history button.
#include <gtest/gtest.h>

#include <string>

#include "present/result_page.hpp"
#include "solve_records.hpp"
#include "solver/solve_session.hpp"

namespace zetra {
namespace {

constexpr std::string_view section_start = "<div class=\"extras\"";

TEST(ExtrasSection, FollowsTheUnchangedBodyOfEveryGoldenSolve) {
  int with_section = 0;
  for (const solve_record& record : load_records()) {
    SCOPED_TRACE(record.name);
    solve_session plain(record.language);
    solve_session extras(record.language);
    extras.extras_theme = [] { return 1; };
    EXPECT_EQ(plain.btn_solve2Click(record.entry), extras.btn_solve2Click(record.entry));

    const std::string& result = extras.texts.mg_result;
    ASSERT_TRUE(result.starts_with(record.body));
    const std::string_view section = std::string_view(result).substr(record.body.size());
    EXPECT_TRUE(section.empty() || section.starts_with(section_start)) << section;
    with_section += !section.empty();
    if (record.outcome != solve_outcome::solved) {
      EXPECT_TRUE(section.empty());
    }

    EXPECT_EQ(extras.texts.m_solution, record.solution);
    EXPECT_EQ(extras.history.text(), plain.history.text()) << "the history keeps what it kept";
    EXPECT_EQ(extras.shown_page(), result_page(extras.frame, result));
  }
  EXPECT_GT(with_section, 20);
}

TEST(ExtrasSection, ComesBackFromTheHistoryButtonInTheSolvesLanguage) {
  solve_session session(3);  // German
  session.extras_theme = [] { return 1; };
  entry_input entry;
  entry.mode = mode_decimals;
  entry.cells = {{{"1", "", ""}, {"3", "", ""}, {"2", "", ""}}};
  entry.operators = {"-", "+"};
  session.btn_solve2Click(entry);
  const std::string page = session.shown_page();
  for (const std::string_view word :
       {"Scheitelpunktform:", "Linearfaktorform:", "Satz von Vieta:", "Scheitelpunkt ("}) {
    EXPECT_NE(page.find(word), std::string::npos) << word;
  }
  session.btn_hClick();
  EXPECT_EQ(session.shown_page().find(section_start), std::string::npos);
  session.btn_hClick();
  EXPECT_EQ(session.shown_page(), page);
}

}  // namespace
}  // namespace zetra
