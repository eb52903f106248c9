// The flow between the main screen and the settings screen.
#include <gtest/gtest.h>

#include "app_harness.hpp"
#include "i18n/catalogue.hpp"
#include "i18n/themes.hpp"

namespace zetra::app_test {
namespace {

using strings = std::vector<std::string>;

constexpr int english = 1;
constexpr int german = 3;

bool in_settings_mode(app_harness& a) {
  return a.get<headless_list>(settings_names::language_list).visible();
}

TEST(SceneFlow, SettingsButtonLeavesForScene2AndOkComesBack) {
  app_harness a;
  a.start();
  a.open_settings();
  EXPECT_EQ(a.host.shown_scene(), scene_id::scene2);
  EXPECT_FALSE(a.main_screen_built());
  EXPECT_TRUE(a.settings_screen_built());
  EXPECT_FALSE(a.get<headless_html_view>(main_names::result_webview).attached());

  a.tap_ok();
  EXPECT_EQ(a.host.shown_scene(), scene_id::scene1);
  EXPECT_FALSE(a.settings_screen_built());
  EXPECT_TRUE(a.main_screen_built());
  EXPECT_TRUE(a.app->mg_done);
  EXPECT_TRUE(a.app->mga_stack.empty());
  EXPECT_FALSE(a.app->mg_resizing);
  EXPECT_EQ(a.host.pending_timers(), 0u);  // carried out at once
  EXPECT_EQ(a.host.orientation_policies().back(), orientation_policy::landscape);
  EXPECT_TRUE(a.host.auto_rotation());
  EXPECT_TRUE(a.host.size_change_subscribed());
}

TEST(SceneFlow, ReturnRebuildsFromTheStoredEntryWithANewResultView) {
  app_harness a;
  a.start();
  a.retype(0, "4");
  a.tap_solve();
  a.tap_history();
  const std::uint64_t view = a.get<headless_html_view>(main_names::result_webview).id();

  a.open_settings();
  a.tap_ok();
  EXPECT_EQ(a.cell_texts(), (strings{"4", "10", "5.2"}));  // stored on leaving
  EXPECT_NE(a.get<headless_html_view>(main_names::result_webview).id(), view);
  EXPECT_EQ(a.host.with_role(main_roles::result_view).size(), 1u);
  EXPECT_FALSE(a.app->session.mg_ishistory);
  EXPECT_EQ(a.shown_page(), a.empty_page());  // neither the solution nor the history
  EXPECT_TRUE(a.button(main_names::history).enabled());
  a.tap_history();
  EXPECT_EQ(a.shown_page(), a.history_page());
}

TEST(SceneFlow, SettingsScreenOpensInAboutModeFirstThenInTheModeLastChosen) {
  app_harness a;
  a.start();
  a.open_settings();
  EXPECT_FALSE(in_settings_mode(a));
  EXPECT_TRUE(a.get<headless_text_box>(settings_names::title_block).visible());
  EXPECT_TRUE(a.button(settings_names::terms).visible());
  a.tap_settings_tab();
  EXPECT_TRUE(in_settings_mode(a));
  a.tap_ok();

  a.open_settings();
  EXPECT_TRUE(in_settings_mode(a));
  EXPECT_FALSE(a.get<headless_text_box>(settings_names::title_block).visible());
}

TEST(SceneFlow, GermanChosenShowsOnTheMainScreenAfterOk) {
  app_harness a;
  a.start();
  a.open_settings();
  a.tap_settings_tab();
  a.choose_language(german);
  // The settings screen keeps its texts until it is built again.
  EXPECT_EQ(a.button(settings_names::about_tab).label(), message(english, msg::about));
  a.tap_ok();
  EXPECT_EQ(a.button(main_names::fractions).label(), message(german, msg::fractions));
  EXPECT_EQ(a.button(main_names::decimals).label(), message(german, msg::decimals));
  EXPECT_EQ(a.button(main_names::solve).label(), message(german, msg::solve));
  EXPECT_EQ(a.button(main_names::clear).label(), message(german, msg::clear));
  EXPECT_EQ(a.get<headless_text_box>(main_names::settings_label).text(),
            message(german, msg::settings));
}

TEST(SceneFlow, SwatchRebuildsTheSettingsScreenInItsThemeAtOnce) {
  app_harness a;
  a.start();
  a.open_settings();
  a.tap_settings_tab();
  const std::optional<std::string> written = a.settings_file();
  a.touch_swatch(4);
  EXPECT_TRUE(in_settings_mode(a));
  EXPECT_EQ(a.get<headless_rectangle>(settings_names::top_bar).fill(), mga_color[4].bgcolor);
  EXPECT_EQ(a.button(settings_names::swatch(4)).normal_look().outline, swatch_frame_current);
  EXPECT_EQ(a.button(settings_names::swatch(1)).normal_look().outline, swatch_frame_other);
  EXPECT_EQ(a.settings_file(), written);  // a swatch writes nothing
  a.tap_ok();
  EXPECT_EQ(a.main_background(), mga_color[4].btncolor);
}

TEST(SceneFlow, FormListSetsForm3AndTheMainScreenReturnsInIt) {
  app_harness a;
  document_class& app = a.start();
  a.open_settings();
  a.tap_settings_tab();
  a.choose_form_item(2);  // "ax2 + c = 0"
  EXPECT_EQ(app.settings.mg_format, 3);
  a.tap_ok();
  EXPECT_EQ(a.term_labels(), (strings{"X&#178;", "= 0"}));
  EXPECT_EQ(a.cell_texts(), (strings{"-2.5", "10"}));  // row 1 holds c in form 3
}

// The splash takes the touches, but the first build beneath it is live for 100 ms: a key press
// can still work its buttons. Leaving for the settings screen and coming back within that wait
// once restarted the start-up count: the display stayed blank, splash removed and no main
// screen, until a second first build 1.5 s on, and the display was no longer landscape only.
TEST(SceneFlow, ReturnWithinTheFirstBuildsWaitRebuildsTheMainScreenAtOnce) {
  app_harness a;
  document_class& app = a.launch();
  a.wait(first_build_ms);
  ASSERT_TRUE(a.main_screen_built());
  ASSERT_TRUE(app.splash_shown());
  a.open_settings();
  a.tap_ok();

  a.wait(100);  // the first build's wait ends; the return, held off meanwhile, rebuilds
  EXPECT_TRUE(a.main_screen_built());
  EXPECT_FALSE(app.splash_shown());
  EXPECT_TRUE(app.mg_fully_done);
  EXPECT_EQ(a.host.orientation_policies().back(), orientation_policy::landscape);
  a.wait(100);
  EXPECT_TRUE(app.mga_stack.empty());
  EXPECT_EQ(a.host.pending_timers(), 0u);
  EXPECT_TRUE(a.host.size_change_subscribed());
  a.wait(2000);  // and no second first build comes
  EXPECT_EQ(a.host.orientation_policies().back(), orientation_policy::landscape);
  EXPECT_EQ(a.host.with_role(main_roles::solve_button).size(), 1u);
}

}  // namespace
}  // namespace zetra::app_test
