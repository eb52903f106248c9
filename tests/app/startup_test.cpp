// Start-up on the headless host: construction, the splash, the landscape lock at 300 ms, the
// first build at 1500 ms and the end of the splash 100 ms later.
#include <gtest/gtest.h>

#include "app_harness.hpp"
#include "i18n/catalogue.hpp"
#include "i18n/languages.hpp"
#include "i18n/themes.hpp"

namespace zetra::app_test {
namespace {

using policies = std::vector<orientation_policy>;

TEST(StartUp, ConstructionDetectsDeviceAndLanguageAndShowsNothing) {
  app_harness a;
  a.host.set_os_description("iPhone OS 16.1");
  a.host.set_language_code("de");
  a.app.emplace(a.host);

  EXPECT_EQ(a.app->mg_device, device_phone);
  EXPECT_EQ(a.app->settings.mg_language, language_from_device_code("de"));
  EXPECT_EQ(a.app->settings.mg_bgcolor, 1);
  EXPECT_EQ(a.app->settings.mg_format, 1);
  EXPECT_EQ(a.app->settings.mg_format2, mode_decimals);
  EXPECT_EQ(a.app->mg_resFormat, 2);
  EXPECT_EQ(a.host.live_count(), 0u);
  EXPECT_EQ(a.host.pending_timers(), 0u);
}

TEST(StartUp, SplashThenLandscapeLockThenFirstBuildInLandscape) {
  app_harness a;
  a.host.set_os_description("iPhone OS 16.1");
  a.device_size(640, 1136);  // a phone held upright
  document_class& app = a.launch();

  // The first entry: only the splash, any orientation, rotation on, no size changes heard.
  EXPECT_EQ(a.host.live_controls(),
            (std::vector<std::string>{"push_button splash_square", "text_box splash_mark"}));
  const auto& square = a.get<headless_button>(splash_names::square);
  EXPECT_EQ(square.box(), (rect{0, 0, 1136, 1136}));  // the larger side, for either orientation
  EXPECT_EQ(square.look().face, 0xffffffu);
  const auto& mark = a.get<headless_text_box>(splash_names::mark);
  EXPECT_EQ(mark.text(), "Zetra");
  EXPECT_EQ(mark.font(), (font{"Helvetica", 48, false}));
  EXPECT_EQ(mark.text_colour(), 0x000000u);
  EXPECT_EQ(mark.alignment(), align::centre);
  EXPECT_TRUE(mark.multiline());
  EXPECT_EQ(mark.box(), (rect{50, 400, 590, 200}));  // unscaled: width W - 50
  EXPECT_EQ(a.host.orientation_policies(), (policies{orientation_policy::any}));
  EXPECT_TRUE(a.host.auto_rotation());
  EXPECT_TRUE(a.host.single_touch_points());
  EXPECT_TRUE(a.host.top_left_unscaled());
  EXPECT_FALSE(a.host.size_change_subscribed());
  EXPECT_EQ(app.size.mg_orientation, orientation_portrait);

  a.wait(299);
  EXPECT_EQ(a.host.orientation_policies().size(), 1u);
  a.host.set_auto_rotation(false);
  a.wait(1);
  EXPECT_EQ(a.host.orientation_policies(),
            (policies{orientation_policy::any, orientation_policy::landscape}));
  EXPECT_TRUE(a.host.auto_rotation());

  a.wait(first_build_ms - 300 - 1);
  EXPECT_FALSE(a.main_screen_built());
  a.wait(1);
  // Built at the full-screen size, turned to landscape: 1136 x 640.
  ASSERT_TRUE(a.main_screen_built());
  EXPECT_EQ(app.size.mg_screen_width, 1136);
  EXPECT_EQ(app.size.mg_screen_height, 640);
  EXPECT_EQ(app.size.mg_orientation, orientation_landscape);
  EXPECT_EQ(a.solve_box().x, 390);  // 220 scaled by 1136 / 640
  EXPECT_EQ(a.solve_box().width, 355);
  EXPECT_EQ(app.tables.mga_font_size[0], page_font_handheld_1136);
  EXPECT_TRUE(app.mg_done);
  EXPECT_FALSE(app.mg_fully_done);
  // For the 100 ms wait the splash still covers the new build.
  const std::vector<std::string> live = a.host.live_controls();
  ASSERT_GE(live.size(), 2u);
  EXPECT_EQ(live[live.size() - 2], "push_button splash_square");
  EXPECT_EQ(live.back(), "text_box splash_mark");
  EXPECT_FALSE(a.host.size_change_subscribed());

  a.wait(99);
  EXPECT_TRUE(app.splash_shown());
  a.wait(1);
  EXPECT_FALSE(app.splash_shown());
  EXPECT_FALSE(a.shows(splash_names::mark));
  EXPECT_TRUE(a.host.size_change_subscribed());
  EXPECT_TRUE(a.host.auto_rotation());
  EXPECT_TRUE(app.mg_fully_done);
  EXPECT_FALSE(app.mg_resizing);
  EXPECT_TRUE(app.mga_stack.empty());
  EXPECT_EQ(a.host.pending_timers(), 0u);
}

TEST(StartUp, WithoutSettingsFileTheFirstScreenIsDecimalForm1InTheDeviceLanguage) {
  app_harness a;
  a.host.set_language_code("fr");
  a.start();
  const int french = language_from_device_code("fr");

  EXPECT_FALSE(a.settings_file().has_value());  // starting writes nothing
  EXPECT_EQ(a.cell_texts(), (std::vector<std::string>{"-2.5", "10", "5.2"}));
  EXPECT_EQ(a.term_labels(), (std::vector<std::string>{"X&#178;", "X", "= 0"}));
  EXPECT_EQ(a.button(main_names::fractions).label(), message(french, msg::fractions));
  EXPECT_EQ(a.main_background(), mga_color[1].btncolor);
  EXPECT_FALSE(a.button(main_names::history).enabled());
  EXPECT_EQ(a.shown_page(), a.empty_page());
}

// For 100 ms the first build lies beneath the splash. A filled rectangle let touches through:
// a tap on the covered Fractions button rebuilt the screen above the splash, a tap on Settings
// left the start-up for the settings screen.
TEST(StartUp, TouchesOnTheSplashReachNothingBeneath) {
  app_harness a;
  document_class& app = a.launch();
  a.wait(first_build_ms);
  ASSERT_TRUE(a.main_screen_built());
  const auto centre = [&a](std::string_view name) {
    const rect box = a.button(name).box();
    return point{box.x + box.width / 2, box.y + box.height / 2};
  };
  const std::uint64_t solve = a.button(main_names::solve).id();
  a.host.tap_at(centre(main_names::fractions));
  a.host.tap_at(centre(main_names::settings));
  EXPECT_EQ(app.settings.mg_format2, mode_decimals);
  EXPECT_EQ(a.button(main_names::solve).id(), solve);
  EXPECT_EQ(a.host.shown_scene(), scene_id::scene1);
  EXPECT_EQ(a.host.live_controls().back(), "text_box splash_mark");

  a.wait(100);
  EXPECT_FALSE(app.splash_shown());
  a.host.tap_at(centre(main_names::fractions));  // the splash is gone: the screen answers
  EXPECT_EQ(app.settings.mg_format2, mode_fractions);
}

TEST(StartUp, UnknownScreenResolutionKeepsTheReferenceSizeForTheSplash) {
  app_harness a;
  a.host.set_screen_resolution({0, 0});
  a.host.set_full_screen_size({1024, 768});
  a.launch();
  EXPECT_EQ(a.get<headless_button>(splash_names::square).box(), (rect{0, 0, 640, 640}));
  a.wait(start_up_ms);
  EXPECT_EQ(a.app->size.mg_screen_width, 1024);  // the first build takes the full-screen size
  EXPECT_EQ(a.app->size.mg_screen_height, 768);
}

TEST(StartUp, FirstBuildWaitsForAUsableSize) {
  app_harness a;
  a.host.set_full_screen_size({0, 0});
  a.launch();
  a.wait(first_build_ms + 250);
  EXPECT_FALSE(a.main_screen_built());
  EXPECT_TRUE(a.app->splash_shown());

  a.host.set_full_screen_size({800, 600});
  a.wait(50);  // the next attempt, 100 ms after the last
  EXPECT_TRUE(a.main_screen_built());
  EXPECT_TRUE(a.app->splash_shown());
  a.wait(100);
  EXPECT_FALSE(a.app->splash_shown());
  EXPECT_TRUE(a.app->mg_fully_done);
}

TEST(StartUp, DestroyingTheApplicationLeavesTheHostClean) {
  for (const int ms : {0, 1550, start_up_ms}) {
    SCOPED_TRACE(ms);
    app_harness a;
    a.launch();
    a.wait(ms);
    a.app.reset();
    EXPECT_EQ(a.host.live_count(), 0u);
    EXPECT_EQ(a.host.pending_timers(), 0u);
    EXPECT_FALSE(a.host.size_change_subscribed());
    a.host.show_scene(scene_id::scene1);  // the entry steps are released with the app
    a.wait(2000);
    EXPECT_EQ(a.host.live_count(), 0u);
  }
}

}  // namespace
}  // namespace zetra::app_test
