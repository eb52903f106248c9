// The fit rule: a display held upright is turned only where the host locks the orientation;
// elsewhere the landscape screen is scaled to the width and the height left over goes to the
// result view (main screen) or the background (settings screen), so nothing is cut off.
#include <gtest/gtest.h>

#include <optional>

#include "app_harness.hpp"
#include "layout/screen_fit.hpp"

namespace zetra::app_test {
namespace {

TEST(ScreenFit, WorkingSizeForEachDisplayShape) {
  struct row {
    const char* name;
    pixel_size full;
    bool can_lock;
    int width, height, extra;
  };
  const row rows[] = {
      {"landscape, locked", {844, 390}, true, 844, 390, 0},
      {"landscape, unlocked: taken as it is", {844, 390}, false, 844, 390, 0},
      {"upright, locked: turned", {390, 844}, true, 844, 390, 0},
      // 390 * 410 / 640 = 249.84: truncated like every scaled length
      {"upright phone, unlocked", {390, 844}, false, 390, 249, 595},
      {"upright window, unlocked", {600, 900}, false, 600, 384, 516},
      {"square counts as upright", {640, 640}, false, 640, 410, 230},
      {"square, locked", {640, 640}, true, 640, 640, 0},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    const working_size fit = landscape_fit(r.full, r.can_lock);
    EXPECT_EQ(fit.mg_screen_width, r.width);
    EXPECT_EQ(fit.mg_screen_height, r.height);
    EXPECT_EQ(fit.extra_height, r.extra);
    EXPECT_EQ(fit.mg_orientation, orientation_landscape);
  }
}

std::optional<rect> box_of_control(const headless_control& c) {
  if (const auto* b = dynamic_cast<const headless_button*>(&c)) return b->box();
  if (const auto* f = dynamic_cast<const headless_field*>(&c)) return f->box();
  if (const auto* l = dynamic_cast<const headless_list*>(&c)) return l->box();
  if (const auto* t = dynamic_cast<const headless_text_box*>(&c)) return t->box();
  if (const auto* r = dynamic_cast<const headless_rectangle*>(&c)) return r->box();
  if (const auto* v = dynamic_cast<const headless_html_view*>(&c)) {
    if (v->attached()) return v->box();  // a detached view keeps the box it last had
  }
  return std::nullopt;
}

// Every live control with a box lies inside the display, none is cut off.
void expect_all_inside(app_harness& a, pixel_size display) {
  for (const std::string& kind_name : a.host.live_controls()) {
    const std::string name = kind_name.substr(kind_name.find(' ') + 1);
    // The design's own rights box reaches below its 410 pixels (y 370, height 50) at every
    // size; its one line of text stands at the top.
    if (name == settings_names::rights_notice) continue;
    const std::optional<rect> box = box_of_control(*a.host.find(name));
    if (!box) continue;
    SCOPED_TRACE(kind_name);
    EXPECT_GE(box->x, 0);
    EXPECT_GE(box->y, 0);
    EXPECT_LE(box->right(), display.width);
    EXPECT_LE(box->bottom(), display.height);
  }
}

struct unlocked_harness : app_harness {
  explicit unlocked_harness(pixel_size display) {
    host.set_can_lock_orientation(false);
    device_size(display.width, display.height);
  }
};

TEST(ScreenFit, UprightWindowShowsTheWholeMainScreenWithATallerResultView) {
  unlocked_harness a({600, 900});
  document_class& app = a.start();
  EXPECT_EQ(app.size.mg_screen_width, 600);
  EXPECT_EQ(app.size.mg_screen_height, 384);
  EXPECT_EQ(app.size.extra_height, 516);
  expect_all_inside(a, {600, 900});
  EXPECT_EQ(a.get<headless_rectangle>(main_names::background).box(), (rect{0, 0, 600, 900}));
  EXPECT_EQ(a.solve_box().x, 206);  // 220 * 600 / 640: scaled to the width
  // Clear stays on the bottom edge, and the result view takes the height between.
  const rect clear = a.button(main_names::clear).box();
  EXPECT_EQ(clear.y, 352 + 516);
  const rect view = a.get<headless_html_view>(main_names::result_webview).box();
  EXPECT_GT(view.height, 516);
  EXPECT_LT(view.bottom(), clear.y);
  EXPECT_GT(view.y, a.solve_box().bottom());

  a.tap_solve();
  EXPECT_NE(a.shown_page(), a.empty_page());
}

TEST(ScreenFit, TurningAnUnlockedDisplayRebuildsForEachShapeAndKeepsTheWork) {
  unlocked_harness a({900, 600});
  document_class& app = a.start();
  a.retype(0, "3");
  a.tap_solve();
  const std::string solved = a.shown_page();

  a.turn_display(600, 900);  // not the same size as 900 x 600 when nothing turns
  EXPECT_EQ(app.size.mg_screen_width, 600);
  EXPECT_EQ(app.size.extra_height, 516);
  expect_all_inside(a, {600, 900});
  EXPECT_EQ(a.cell(0).text(), "3");
  EXPECT_EQ(a.shown_page(), solved);
  a.wait(100);

  const std::uint64_t solve = a.button(main_names::solve).id();
  a.turn_display(600, 900);  // the same again: nothing rebuilt
  EXPECT_EQ(a.button(main_names::solve).id(), solve);
  a.wait(100);

  a.turn_display(900, 600);
  EXPECT_EQ(app.size.mg_screen_width, 900);
  EXPECT_EQ(app.size.mg_screen_height, 600);
  EXPECT_EQ(app.size.extra_height, 0);
  expect_all_inside(a, {900, 600});
  a.wait(100);
  EXPECT_TRUE(a.host.size_change_subscribed());
  EXPECT_EQ(a.host.pending_timers(), 0u);
}

TEST(ScreenFit, SettingsScreenOnAnUprightWindowFitsWithTheBackgroundBelow) {
  unlocked_harness a({600, 900});
  a.start();
  a.open_settings();
  expect_all_inside(a, {600, 900});
  EXPECT_EQ(a.get<headless_button>(settings_names::background_button).box(),
            (rect{0, 0, 600, 900}));
  a.tap_settings_tab();
  expect_all_inside(a, {600, 900});

  a.turn_display(900, 600);  // the settings screen follows the display
  expect_all_inside(a, {900, 600});
  a.wait(100);
  a.turn_display(500, 1000);
  expect_all_inside(a, {500, 1000});
  a.wait(100);
  a.tap_ok();
  ASSERT_TRUE(a.main_screen_built());
  expect_all_inside(a, {500, 1000});
  EXPECT_EQ(a.app->size.mg_screen_width, 500);
}

}  // namespace
}  // namespace zetra::app_test
