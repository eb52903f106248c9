// The screens' page: the worked solution with the section after it, in the theme in force.
#include <gtest/gtest.h>

#include "app_harness.hpp"
#include "present/result_page.hpp"
#include "solver/solve_session.hpp"

namespace zetra::app_test {
namespace {

TEST(ExtrasPage, TheScreenShowsTheSectionInTheCurrentTheme) {
  app_harness a;
  a.start();
  a.retype(0, "1");
  a.retype(1, "3");
  a.retype(2, "2");
  a.tap_solve();
  const std::string page = a.shown_page();
  EXPECT_NE(page.find("<div class=\"extras\""), std::string::npos);
  EXPECT_NE(page.find("stroke=\"#0189cd\""), std::string::npos) << "theme 1's curve";

  a.open_settings();
  a.tap_settings_tab();
  a.touch_swatch(4);
  a.tap_ok();
  a.tap_solve();
  EXPECT_NE(a.shown_page().find("stroke=\"#ec303a\""), std::string::npos) << "theme 4's curve";

  // The same page as a solve of the same entry with the section, which zetra-solve --extras
  // prints; the body above the section is the page body without it.
  solve_session reference(1);
  reference.extras_theme = [] { return 4; };
  solve_session plain(1);
  entry_input entry;
  entry.mode = mode_decimals;
  entry.cells = {{{"1", "", ""}, {"3", "", ""}, {"2", "", ""}}};
  entry.operators = {"-", "+"};
  reference.btn_solve2Click(entry);
  plain.btn_solve2Click(entry);
  EXPECT_EQ(a.shown_page(), reference.shown_page());
  EXPECT_TRUE(reference.texts.mg_result.starts_with(plain.texts.mg_result));
}

}  // namespace
}  // namespace zetra::app_test
