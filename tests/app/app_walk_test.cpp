// One walk through the whole application, as a user goes: start, solve, look at the history,
// change language, theme and form, come back, solve again, turn the display.
#include <gtest/gtest.h>

#include <algorithm>

#include "app_harness.hpp"
#include "i18n/catalogue.hpp"
#include "i18n/themes.hpp"

namespace zetra::app_test {
namespace {

using strings = std::vector<std::string>;

constexpr int english = 1;
constexpr int german = 3;

bool contains(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

void expect_main_screen(app_harness& a, int language, int theme, const strings& labels) {
  EXPECT_EQ(a.button(main_names::fractions).label(), message(language, msg::fractions));
  EXPECT_EQ(a.button(main_names::solve).label(), message(language, msg::solve));
  EXPECT_EQ(a.button(main_names::clear).label(), message(language, msg::clear));
  EXPECT_EQ(a.get<headless_text_box>(main_names::settings_label).text(),
            message(language, msg::settings));
  EXPECT_EQ(a.main_background(), mga_color[static_cast<std::size_t>(theme)].btncolor);
  EXPECT_EQ(a.term_labels(), labels);
}

TEST(AppWalk, StartSolveSettingsSolveResize) {
  app_harness a;
  document_class& app = a.start();
  expect_main_screen(a, english, 1, {"X&#178;", "X", "= 0"});

  // 0 x² + 0 x + 5 = 0 has no solution.
  a.retype(0, "0");
  a.retype(1, "0");
  a.retype(2, "5");
  a.tap_solve();
  EXPECT_TRUE(contains(a.shown_page(), message(english, msg::no_solutions)));
  a.tap_history();
  EXPECT_EQ(a.shown_page(), a.history_page());

  a.open_settings();
  EXPECT_EQ(a.button(settings_names::about_tab).label(), message(english, msg::about));
  a.tap_settings_tab();
  a.choose_language(german);
  a.touch_swatch(3);  // rebuilt in theme 3, now in German
  EXPECT_EQ(a.button(settings_names::settings_tab).label(), message(german, msg::settings));
  EXPECT_EQ(a.get<headless_rectangle>(settings_names::top_bar).fill(), mga_color[3].bgcolor);
  a.choose_form_item(1);  // "ax2 + bx = 0"
  a.tap_ok();
  EXPECT_EQ(a.settings_file(), "btncolor_3_1;mg_language_3;mg_format_2;mg_format2_1;");

  expect_main_screen(a, german, 3, {"X&#178;", "X = 0"});
  EXPECT_EQ(a.cell_texts(), (strings{"0", "0"}));  // stored when leaving
  EXPECT_EQ(a.shown_page(), a.empty_page());
  EXPECT_TRUE(a.button(main_names::history).enabled());

  // 0 x² + 0 x = 0 holds for every x.
  a.tap_solve();
  EXPECT_TRUE(contains(a.shown_page(), message(german, msg::infinite_solutions)));

  a.turn_display(1136, 640);
  a.wait(100);
  expect_main_screen(a, german, 3, {"X&#178;", "X = 0"});
  EXPECT_EQ(a.solve_box().x, 390);
  EXPECT_TRUE(
      contains(a.shown_page(), message(german, msg::infinite_solutions)));  // the solution stays
  a.tap_history();
  EXPECT_EQ(a.shown_page(), a.history_page());
  // Each entry in the language it was written in, the newest first.
  const std::string& history = app.session.history.text();
  EXPECT_EQ(app.session.history.count(), 2);
  const std::size_t newer = history.find(message(german, msg::infinite_solutions));
  const std::size_t older = history.find(message(english, msg::no_solutions));
  ASSERT_NE(newer, std::string::npos);
  ASSERT_NE(older, std::string::npos);
  EXPECT_LT(newer, older);

  // Nothing left over: exactly the controls a fresh start with these settings has.
  app_harness fresh;
  fresh.host.put_file(settings_file_name, *a.settings_file());
  fresh.device_size(1136, 640);
  fresh.start();
  // (The kept result view lies lower after a rebuild, so the order may differ.)
  strings walked = a.host.live_controls();
  strings built = fresh.host.live_controls();
  std::sort(walked.begin(), walked.end());
  std::sort(built.begin(), built.end());
  EXPECT_EQ(walked, built);
  EXPECT_EQ(a.host.pending_timers(), 0u);
}

}  // namespace
}  // namespace zetra::app_test
