// The settings and about screen on the headless host: what each mode shows and where, the tabs,
// the lists, the swatches, OK, the links, and that a tear-down removes exactly what a build made.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/headless/headless_host.hpp"
#include "i18n/catalogue.hpp"
#include "i18n/themes.hpp"
#include "layout/layout_tables.hpp"
#include "ui/settings_screen.hpp"
#include "ui/settings_screen_names.hpp"

namespace zetra {
namespace {

namespace n = settings_names;

// Both landscape ratios are 1 at this size, so offsets such as 10, 7 and 60 come through unscaled.
// The wide size gives the ratios 1136 / 640 = 1.775 and 640 / 410, about 1.56, which differ, so a
// box scaled by the wrong ratio shows up.
constexpr working_size reference_size{640, 410, orientation_landscape};
constexpr working_size wide_size{1136, 640, orientation_landscape};
constexpr working_size upright_size{410, 640, orientation_portrait};
// The count is the same in both modes, because a build makes the controls of both and hides those
// the current mode does not use. A control added to the screen or taken from it changes this
// number.
constexpr std::size_t controls_per_build = 29;
constexpr std::string_view written_file = "settings";

/// The settings screen composed with the application state it changes, its table scaled for
/// `size` as the settings screen entry scales it, and a settings writer on the host's storage
/// that records the values in force when the screen asks for a write (the file's own text is
/// the application's).
struct settings_harness {
  headless_host host;
  working_size size;
  layout_tables tables;
  bool mg_settings = false;
  int mg_language = 1;
  int mg_format = 1;
  int mg_bgcolor = 1;
  int writes = 0;
  int main_shown = 0;
  // Declared last because its initialiser calls context(), which uses the host, the size and the
  // table. Members are initialised in the order they are declared, so moving the screen up would
  // hand it members that are not yet constructed.
  settings_screen screen;

  // The screen is composed first, and only then are the mode set and the table scaled. This works
  // because the context refers to these members and does not hold copies. The first build comes
  // last, so a test that changes the language, theme or form afterwards has to call init_app2
  // again to see it.
  explicit settings_harness(working_size at = reference_size, bool settings_mode = false)
      : size(at), screen(context()) {
    mg_settings = settings_mode;
    tables.resize_elements2(size);
    screen.init_app2();
  }

  // The orientation picks the table row once, while the screen is being composed, so size must
  // already hold its final value. Both callbacks capture this, which ties the context to this
  // harness object: it must stay where it was constructed.
  settings_screen_context context() {
    return {.controls = host,
            .scenes = host,
            .browser = host,
            .layout = tables.mgla_scene2[static_cast<std::size_t>(size.mg_orientation)],
            .size = size,
            .mg_settings = mg_settings,
            .mg_language = mg_language,
            .mg_format = mg_format,
            .mg_bgcolor = mg_bgcolor,
            .write_settings =
                [this] {
                  // Counted before the write is tried, so writes tells how often the screen asked
                  // for one, not how often one succeeded. With failing writes it still goes up
                  // while file() stays "(none)".
                  ++writes;
                  // The values are read at the moment of the call, so the text shows which changes
                  // had reached the state by then, for example "theme 6 language 9 form 3". The
                  // host's result is passed back so that the screen meets a failed write as it
                  // would in the application.
                  return host.write_file(written_file, "theme " + std::to_string(mg_bgcolor) +
                                                           " language " +
                                                           std::to_string(mg_language) + " form " +
                                                           std::to_string(mg_format));
                },
            .show_main_screen = [this] { ++main_shown; }};
  }

  template <class T>
  T& get(std::string_view name) {
    return host.get_as<T>(name);
  }
  headless_button& button(std::string_view name) { return get<headless_button>(name); }
  headless_text_box& text(std::string_view name) { return get<headless_text_box>(name); }
  headless_list& list(std::string_view name) { return get<headless_list>(name); }
  headless_button& swatch(int k) { return button(n::swatch(k)); }

  // Looks the control up by name and picks the host's tap for its concrete type. A missing name,
  // or a control that is not a button, text box or triangle, throws and so fails the test instead
  // of passing silently. Tabs, swatches and OK tear the build down during the tap, so a reference
  // to a control taken before such a tap must not be used after it.
  void tap(std::string_view name) {
    headless_control* c = host.find(name);
    if (c == nullptr) throw std::runtime_error(std::string("no control ").append(name));
    if (auto* b = dynamic_cast<headless_button*>(c)) return host.tap(*b);
    if (auto* t = dynamic_cast<headless_text_box*>(c)) return host.tap(*t);
    if (auto* s = dynamic_cast<headless_triangle*>(c)) return host.tap(*s);
    throw std::runtime_error(std::string("cannot tap ").append(name));
  }
  bool shown(std::string_view name) { return get<headless_control>(name).visible(); }
  /// Whether a tap would reach it: shown and enabled.
  bool reacts(std::string_view name) {
    // Lists are asked directly whether they are visible and enabled; the other controls count as
    // reacting when they have a touch box. The list lookup comes first and yields null for other
    // kinds of control, which then fall through to the second test.
    if (auto* l = host.find_as<headless_list>(name)) return l->visible() && l->enabled();
    return get<headless_control>(name).touch_box().has_value();
  }
  // The fallback text keeps a file that was never written apart from one written with other
  // values.
  std::string file() { return host.file(written_file).value_or("(none)"); }
};

// One control and whether it is expected to be visible in each mode. The open markers are false in
// both columns because a build starts with its lists closed, and a marker of that kind appears
// only while its list is open.
struct visibility_row {
  std::string_view name;
  bool in_about;
  bool in_settings;
};

// What each mode shows; every pressable shown here also reacts, every hidden one does not.
const std::vector<visibility_row> visibility = {
    {n::background_button, true, true},
    {n::top_bar, true, true},
    {n::about_tab, true, true},
    {n::settings_tab, true, true},
    {n::bottom_band, true, false},
    {n::rights_notice, true, false},
    {n::language_label, false, true},
    {n::format_label, false, true},
    {n::language_list, false, true},
    {n::language_closed_marker, false, true},
    {n::language_open_marker, false, false},
    {n::format_list, false, true},
    {n::format_closed_marker, false, true},
    {n::format_open_marker, false, false},
    {n::heading, false, true},
    {n::title_block, true, false},
    {n::terms, true, false},
    {n::ok, true, true},
    {n::help, true, false},
    {n::more_apps, true, false},
    {"btncolor_0_0", false, true},
    {"btncolor_6_0", false, true},
};

TEST(SettingsScreenBuild, EachModeShowsItsOwnControls) {
  for (const bool settings_mode : {false, true}) {
    SCOPED_TRACE(settings_mode ? "settings" : "about");
    settings_harness s(reference_size, settings_mode);
    // Holds for both modes, so the hidden controls exist as well. That is why the loop below can
    // look up every name in either mode.
    EXPECT_EQ(s.host.live_count(), controls_per_build);
    for (const visibility_row& row : visibility) {
      SCOPED_TRACE(row.name);
      const bool expected = settings_mode ? row.in_settings : row.in_about;
      EXPECT_EQ(s.shown(row.name), expected);
      // Rectangles get the visibility check alone. The other kinds in the table, text boxes
      // included, must take a touch exactly while they are shown.
      if (s.host.find_as<headless_rectangle>(row.name) == nullptr) {
        EXPECT_EQ(s.reacts(row.name), expected);
      }
    }
  }
}

TEST(SettingsScreenBuild, FirstVisitIsAboutModeWithItsTexts) {
  settings_harness s;
  const theme& t = mga_color[1];
  EXPECT_FALSE(s.mg_settings);

  const headless_text_box& title = s.text(n::title_block);
  // The text carries its line break as markup, so the box must be in html format and multiline, as
  // the next two checks demand; as plain text the tag itself would be displayed.
  EXPECT_EQ(title.text(), "Zetra Quadratic Equations <br>Version 2.0.3");
  EXPECT_EQ(title.format(), text_format::html);
  EXPECT_TRUE(title.multiline());
  EXPECT_EQ(title.text_colour(), t.bgcolor);
  EXPECT_EQ(title.alignment(), align::centre);
  EXPECT_EQ(title.box(), (rect{0, 55, 640, 50}));

  const headless_text_box& rights = s.text(n::rights_notice);
  EXPECT_EQ(rights.text(), "&copy; 2026 Zetra<br>All rights reserved.");
  EXPECT_EQ(rights.format(), text_format::html);
  EXPECT_TRUE(rights.multiline());
  EXPECT_FALSE(rights.selectable());
  EXPECT_EQ(rights.text_colour(), t.btncolor);
  // The width is the screen's 640 less 5 on either side, and the top lies 10 below the top of the
  // bottom band at 360.
  EXPECT_EQ(rights.box(), (rect{5, 370, 630, 50}));

  // The comparisons are exact, and several catalogue texts end in a space while "OK" and
  // "Language" do not. Trimming a text in the catalogue would break these lines.
  EXPECT_EQ(s.button(n::about_tab).label(), "About ");
  EXPECT_EQ(s.button(n::settings_tab).label(), "Settings ");
  EXPECT_EQ(s.button(n::terms).label(), "Terms of Use ");
  EXPECT_EQ(s.button(n::help).label(), "Help ");
  EXPECT_EQ(s.button(n::more_apps).label(), "More Apps ");
  EXPECT_EQ(s.button(n::ok).label(), "OK");
  EXPECT_EQ(s.text(n::language_label).text(), "Language");
  EXPECT_EQ(s.text(n::format_label).text(), "Format ");
  EXPECT_EQ(s.text(n::heading).text(), "Appearance ");
  EXPECT_EQ(s.text(n::heading).text_colour(), t.bgcolor);
  EXPECT_EQ(s.text(n::language_label).text_colour(), t.textcolor2);
  EXPECT_EQ(s.text(n::language_label).alignment(), align::right);

  // Terms and OK keep the platform's typeface; every other text is Helvetica.
  EXPECT_EQ(s.button(n::terms).style().font, (font{"", 16, false}));
  EXPECT_EQ(s.button(n::ok).style().font, (font{"", 18, false}));
  for (const std::string_view name : {n::about_tab, n::settings_tab, n::help, n::more_apps}) {
    EXPECT_EQ(s.button(name).style().font.face, "Helvetica") << name;
    EXPECT_EQ(s.button(name).style().font.size, 16) << name;
  }
  for (const std::string_view name :
       {n::rights_notice, n::language_label, n::format_label, n::heading, n::title_block}) {
    EXPECT_EQ(s.text(name).font().face, "Helvetica") << name;
  }
  EXPECT_EQ(s.text(n::title_block).font().size, 18);
  EXPECT_EQ(s.list(n::language_list).font(), (font{"Helvetica", 16, false}));

  const headless_list& languages = s.list(n::language_list);
  // Stops the test here if the count is wrong, since the next line indexes item 3. A language's
  // position in the list is also its number: item 3 is Deutsch with the value "3", and language 1
  // selects English.
  ASSERT_EQ(languages.items().size(), language_records.size());
  EXPECT_EQ(languages.items()[3], (list_item{"Deutsch", "3"}));
  EXPECT_EQ(languages.selected_label(), "English");
  EXPECT_EQ(languages.text_colour(), t.textcolor2);
  // Forms are numbered from 1 and list positions from 0, so position k stands for form k + 1.
  // Choosing position 2 therefore sets form 3.
  EXPECT_EQ(s.list(n::format_list).items(),
            (std::vector<list_item>{
                {"ax2 + bx + c = 0", "1"}, {"ax2 + bx = 0", "2"}, {"ax2 + c = 0", "3"}}));
  EXPECT_EQ(s.list(n::format_list).visible_rows(), 3);
}

// Expected boxes for one working size. OK has two because its place depends on the mode: in about
// mode it stands above the bottom band, and in settings mode, where the band is hidden, it moves
// down. At the reference size its top goes from 410 - 40 - 60 = 310 to 410 - 40 - 10 = 360.
struct geometry_case {
  const char* name;
  working_size size;
  rect about_tab;
  rect settings_tab;
  rect bottom_band;
  rect language_label;
  rect language_list;
  rect format_list;
  rect heading;
  rect first_swatch;
  rect last_swatch;
  rect ok_in_about;
  rect ok_in_settings;
  int language_rows;
};

// Scaled values are cut to whole numbers, not rounded. At the wide size a label width of 110 *
// 1.775 = 195.25 becomes 195 and a tab height of 35 * 640 / 410 = 54.6 becomes 54. OK is centred
// after its width is cut: (1136 - 177) / 2 gives 479.
TEST(SettingsScreenBuild, GeometryFollowsTheScaledRow) {
  const geometry_case cases[] = {
      {"reference 640 x 410",
       reference_size,
       {0, 0, 320, 35},
       {320, 0, 320, 35},
       {0, 360, 640, 50},
       {20, 60, 110, 30},
       {140, 55, 275, 30},
       {140, 100, 275, 30},
       {0, 260, 640, 30},
       {27, 290, 60, 50},
       {549, 290, 60, 50},
       {270, 310, 100, 40},
       {270, 360, 100, 40},
       10},
      // Ratios 1.775 and 640/410: OK's gaps are 106 and 17 (the horizontal ratio), the list
      // stands 17 right of its label and 7 higher, the swatch gap is trunc(394 / 8 - 4) = 45.
      {"wide 1136 x 640",
       wide_size,
       {0, 0, 568, 54},
       {568, 0, 568, 54},
       {0, 562, 1136, 78},
       {35, 93, 195, 46},
       {247, 86, 488, 46},
       {247, 156, 488, 46},
       {0, 406, 1136, 46},
       {49, 452, 106, 78},
       {979, 452, 106, 78},
       {479, 472, 177, 62},
       {479, 561, 177, 62},
       10},
      // Upright: the offsets scale against 410 x 640, so they stay 10, 5 and 60 (not 6, 7, 38).
      {"upright 410 x 640",
       upright_size,
       {0, 0, 205, 35},
       {205, 0, 205, 35},
       {0, 580, 410, 60},
       {10, 70, 100, 30},
       {120, 65, 250, 30},
       {120, 115, 250, 30},
       {0, 390, 410, 30},
       {11, 420, 45, 45},
       {347, 420, 45, 45},
       {155, 540, 100, 40},
       {155, 590, 100, 40},
       16},
  };
  for (const geometry_case& c : cases) {
    SCOPED_TRACE(c.name);
    settings_harness s(c.size);
    EXPECT_EQ(s.button(n::about_tab).box(), c.about_tab);
    EXPECT_EQ(s.button(n::settings_tab).box(), c.settings_tab);
    EXPECT_EQ(s.get<headless_rectangle>(n::bottom_band).box(), c.bottom_band);
    EXPECT_EQ(s.get<headless_rectangle>(n::top_bar).box(),
              (rect{0, 0, c.size.mg_screen_width, c.about_tab.height}));
    EXPECT_EQ(s.text(n::language_label).box(), c.language_label);
    EXPECT_EQ(s.list(n::language_list).box(), c.language_list);
    // The rows of the open list are as high as the closed list's own box, so both scale together.
    EXPECT_EQ(s.list(n::language_list).row_height(), c.language_list.height);
    EXPECT_EQ(s.list(n::language_list).visible_rows(), c.language_rows);
    EXPECT_EQ(s.list(n::format_list).box(), c.format_list);
    EXPECT_EQ(s.text(n::heading).box(), c.heading);
    EXPECT_EQ(s.button(n::ok).box(), c.ok_in_about);
    // Swatches and the lower place of OK belong to settings mode, so the mode is switched through
    // the tab. The tap rebuilds the screen, and the controls are looked up by name again below.
    s.tap(n::settings_tab);
    EXPECT_EQ(s.button(n::ok).box(), c.ok_in_settings);
    EXPECT_EQ(s.swatch(0).box(), c.first_swatch);
    EXPECT_EQ(s.swatch(6).box(), c.last_swatch);
    // This is the distance from swatch 0 to swatch 6, six gaps in all, so swatch 3 must stand
    // exactly halfway. At the reference size it is 549 - 27 = 522, which puts swatch 3 at 27 + 261
    // = 288. An unevenly spaced row would fail even with both ends in place.
    const int step = c.last_swatch.x - c.first_swatch.x;
    EXPECT_EQ(s.swatch(3).box().x, c.first_swatch.x + step / 2);
  }
}

// The smaller font needs both conditions. English upright shows that the orientation alone does
// not shrink it, and Greek wide that the language alone does not.
TEST(SettingsScreenBuild, TabFontIsSmallerOnlyForGreekUpright) {
  struct row {
    const char* name;
    working_size size;
    int language;
    int font;
  };
  const row rows[] = {
      {"Greek upright", upright_size, 11, 15},  // 17 less recalculate(2, average) = 2
      {"English upright", upright_size, 1, 17},
      {"Greek wide", wide_size, 11, 26},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    settings_harness s(r.size);
    s.mg_language = r.language;
    // The constructor has already built the screen in English, so it is built again for the row's
    // language to count.
    s.screen.init_app2();
    EXPECT_EQ(s.button(n::about_tab).style().font.size, r.font);
    EXPECT_EQ(s.button(n::settings_tab).style().font.size, r.font);
  }
}

TEST(SettingsScreenBuild, ColoursMarkTheModeAndTheTheme) {
  for (int current = 0; current < theme_count; ++current) {
    for (const bool settings_mode : {false, true}) {
      SCOPED_TRACE(testing::Message() << "theme " << current << " settings " << settings_mode);
      settings_harness s(reference_size, settings_mode);
      s.mg_bgcolor = current;
      s.screen.init_app2();
      const theme& t = mga_color[static_cast<std::size_t>(current)];
      // The two tabs mirror each other: the tab of the current mode has the theme's bgcolor as its
      // face and btncolor for its label, and the other tab has them the other way round with an
      // outline in bgcolor.
      const headless_button& shown_tab = s.button(settings_mode ? n::settings_tab : n::about_tab);
      const headless_button& other = s.button(settings_mode ? n::about_tab : n::settings_tab);
      EXPECT_EQ(shown_tab.normal_look().face, t.bgcolor);
      EXPECT_EQ(shown_tab.label_colour(), t.btncolor);
      EXPECT_EQ(other.normal_look(), (button_look{t.btncolor, 2, t.bgcolor, 100}));
      EXPECT_EQ(other.label_colour(), t.bgcolor);
      EXPECT_EQ(s.get<headless_rectangle>(n::top_bar).fill(), t.bgcolor);
      EXPECT_EQ(s.get<headless_triangle>(n::language_closed_marker).fill(), t.bgcolor);
      EXPECT_EQ(s.button(n::ok).normal_look(), (button_look{t.btncolor, 2, t.bgcolor, 100}));
      EXPECT_EQ(s.button(n::ok).pressed_look().outline, t.btnovercolor);
      EXPECT_EQ(s.button(n::ok).label_colour(), t.textcolor2);
      // A swatch has an empty label, so its theme number is given as the accessible name; without
      // it a screen reader would have nothing to tell the swatches apart by.
      EXPECT_EQ(s.swatch(current).accessible_name(), std::to_string(current));
      for (const std::string_view name : {n::language_list, n::format_list}) {
        // not the platform's grey frame, gradient face and blue highlight
        EXPECT_EQ(s.list(name).colours(),
                  (list_colours{t.btncolor, t.bgcolor, t.bgcolor, t.btncolor}))
            << name;
      }
      for (int k = 0; k < theme_count; ++k) {
        const headless_button& swatch = s.swatch(k);
        const rgb face = mga_color[static_cast<std::size_t>(k)].bgcolor;
        // The outline colour marks the theme in use, and exactly one swatch may carry it. The face
        // shows the swatch's own theme k, not the current one.
        EXPECT_EQ(swatch.normal_look(),
                  (button_look{face, 2, k == current ? 0xff6fcdu : 0xb7b7b7u, 100}))
            << k;
        // The pressed outline has the same colour as the mark of the current theme. For that
        // swatch the pressed look therefore differs from the normal one only by the wider outline
        // and the 95 percent face.
        EXPECT_EQ(swatch.pressed_look(), (button_look{face, 3, 0xff6fcd, 95})) << k;
        EXPECT_EQ(swatch.label(), "");
      }
    }
  }
}

TEST(SettingsScreenBuild, FormListShowsTheFormAndAStrayFormAsForm3) {
  const std::pair<int, std::string_view> rows[] = {
      {1, "ax2 + bx + c = 0"}, {2, "ax2 + bx = 0"}, {3, "ax2 + c = 0"},
      {0, "ax2 + c = 0"},      {7, "ax2 + c = 0"},  {-4, "ax2 + c = 0"},
  };
  // Values other than 1 and 2 fall to the last item, so 0, 7 and -4 select the same item as 3. The
  // stray number itself must survive the build, which is why mg_format is compared with the row's
  // own value afterwards.
  for (const auto& [form, label] : rows) {
    SCOPED_TRACE(form);
    settings_harness s(reference_size, true);
    s.mg_format = form;
    s.screen.init_app2();
    EXPECT_EQ(s.list(n::format_list).selected_label(), label);
    EXPECT_EQ(s.mg_format, form);  // showing it changes nothing
  }
}

TEST(SettingsScreenTabs, SettingsTabSwitchesModeAndWritesTheFileOnce) {
  settings_harness s;
  s.tap(n::settings_tab);
  EXPECT_TRUE(s.mg_settings);
  EXPECT_EQ(s.writes, 1);
  EXPECT_EQ(s.file(), "theme 1 language 1 form 1");
  EXPECT_TRUE(s.reacts("btncolor_2_0"));
  EXPECT_FALSE(s.shown(n::title_block));
  // The count stays the same after the switch, so the old build was removed before or during the
  // new one and nothing was left over from it.
  EXPECT_EQ(s.host.live_count(), controls_per_build);

  // The next visit opens in the mode last chosen.
  s.screen.clear_screen2();
  s.screen.init_app2();
  EXPECT_TRUE(s.shown(n::language_list));

  s.tap(n::about_tab);
  EXPECT_FALSE(s.mg_settings);
  EXPECT_EQ(s.writes, 2);
  EXPECT_TRUE(s.shown(n::title_block));
  s.tap(n::about_tab);  // the tab of the mode shown does the same
  EXPECT_EQ(s.writes, 3);
  EXPECT_FALSE(s.mg_settings);
}

TEST(SettingsScreenTabs, FailedWriteStopsNeitherTheSwitchNorOk) {
  settings_harness s;
  // From here the host refuses writes. The screen still asks for them, so the counter rises to 2,
  // yet the mode switch, the tear-down and the way back to the main screen go ahead as usual.
  s.host.set_writes_fail(true);
  s.tap(n::settings_tab);
  EXPECT_EQ(s.writes, 1);
  EXPECT_TRUE(s.mg_settings);
  EXPECT_TRUE(s.shown(n::heading));
  s.tap(n::ok);
  EXPECT_EQ(s.writes, 2);
  EXPECT_EQ(s.main_shown, 1);
  EXPECT_FALSE(s.screen.built());
  EXPECT_EQ(s.host.live_count(), 0u);
  EXPECT_EQ(s.file(), "(none)");
}

TEST(SettingsScreenOk, WritesTheFileThenShowsTheMainScreen) {
  settings_harness s(reference_size, true);
  // The form is chosen before the swatch tap rebuilds the screen, and it must outlive that
  // rebuild. It does so because the choice goes straight into mg_format, outside the controls.
  s.host.choose(s.list(n::format_list), 2);
  EXPECT_EQ(s.mg_format, 3);
  s.host.tap(s.swatch(6));
  // The language list is looked up only now, because the swatch tap above replaced every control.
  s.host.choose(s.list(n::language_list), 9);
  EXPECT_EQ(s.writes, 0);  // lists and swatches change memory only
  s.tap(n::ok);
  EXPECT_EQ(s.writes, 1);
  EXPECT_EQ(s.file(), "theme 6 language 9 form 3");
  EXPECT_EQ(s.main_shown, 1);
  EXPECT_EQ(s.host.live_count(), 0u);
}

TEST(SettingsScreenOk, BackKeyClosesAnOpenListFirstThenActsAsOk) {
  settings_harness s(reference_size, true);
  s.host.open_list(s.list(n::language_list));
  s.host.press_back();
  EXPECT_FALSE(s.list(n::language_list).is_open());
  EXPECT_EQ(s.main_shown, 0);  // the first Escape only closes the list
  s.host.press_back();
  // One write after two presses: the first press, which closed the list, wrote nothing, and the
  // second did everything OK does, the tear-down included.
  EXPECT_EQ(s.writes, 1);
  EXPECT_EQ(s.main_shown, 1);
  EXPECT_EQ(s.host.live_count(), 0u);
  s.host.press_back();  // the screen is gone: nothing listens any more
  EXPECT_EQ(s.main_shown, 1);
}

TEST(SettingsScreenLanguage, OpenListCoversHeadingSwatchesAndOk) {
  // Opening through the marker and opening the list itself must have the same effects, so the
  // whole sequence runs once for each way.
  for (const bool by_marker : {false, true}) {
    SCOPED_TRACE(by_marker ? "opened by its marker" : "opened by the list");
    settings_harness s(reference_size, true);
    headless_list& list = s.list(n::language_list);
    if (by_marker) {
      s.tap(n::language_closed_marker);
    } else {
      s.host.open_list(list);
    }
    ASSERT_TRUE(list.is_open());
    // The list's box ends at 55 + 30 = 85, and ten rows of 30 below it reach down to 385, across
    // the heading at 260, the swatches at 290 and OK at 360. The first, middle and last swatch
    // stand for the whole row. If these controls stayed active, a touch meant for a list item
    // could reach one of them.
    const std::vector<std::string_view> covered = {n::heading, n::ok, "btncolor_0_0",
                                                   "btncolor_3_0", "btncolor_6_0"};
    for (const std::string_view name : covered) {
      EXPECT_FALSE(s.shown(name)) << name;
      EXPECT_FALSE(s.reacts(name)) << name;
    }
    EXPECT_FALSE(s.reacts(n::language_closed_marker));
    EXPECT_FALSE(s.shown(n::language_closed_marker));
    EXPECT_TRUE(s.shown(n::language_open_marker));
    EXPECT_TRUE(s.reacts(n::format_list));

    // Closing without a choice must bring back every covered control and the closed marker, and
    // must leave the language and the file as they were.
    s.host.close_list(list);
    for (const std::string_view name : covered) EXPECT_TRUE(s.reacts(name)) << name;
    EXPECT_TRUE(s.reacts(n::language_closed_marker));
    EXPECT_FALSE(s.shown(n::language_open_marker));
    EXPECT_EQ(s.mg_language, 1);
    EXPECT_EQ(s.writes, 0);
  }
}

TEST(SettingsScreenLanguage, ChosenLanguageShowsFromTheNextBuild) {
  settings_harness s(reference_size, true);
  // A choice changes the language number at once, but the labels were filled in when the screen
  // was built. The checks below therefore still find the English texts.
  s.host.choose(s.list(n::language_list), 3);
  EXPECT_EQ(s.mg_language, 3);
  EXPECT_EQ(s.text(n::language_label).text(), "Language");
  EXPECT_EQ(s.button(n::about_tab).label(), "About ");
  EXPECT_TRUE(s.reacts(n::ok));  // closing brought OK back

  // A tab tap writes the file and builds the screen anew, and this build is the first to read
  // language 3. The file shows the same number, since the write takes the values in force.
  s.tap(n::about_tab);
  EXPECT_EQ(s.button(n::about_tab).label(), "Über ");
  EXPECT_EQ(s.button(n::settings_tab).label(), "Einstellungen ");
  EXPECT_EQ(s.text(n::title_block).text(), "Zetra Quadratische Gleichungen <br>Version 2.0.3");
  EXPECT_EQ(s.file(), "theme 1 language 3 form 1");
  s.tap(n::settings_tab);
  EXPECT_EQ(s.text(n::language_label).text(), "Sprache");
  EXPECT_EQ(s.list(n::language_list).selected_label(), "Deutsch");
}

// The form list hides nothing because its rows end higher up: its box ends at 130, and three rows
// of 30 reach 220, above the heading at 260.
TEST(SettingsScreenForm, ListSwapsItsMarkersOnlyAndSetsTheForm) {
  settings_harness s(reference_size, true);
  s.tap(n::format_closed_marker);
  headless_list& list = s.list(n::format_list);
  ASSERT_TRUE(list.is_open());
  EXPECT_FALSE(s.reacts(n::format_closed_marker));
  EXPECT_TRUE(s.shown(n::format_open_marker));
  EXPECT_TRUE(s.reacts(n::ok));  // nothing else is covered
  EXPECT_TRUE(s.reacts("btncolor_0_0"));
  s.host.close_list(list);
  EXPECT_TRUE(s.reacts(n::format_closed_marker));
  EXPECT_FALSE(s.shown(n::format_open_marker));
  EXPECT_EQ(s.mg_format, 1);

  s.host.choose(list, 2);
  EXPECT_EQ(s.mg_format, 3);
  s.host.choose(list, 1);
  EXPECT_EQ(s.mg_format, 2);
}

TEST(SettingsScreenTheme, SwatchShowsItsPressedLookThenRebuildsAtTheReleaseWithoutWriting) {
  settings_harness s(reference_size, true);
  // The press must leave the theme and the controls alone. A rebuild at this point would replace
  // the swatch under the finger, so its pressed look would never show and the release would have
  // no control to end on.
  s.host.press(s.swatch(4));  // the finger is down: the same swatch, pressed
  EXPECT_EQ(s.mg_bgcolor, 1);
  EXPECT_TRUE(s.swatch(4).pressed());
  // Compares the widths in the ratio 3 to 2 without fractions: 3 * 2 equals 2 * 3.
  EXPECT_EQ(s.swatch(4).pressed_look().outline_width * 2,
            s.swatch(4).normal_look().outline_width * 3);
  EXPECT_EQ(s.swatch(4).pressed_look().face_opacity_percent, 95);
  s.host.release(s.swatch(4));
  EXPECT_EQ(s.mg_bgcolor, 4);
  // The swatch that took the touch was destroyed by the rebuild, so the focus has to be given to
  // the new swatch of the same name. Otherwise a keyboard user would lose their place in the row.
  EXPECT_TRUE(s.swatch(4).focused()) << "the keyboard stays on the swatch";
  EXPECT_TRUE(s.mg_settings);
  EXPECT_EQ(s.writes, 0);
  EXPECT_EQ(s.get<headless_rectangle>(n::top_bar).fill(), 0xec303au);
  EXPECT_EQ(s.swatch(4).normal_look().outline, 0xff6fcdu);
  EXPECT_FALSE(s.swatch(4).pressed());  // a fresh build
  EXPECT_EQ(s.swatch(1).normal_look().outline, 0xb7b7b7u);
  EXPECT_EQ(s.host.live_count(), controls_per_build);

  s.host.tap(s.swatch(4));  // the current theme's swatch: the same screen again
  EXPECT_EQ(s.mg_bgcolor, 4);

  EXPECT_EQ(s.swatch(4).normal_look().outline, 0xff6fcdu);
}

// The number is the part between the last two underscores, so "x_y_6_0" gives 6. It must be all
// digits and name an existing theme: "2x", an empty part, -1 and 7 are refused, and a name with
// fewer than two underscores, such as "btncolor_4", has no such part.
TEST(SettingsScreenTheme, NameWithoutAThemeNumberChangesNothing) {
  const std::pair<std::string_view, int> rows[] = {
      {"btncolor_3_0", 3},
      {"x_y_6_0", 6},
      {"btncolor_7_0", 5},
      {"btncolor_-1_0", 5},
      {"btncolor__0", 5},
      {"btncolor_4", 5},
      {"4_0", 5},
      {"", 5},
      {"btncolor_x_0", 5},
      {"btncolor_2x_0", 5},
      {"_", 5},
  };
  for (const auto& [name, expected] : rows) {
    SCOPED_TRACE(name);
    settings_harness s(reference_size, true);
    // Theme 5 is not the number in any accepted name, so an unchanged theme can be told from one
    // that was set.
    s.mg_bgcolor = 5;
    // Called directly because several of the names belong to no control and could not be reached
    // by a tap. Whether the name is accepted or refused, the screen must end up fully built.
    s.screen.process_color(name);
    EXPECT_EQ(s.mg_bgcolor, expected);
    EXPECT_TRUE(s.screen.built());
    EXPECT_EQ(s.host.live_count(), controls_per_build);
  }
}

TEST(SettingsScreenLinks, OpenTheirAddressesAndNothingElse) {
  struct row {
    std::string_view control;
    int language;
    std::string_view address;
  };
  const row rows[] = {
      {n::help, 1, "https://support.zetra.example/"},
      {n::more_apps, 1, "https://mobileapps.zetra.example/"},
      {n::help, 3, "https://support.zetra.example/"},
      {n::terms, 1, "https://www.zetra.example/terms/"},  // not message 7, the title
      {n::terms, 0, "https://www.zetra.example/cs/terms/"},
      {n::title_block, 1, "https://www.zetra.example/en/zetra/"},  // not message 8
      {n::title_block, 3, "https://www.zetra.example/de/zetra/"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.control << " in " << r.language);
    settings_harness s;
    s.mg_language = r.language;
    s.screen.init_app2();
    s.tap(r.control);
    // Compares the whole list of opened addresses, so a second address opened by the same tap
    // would fail too.
    EXPECT_EQ(s.host.opened_addresses(), std::vector<std::string>{std::string(r.address)});
    EXPECT_TRUE(s.screen.built());
    EXPECT_EQ(s.writes, 0);
  }
  // Every "/www." turns, wherever it stands; a "www." after another character stays.
  EXPECT_EQ(derived_address("https://www.a.example/www.x/?q=www.y", "support"),
            "https://support.a.example/support.x/?q=www.y");
}

TEST(SettingsScreenLinks, TermsButtonDropsItsPressedLookWhenTheTouchEnds) {
  settings_harness s;
  // This reference may be kept across the release, because opening a link does not rebuild the
  // screen, unlike a tap on a tab or a swatch.
  headless_button& terms = s.button(n::terms);
  s.host.press(terms);
  EXPECT_TRUE(terms.pressed());
  s.host.release(terms);
  EXPECT_FALSE(terms.pressed());
}

TEST(SettingsScreenTeardown, RemovesExactlyWhatTheBuildMade) {
  settings_harness s;
  s.screen.clear_screen2();
  ASSERT_EQ(s.host.live_count(), 0u);
  s.screen.clear_screen2();  // not built: nothing happens
  // Even cycles build about mode and odd ones settings mode, each in every theme. The counts are
  // asserted after each step, so a control left behind stops the test at the build that leaked it.
  for (int cycle = 0; cycle < 20; ++cycle) {
    for (int k = 0; k < theme_count; ++k) {
      s.mg_bgcolor = k;
      s.mg_settings = cycle % 2 == 1;
      s.screen.init_app2();
      ASSERT_EQ(s.host.live_count(), controls_per_build);
      s.screen.clear_screen2();
      ASSERT_EQ(s.host.live_count(), 0u);
    }
  }
  // Rebuilds from the screen's own controls: tabs and swatches, many times over.
  s.screen.init_app2();
  // The last cycle, 19, is odd, so this list is taken in settings mode, while the loop below ends
  // on the about tab (49 % 3 is 1). The final comparison therefore also shows that both modes make
  // the same controls.
  const std::vector<std::string> first = s.host.live_controls();
  for (int i = 0; i < 50; ++i) {
    s.tap(i % 3 == 0 ? n::settings_tab : n::about_tab);
    // Swatches take touches only in settings mode, which here means every third round. With seven
    // themes, i = 0, 3, 6, 9 and so on picks swatches 0, 3, 6, 2, 5, 1, 4, so each of them gets
    // its turn.
    if (s.mg_settings) s.host.tap(s.swatch(i % theme_count));
    ASSERT_EQ(s.host.live_count(), controls_per_build);
  }
  EXPECT_EQ(s.host.live_controls(), first);
}

TEST(SettingsScreenTeardown, ClosesAnOpenListAndCommitsItsItem) {
  // The highlighted item becomes current while the list is open, without a change notification.
  {
    settings_harness s(reference_size, true);
    headless_list& list = s.list(n::language_list);
    s.host.open_list(list);
    // Since no notification arrives, mg_language is still 1 here. The tear-down has to read the
    // open list's current item itself before removing it, or the highlighted choice would be lost
    // with the control.
    list.select(5);
    s.screen.clear_screen2();
    EXPECT_EQ(s.mg_language, 5);
    EXPECT_EQ(s.host.live_count(), 0u);
  }
  {
    settings_harness s(reference_size, true);
    headless_list& list = s.list(n::format_list);
    s.host.open_list(list);
    // Position 1 stands for form 2, so the commit on tear-down must apply the same shift by one as
    // an ordinary choice.
    list.select(1);
    s.tap(n::about_tab);  // a tab's teardown commits too
    EXPECT_EQ(s.mg_format, 2);
    EXPECT_EQ(s.host.live_count(), controls_per_build);
  }
}

}  // namespace
}  // namespace zetra
