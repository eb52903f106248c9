// Layout requests after start-up: size changes on either screen, sizes not yet usable, the
// order of requests and the answers of a single layout attempt.
#include <gtest/gtest.h>

#include "app_harness.hpp"

namespace zetra::app_test {
namespace {

using strings = std::vector<std::string>;

TEST(Resize, NewSizeKeepsTheTypedEntryAndTheShownResult) {
  app_harness a;
  document_class& app = a.start();
  const std::uint64_t view = a.get<headless_html_view>(main_names::result_webview).id();
  a.retype(0, "7");  // typed, never stored by a button
  a.tap_solve();
  const std::string solved = a.shown_page();
  ASSERT_NE(solved, a.empty_page());

  a.turn_display(1136, 640);
  // Rebuilt at once, with the display held still and no further size changes heard.
  EXPECT_EQ(a.solve_box().x, 390);
  EXPECT_EQ(a.cell_texts(), (strings{"7", "10", "5.2"}));
  EXPECT_EQ(a.shown_page(), solved);  // not the empty page: the solution stays
  EXPECT_EQ(app.session.history.count(), 1);
  EXPECT_EQ(a.get<headless_html_view>(main_names::result_webview).id(), view);  // kept
  EXPECT_TRUE(a.get<headless_html_view>(main_names::result_webview).attached());
  EXPECT_FALSE(a.host.auto_rotation());
  EXPECT_FALSE(a.host.size_change_subscribed());
  EXPECT_TRUE(app.mg_resizing);

  a.wait(99);
  EXPECT_FALSE(a.host.size_change_subscribed());
  a.wait(1);
  EXPECT_TRUE(a.host.auto_rotation());
  EXPECT_TRUE(a.host.size_change_subscribed());
  EXPECT_FALSE(app.mg_resizing);
  EXPECT_TRUE(app.mga_stack.empty());
  EXPECT_EQ(a.host.pending_timers(), 0u);
}

// The page comes back built for the new size: a phone's base font grows at 1136 pixels.
TEST(Resize, ResultComesBackInThePageOfTheNewSize) {
  app_harness a;
  a.host.set_os_description("iPhone OS 16.1");
  a.device_size(960, 640);
  document_class& app = a.start();
  a.tap_solve();
  const std::string body = app.session.texts.mg_result;
  const std::string at_960 = a.shown_page();

  a.turn_display(1136, 640);
  EXPECT_EQ(app.tables.mga_font_size[0], 54);
  EXPECT_EQ(a.shown_page(), result_page(app.session.frame, body));
  EXPECT_NE(a.shown_page(), at_960);
}

TEST(Resize, TypingAfterASolveIsKeptWithTheEmptyResultItGave) {
  app_harness a;
  a.start();
  a.tap_solve();
  a.retype(2, "1,,5");  // the edit empties the result
  a.turn_display(1136, 640);
  EXPECT_EQ(a.cell_texts(), (strings{"-2.5", "10", "1.5"}));
  EXPECT_EQ(a.shown_page(), a.empty_page());
}

TEST(Resize, RebuildOnTheHistoryPageStaysOnIt) {
  app_harness a;
  a.start();
  a.tap_solve();
  a.tap_history();
  ASSERT_EQ(a.shown_page(), a.history_page());
  a.turn_display(960, 640);
  EXPECT_EQ(a.solve_box().x, 330);
  EXPECT_EQ(a.shown_page(), a.history_page());
}

TEST(Resize, SameSizeRebuildsNothing) {
  for (const pixel_size same : {pixel_size{640, 410}, pixel_size{410, 640}}) {
    SCOPED_TRACE(same.width);
    app_harness a;
    a.start();
    a.tap_solve();
    const std::string solved = a.shown_page();
    const std::uint64_t solve = a.button(main_names::solve).id();

    a.turn_display(same.width, same.height);  // upright, it is the same landscape size
    EXPECT_EQ(a.button(main_names::solve).id(), solve);
    EXPECT_EQ(a.shown_page(), solved);
    a.wait(100);
    EXPECT_TRUE(a.host.size_change_subscribed());
    EXPECT_EQ(a.host.pending_timers(), 0u);
  }
}

TEST(Resize, UnusableSizeRetriesEvery100MsUntilUsable) {
  app_harness a;
  document_class& app = a.start();
  const std::uint64_t solve = a.button(main_names::solve).id();

  a.turn_display(100, 600);
  EXPECT_EQ(a.button(main_names::solve).id(), solve);
  EXPECT_FALSE(app.mg_resizing);
  EXPECT_EQ(app.mga_stack.size(), 1u);
  EXPECT_EQ(a.host.pending_timers(), 1u);
  a.wait(200);
  EXPECT_EQ(a.button(main_names::solve).id(), solve);
  // The event thread is free: the screen still answers.
  a.retype(0, "3");
  EXPECT_EQ(a.cell(0).text(), "3");

  a.wait(50);
  a.host.set_full_screen_size({600, 1000});  // the next attempt is 50 ms away
  a.wait(49);
  EXPECT_EQ(a.button(main_names::solve).id(), solve);
  a.wait(1);
  EXPECT_NE(a.button(main_names::solve).id(), solve);
  EXPECT_EQ(app.size.mg_screen_width, 1000);
  EXPECT_EQ(app.size.mg_screen_height, 600);
  EXPECT_EQ(a.cell(0).text(), "3");  // typed while the request waited, kept
  a.wait(100);
  EXPECT_TRUE(a.host.size_change_subscribed());
  EXPECT_EQ(a.host.pending_timers(), 0u);
}

TEST(Resize, SizeChangeMissedDuringARequestIsCaughtUp) {
  app_harness a;
  document_class& app = a.start();
  a.turn_display(1136, 640);
  a.wait(50);
  a.turn_display(800, 600);  // nobody listens while the rebuild settles
  EXPECT_EQ(app.size.mg_screen_width, 1136);
  a.wait(50);
  EXPECT_EQ(app.size.mg_screen_width, 800);
  EXPECT_EQ(app.size.mg_screen_height, 600);
  a.wait(100);
  EXPECT_TRUE(a.host.size_change_subscribed());
  EXPECT_EQ(a.host.pending_timers(), 0u);
}

// The settings screen follows the display too: a change that came while a request had stopped
// listening once left it laid out for the old size until OK.
TEST(Resize, SizeChangeMissedDuringARequestIsCaughtUpOnTheSettingsScreen) {
  app_harness a;
  document_class& app = a.start();
  a.open_settings();
  a.turn_display(1136, 640);
  a.wait(50);
  a.turn_display(800, 600);  // nobody listens while the layout settles
  a.wait(50);
  EXPECT_EQ(app.size.mg_screen_width, 800);
  EXPECT_EQ(app.size.mg_screen_height, 600);
  const rect ok = a.button(settings_names::ok).box();
  EXPECT_EQ(ok.x, (800 - ok.width) / 2);
  a.wait(100);
  EXPECT_TRUE(a.host.size_change_subscribed());
  EXPECT_EQ(a.host.pending_timers(), 0u);
}

TEST(Resize, SizeChangeMissedWhileLeavingForTheSettingsScreenIsCaughtUpThere) {
  app_harness a;
  document_class& app = a.start();
  a.turn_display(1136, 640);  // the main screen is rebuilt and the request settles
  a.open_settings();          // entered at the main screen's size
  a.turn_display(480, 900);   // not heard
  a.wait(100);
  EXPECT_EQ(app.size.mg_screen_width, 480);
  EXPECT_EQ(app.size.mg_screen_height, 900);
  a.wait(100);
  EXPECT_TRUE(a.host.size_change_subscribed());
  EXPECT_EQ(a.host.pending_timers(), 0u);
}

TEST(Resize, SizeChangeOnTheSettingsScreenLeavesTheMainScreenUntilOk) {
  app_harness a;
  document_class& app = a.start();
  a.open_settings();
  ASSERT_TRUE(a.settings_screen_built());
  const std::size_t settings_controls = a.host.live_count();

  a.turn_display(1136, 640);
  EXPECT_FALSE(a.main_screen_built());
  // The settings screen follows the display; the OK button stays centred on it.
  EXPECT_EQ(a.host.live_count(), settings_controls);
  const rect ok = a.button(settings_names::ok).box();
  EXPECT_EQ(ok.x, (1136 - ok.width) / 2);
  EXPECT_EQ(ok.width, 177);  // 100 scaled by 1136 / 640
  a.wait(100);
  EXPECT_TRUE(a.host.size_change_subscribed());

  a.tap_ok();
  ASSERT_TRUE(a.main_screen_built());
  EXPECT_EQ(a.solve_box().x, 390);
  EXPECT_EQ(app.size.mg_screen_width, 1136);
  EXPECT_EQ(app.size.mg_screen_height, 640);
}

TEST(Resize, ReturnFromSettingsWaitsForTheRequestThatHoldsTheScreen) {
  app_harness a;
  a.start();
  a.open_settings();
  a.turn_display(1136, 640);  // holds the screen for its 100 ms wait
  a.tap_ok();
  EXPECT_FALSE(a.main_screen_built());
  a.wait(100);
  ASSERT_TRUE(a.main_screen_built());
  EXPECT_EQ(a.solve_box().x, 390);
  EXPECT_TRUE(a.app->mga_stack.empty());
  EXPECT_EQ(a.host.pending_timers(), 0u);
  EXPECT_TRUE(a.host.size_change_subscribed());
}

TEST(Resize, RequestDroppedByTheMainScreenEntryMakesNoFurtherAttempts) {
  app_harness a;
  document_class& app = a.start();
  a.open_settings();
  a.turn_display(100, 600);  // waits for a usable size
  a.tap_ok();                // the entry empties the queue; its own request waits too
  EXPECT_EQ(app.mga_stack.size(), 1u);
  EXPECT_FALSE(a.main_screen_built());

  a.host.set_full_screen_size({800, 600});
  a.wait(100);
  ASSERT_TRUE(a.main_screen_built());
  EXPECT_EQ(app.size.mg_screen_width, 800);
  EXPECT_TRUE(app.mga_stack.empty());
  EXPECT_EQ(a.host.pending_timers(), 0u);
  EXPECT_TRUE(a.host.size_change_subscribed());
  EXPECT_TRUE(a.host.auto_rotation());
}

TEST(Resize, ProcessResizeAnswersForTheHeadOfTheQueueOnly) {
  app_harness a;
  document_class& app = a.start();
  app.mga_stack = {5000.0, 6000.0};
  EXPECT_EQ(app.processResize(6000.0), 0);  // not its turn
  a.host.set_full_screen_size({100, 50});
  EXPECT_EQ(app.processResize(5000.0), -2);
  EXPECT_FALSE(app.mg_resizing);
  a.host.set_full_screen_size({800, 500});
  EXPECT_EQ(app.processResize(5000.0), 1);
  EXPECT_TRUE(app.mg_resizing);
  EXPECT_EQ(app.size.mg_screen_width, 800);
  EXPECT_EQ(app.processResize(5000.0), -1);  // the screen is held
  EXPECT_EQ(app.processResize(6000.0), -1);
}

}  // namespace
}  // namespace zetra::app_test
