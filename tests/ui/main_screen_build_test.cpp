// The main screen's builds and tear-downs: which controls each form and mode shows, how they
// look, and that a tear-down removes exactly what a build made.
#include <gtest/gtest.h>

#include "i18n/catalogue.hpp"
#include "i18n/themes.hpp"
#include "screen_harness.hpp"

namespace zetra::ui_test {
namespace {

using strings = std::vector<std::string>;

// Pins the screen as the harness builds it with no arguments: texts, fonts, colours and boxes at
// 640 x 410, before anything is typed, tapped or solved. Colours are compared with theme 1 and
// labels with language 1.
TEST(MainScreenBuild, FirstBuildIsDecimalForm1WithTheDefaultEntry) {
  screen_harness s;
  const theme& t = mga_color[1];

  EXPECT_EQ(s.cell_texts(), (strings{"-2.5", "10", "5.2"}));
  EXPECT_EQ(s.signs(), (strings{"-", "+"}));
  EXPECT_EQ(s.term_labels(), (strings{"X&#178;", "X", "= 0"}));
  EXPECT_EQ(s.host.with_role(main_roles::fraction_bar).size(), 0u);

  for (int r = 0; r < 3; ++r) {
    SCOPED_TRACE(r);
    const headless_field& cell = s.cell(r);
    EXPECT_EQ(cell.allowed_characters(), "0123456789.,-");
    EXPECT_EQ(cell.max_length(), 7);
    EXPECT_EQ(cell.alignment(), align::right);
    EXPECT_FALSE(cell.border());
    EXPECT_EQ(cell.text_colour(), t.textcolor3);
    EXPECT_EQ(cell.font(), (font{"Helvetica", 30, false}));
    // The field draws no border of its own; the outline comes from a rectangle one pixel larger on
    // every side. For row 0 the cell {30, 50, 110, 40} gives the frame {29, 49, 112, 42}.
    const auto& frame = s.get<headless_rectangle>(main_names::frame(r, 0));
    EXPECT_EQ(frame.box(), (rect{cell.box().x - 1, cell.box().y - 1, cell.box().width + 2,
                                 cell.box().height + 2}));
    EXPECT_EQ(frame.fill(), t.btncolor);
    EXPECT_EQ(frame.outline(), t.btnovercolor);
    const auto& label = s.get<headless_text_box>(main_names::term_label(r));
    EXPECT_EQ(label.format(), text_format::html);
    EXPECT_EQ(label.text_colour(), t.textcolor2);
    EXPECT_EQ(label.font(), (font{"", 30, false}));  // the platform's face in decimal mode
  }
  EXPECT_EQ(s.cell(0).box(), (rect{30, 50, 110, 40}));  // slot 7

  // Three rows have two signs, one between each pair of neighbours.
  for (int k = 0; k < 2; ++k) {
    const headless_list& sign = s.sign(k);
    EXPECT_EQ(sign.items(), (std::vector<list_item>{{"+", "+"}, {"-", "-"}}));
    EXPECT_EQ(sign.font(), (font{"Tahoma", 26, false}));
    EXPECT_EQ(sign.text_colour(), 0x000000u);
    EXPECT_EQ(sign.alignment(), align::centre);
  }

  const headless_button& history = s.button(main_names::history);
  // Nothing has been solved yet, so there is no history to show and the label takes the disabled
  // colour.
  EXPECT_FALSE(history.enabled());
  EXPECT_EQ(history.label_colour(), t.disabledtextcolor);
  // 595 + 45 = 640, so the button ends flush with the right edge of the screen.
  EXPECT_EQ(history.box(), (rect{595, 0, 45, 35}));
  EXPECT_EQ(history.style().font.size, 20);

  EXPECT_EQ(s.button(main_names::fractions).label(), message(1, msg::fractions));
  EXPECT_EQ(s.button(main_names::decimals).label(), message(1, msg::decimals));
  EXPECT_EQ(s.button(main_names::decimals).box(), (rect{400, 0, 180, 35}));  // 20 after Fractions
  EXPECT_EQ(s.button(main_names::solve).label(), message(1, msg::solve));
  EXPECT_EQ(s.button(main_names::clear).label(), message(1, msg::clear));
  // 245 + 150 / 2 = 320 centres the button, and 376 + 33 = 409 keeps it inside the height of 410.
  EXPECT_EQ(s.button(main_names::clear).box(), (rect{245, 376, 150, 33}));
  const auto& settings_label = s.get<headless_text_box>(main_names::settings_label);
  EXPECT_EQ(settings_label.text(), message(1, msg::settings));
  EXPECT_EQ(settings_label.text_colour(), t.textcolor);
  EXPECT_EQ(s.get<headless_rectangle>(main_names::background).box(), (rect{0, 0, 640, 410}));

  EXPECT_TRUE(s.result_view().attached());
  // A build shows the empty page and does not solve the default entry.
  EXPECT_EQ(s.shown_page(), s.empty_page());
  EXPECT_TRUE(s.mg_done);
}

// The row of cells differs in height between the modes, so Solve is placed from the built row and
// not at a fixed y. Everything below is checked as an order from top to bottom: frames, Solve,
// result band, Clear.
TEST(MainScreenBuild, SolveSitsBelowTheEntryRowAndItsYIsWrittenBack) {
  for (const int mode : {mode_fractions, mode_decimals}) {
    SCOPED_TRACE(mode);
    screen_harness s(1, mode);
    const headless_button& solve = s.button(main_names::solve);
    // The build stores the y it worked out in the layout, so the stored value and the button must
    // agree.
    EXPECT_EQ(s.layout[1].y, solve.box().y);
    // 220 + 200 / 2 = 320, the middle of the 640 wide screen.
    EXPECT_EQ(solve.box().x, 220);
    EXPECT_EQ(solve.box().width, 200);
    int row_bottom = 0;
    // Frames are measured rather than cells because they reach one pixel further down.
    for (auto* frame : s.host.with_role(main_roles::cell_frame)) {
      row_bottom = std::max(row_bottom, dynamic_cast<headless_rectangle*>(frame)->box().bottom());
    }
    EXPECT_LE(row_bottom, solve.box().y);

    // The band shows one pixel above and below the view, which has the white fill's box.
    const auto& band = s.get<headless_rectangle>(main_names::result_band);
    const auto& fill = s.get<headless_rectangle>(main_names::result_fill);
    EXPECT_GT(band.box().y, solve.box().bottom());
    EXPECT_EQ(fill.box(), (rect{0, band.box().y + 1, 640, band.box().height - 2}));
    EXPECT_EQ(s.result_view().box(), fill.box());
    EXPECT_EQ(fill.fill(), mg_enable_color);
    EXPECT_LT(band.box().bottom(), s.button(main_names::clear).box().y);
  }
}

TEST(MainScreenBuild, FractionModeHasNineCellsAndThreeBars) {
  screen_harness s(1, mode_fractions);
  const theme& t = mga_color[1];
  // The texts run row by row as whole part, numerator, denominator, so the first three are "-",
  // "1", "2".
  EXPECT_EQ(s.cell_texts(), (strings{"-", "1", "2", "1", "1", "3", "-", "1", "4"}));
  EXPECT_EQ(s.signs(), (strings{"-", "+"}));
  const auto bars = s.host.with_role(main_roles::fraction_bar);
  ASSERT_EQ(bars.size(), 3u);
  for (auto* c : bars) {
    // A cast to a reference throws std::bad_cast, so a control of another type under this role
    // fails the test.
    const auto& bar = dynamic_cast<headless_line&>(*c);
    EXPECT_EQ(bar.colour(), t.textcolor2);
    EXPECT_EQ(bar.thickness(), 2);
  }
  for (int r = 0; r < 3; ++r) {
    SCOPED_TRACE(r);
    // Only the whole part accepts a minus, so the sign of a fraction without a whole part has to
    // be typed there, as in rows 0 and 2 of the default entry.
    EXPECT_EQ(s.cell(r, 0).allowed_characters(), "0123456789-");
    EXPECT_EQ(s.cell(r, 1).allowed_characters(), "0123456789");
    EXPECT_EQ(s.cell(r, 2).allowed_characters(), "0123456789");
    for (int c = 0; c < 3; ++c) EXPECT_EQ(s.cell(r, c).alignment(), align::centre);
    // The numerator stands right of the whole part and higher, the denominator below it.
    const rect whole = s.cell(r, 0).box();
    // y grows downwards, so a smaller y means higher on the screen.
    const rect numerator = s.cell(r, 1).box();
    const rect denominator = s.cell(r, 2).box();
    EXPECT_GT(numerator.x, whole.right());
    EXPECT_LT(numerator.y, whole.y);
    EXPECT_EQ(denominator.x, numerator.x);
    EXPECT_GT(denominator.y, numerator.bottom());
    EXPECT_GT(numerator.width, whole.width);
    EXPECT_LT(numerator.height, whole.height);
    // The bar lies strictly between the two cells and sticks out past the numerator on both sides.
    const auto& bar = s.get<headless_line>(main_names::bar(r));
    EXPECT_GT(bar.from().y, numerator.bottom());
    EXPECT_LT(bar.from().y, denominator.y);
    EXPECT_LT(bar.from().x, numerator.x);
    EXPECT_GT(bar.to().x, numerator.right());
    EXPECT_EQ(s.get<headless_text_box>(main_names::term_label(r)).font().face, "Helvetica");
  }
  EXPECT_EQ(s.cell(0, 0).box(), (rect{3, 60, 60, 40}));  // slot 6
}

// Scaling rounds to whole pixels, so a gap that is there at the reference size could close at
// another. The sizes therefore go both below and above 640 x 410.
TEST(MainScreenBuild, FractionBarsStandClearOfTheCellFramesAtEverySize) {
  const std::pair<int, int> sizes[] = {{640, 410}, {1000, 600},  {1136, 640},
                                       {400, 250}, {1920, 1080}, {2560, 1440}};
  for (const int form : {1, 3}) {
    screen_harness s(form, mode_fractions);
    // One screen passes through all the sizes, so each layout is checked after a change from the
    // size before it.
    for (const auto& [width, height] : sizes) {
      SCOPED_TRACE(testing::Message() << "form " << form << " at " << width << " x " << height);
      s.resize(width, height);
      for (int r = 0; r < rows_of_form(form); ++r) {
        const auto& bar = s.get<headless_line>(main_names::bar(r));
        const rect above = s.get<headless_rectangle>(main_names::frame(r, 1)).box();
        const rect below = s.get<headless_rectangle>(main_names::frame(r, 2)).box();
        // The bar's pixels run from y - t/2 for t rows; a free row on either side.
        const int top = bar.from().y - bar.thickness() / 2;
        // With y = 100 and a thickness of 2 the bar fills rows 99 and 100. The frame above must
        // then have bottom() at 98 or less, and the frame below must start at 102 or more, which
        // leaves rows 98 and 101 free.
        const int bottom = top + bar.thickness() - 1;
        EXPECT_LT(above.bottom(), top) << r;  // a free row below the numerator's frame
        EXPECT_GT(below.y, bottom + 1) << r;  // nor the denominator's
      }
    }
  }
}

TEST(MainScreenBuild, EachFormShowsItsRowsAndLabels) {
  // One form and mode with what the screen must show for it: a label per row, a sign between
  // neighbouring rows, and one cell per row in decimals or three in fractions.
  struct row {
    const char* name;
    int form;
    int mode;
    strings labels;
    std::size_t cells;
    strings signs;
  };
  const row rows[] = {
      {"form 1 fractions", 1, mode_fractions, {"X&#178;", "X", "= 0"}, 9, {"-", "+"}},
      {"form 2 decimals", 2, mode_decimals, {"X&#178;", "X = 0"}, 2, {"-"}},
      {"form 2 fractions", 2, mode_fractions, {"X&#178;", "X = 0"}, 6, {"-"}},
      {"form 3 decimals", 3, mode_decimals, {"X&#178;", "= 0"}, 2, {"-"}},
      {"form 3 fractions", 3, mode_fractions, {"X&#178;", "= 0"}, 6, {"-"}},
      {"form 0 is built as form 3", 0, mode_decimals, {"X&#178;", "= 0"}, 2, {"-"}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    screen_harness s(r.form, r.mode);
    EXPECT_EQ(s.term_labels(), r.labels);
    EXPECT_EQ(s.host.with_role(main_roles::cell).size(), r.cells);
    EXPECT_EQ(s.signs(), r.signs);
  }
  // Two-row forms move the cells right and widen them.
  screen_harness one(1, mode_decimals);
  // The comparison is relative, so it holds the rule without fixing the boxes of either form.
  screen_harness three(3, mode_decimals);
  EXPECT_GT(three.cell(0).box().x, one.cell(0).box().x);
  EXPECT_GT(three.cell(0).box().width, one.cell(0).box().width);
}

TEST(MainScreenBuild, EveryControlHasANameForAScreenReaderInTheLanguage) {
  // One build with the names expected on it. An empty buttons list means the buttons are not
  // compared for that case, not that there are none.
  struct row {
    const char* name;
    int form;
    int mode;
    int language;
    strings cells;
    strings buttons;  // settings, history, Fractions, Decimals, Solve, Clear
  };
  const row rows[] = {
      {"form 1 decimals",
       1,
       mode_decimals,
       1,
       {"a", "b", "c"},
       {"Settings", "History", "Fractions", "Decimals", "Solve", "Clear"}},
      {"form 3 decimals: the second row is c", 3, mode_decimals, 1, {"a", "c"}, {}},
      {"form 2 fractions in German",
       2,
       mode_fractions,
       3,
       {"a, ganzzahliger Teil", "a, Zähler", "a, Nenner", "b, ganzzahliger Teil", "b, Zähler",
        "b, Nenner"},
       {}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    screen_harness s(r.form, r.mode);
    // The harness has already built the screen, so the language is changed first and the screen
    // then taken down and built again. Without the rebuild the controls would still carry the
    // names of the first build.
    s.mg_language = r.language;
    s.screen.clear_screen();
    s.screen.init_app(false);
    strings cells;
    for (auto* c : s.host.with_role(main_roles::cell)) {
      cells.push_back(dynamic_cast<headless_field&>(*c).accessible_name());
    }
    EXPECT_EQ(cells, r.cells);
    if (r.buttons.empty()) continue;
    strings buttons;
    for (const std::string_view name :
         {main_names::settings, main_names::history, main_names::fractions, main_names::decimals,
          main_names::solve, main_names::clear}) {
      // The names are gathered in the order given in the row's comment, since the two lists are
      // compared position by position.
      buttons.push_back(s.get<headless_button>(name).accessible_name());
    }
    EXPECT_EQ(buttons, r.buttons);  // trimmed: no trailing blank of the labels
  }
}

TEST(MainScreenBuild, ThemeColoursReachTheControls) {
  screen_harness s(1, mode_decimals, 4);
  // The colours are written out instead of read from mga_color, so a wrong value in the theme
  // table fails here too.
  EXPECT_EQ(s.cell(0).text_colour(), 0x931c22u);
  EXPECT_EQ(s.get<headless_rectangle>(main_names::frame(0, 0)).outline(), 0xb92129u);
  const headless_button& solve = s.button(main_names::solve);
  EXPECT_EQ(solve.normal_look(), (button_look{0xec303a, 2, 0xb92129, 100}));
  // Pressing exchanges the two colours of the normal look and leaves the other two values alone.
  EXPECT_EQ(solve.pressed_look(), (button_look{0xb92129, 2, 0xec303a, 100}));
  EXPECT_EQ(solve.style().enabled_colour, 0xffffffu);
  EXPECT_EQ(s.button(main_names::clear).normal_look(), (button_look{0xec303a, 1, 0xb92129, 100}));
  EXPECT_EQ(s.get<headless_rectangle>(main_names::result_band).fill(), 0xec303au);
  // The mode buttons look the same whichever mode is in use.
  const headless_button& fractions = s.button(main_names::fractions);
  // Equal normal and pressed looks, and equal looks of both buttons, mean that neither a press nor
  // the current mode is marked on them.
  EXPECT_EQ(fractions.normal_look(), fractions.pressed_look());
  EXPECT_EQ(fractions.normal_look(), s.button(main_names::decimals).normal_look());
}

// Every build followed by its tear-down leaves exactly the controls there were before: the
// result view only, detached.
TEST(MainScreenBuild, TearDownRemovesExactlyWhatABuildMade) {
  struct expected_count {
    int form;
    int mode;
    // Form 1 in decimals: 11 + 3 * (frame + cell + label) + 2 signs = 11 + 9 + 2 = 22. In
    // fractions a row has 3 frames, 3 cells, a label and a bar: 11 + 3 * 8 + 2 = 37. A control
    // added to the screen changes these numbers.
    std::size_t live;  // while built, the result view included
  };
  // 11 in every build (three shapes, six buttons, the settings label, the view); per row a
  // frame and a cell per cell, a term label and, in fraction mode, a bar; a sign between rows.
  const expected_count counts[] = {{1, mode_decimals, 22}, {1, mode_fractions, 37},
                                   {2, mode_decimals, 18}, {2, mode_fractions, 28},
                                   {3, mode_decimals, 18}, {3, mode_fractions, 28}};
  const strings only_view{"html_view result_webview"};
  screen_harness s;
  // The harness starts with a built screen, so it is taken down first. The assertion fixes the
  // starting state that every later tear-down must return to.
  s.screen.clear_screen();
  ASSERT_EQ(s.host.live_controls(), only_view);
  // The cycles repeat so that a control left behind, or one removed too many, shows in the next
  // count as well. The argument of init_app alternates, so both ways of building are covered.
  for (int cycle = 0; cycle < 10; ++cycle) {
    for (const expected_count& c : counts) {
      SCOPED_TRACE(testing::Message() << "form " << c.form << " mode " << c.mode);
      s.mg_format = c.form;
      s.mg_format2 = c.mode;
      s.screen.init_app(cycle % 2 == 0);
      EXPECT_EQ(s.host.live_count(), c.live);
      s.screen.clear_screen();
      EXPECT_EQ(s.host.live_controls(), only_view);
      // The result view outlives the tear-down but must no longer be attached to the screen.
      EXPECT_FALSE(s.result_view().attached());
    }
  }
  // The reactions that tear down and build again leave the same count.
  s.mg_format = 1;
  s.screen.init_app(false);
  for (int cycle = 0; cycle < 5; ++cycle) {
    s.tap(main_names::fractions);
    EXPECT_EQ(s.host.live_count(), 37u);
    s.tap(main_names::decimals);
    EXPECT_EQ(s.host.live_count(), 22u);
    s.tap(main_names::settings);
    // The tap on Settings tears the main screen down by itself; no clear_screen call is needed
    // before the next build.
    EXPECT_EQ(s.host.live_controls(), only_view);
    s.screen.init_app(true);  // the return from the settings screen
  }
}

// Texts are stored by row number and not by coefficient. Form 3 shows a and c in rows 0 and 1, so
// its second cell takes over what form 1 held for b.
TEST(MainScreenBuild, TheStoredEntryIsHeldPerRowAcrossAFormChange) {
  screen_harness s;
  s.retype(s.cell(0), "1");
  s.retype(s.cell(1), "2");
  s.retype(s.cell(2), "3");
  // Leaving for the settings has to store the typed texts, because the cells are gone before the
  // next build reads them.
  s.tap(main_names::settings);
  EXPECT_EQ(s.settings_visits, 1);

  s.mg_format = 3;  // chosen on the settings screen
  s.screen.init_app(true);
  EXPECT_EQ(s.cell_texts(), (strings{"1", "2"}));  // row 1 holds what was typed for b

  // This second departure stores the two rows of form 3. It must leave the third row alone, or the
  // "3" typed at the start would be missing from the last check.
  s.tap(main_names::settings);
  s.mg_format = 1;
  s.screen.init_app(true);
  EXPECT_EQ(s.cell_texts(), (strings{"1", "2", "3"}));  // c kept its row
}

TEST(MainScreenBuild, ARebuildWithTheHistoryShownEndsOnTheHistoryPage) {
  screen_harness s;
  // The history button is disabled until a solve has been recorded, so the solve has to come
  // first.
  s.tap_solve();
  s.tap_history();
  ASSERT_TRUE(s.session.mg_ishistory);
  // A change of size tears the controls down and builds new ones, while the session with its
  // history and the flag for the shown page lives on. The new build must take its page from that
  // flag.
  s.resize(1136, 640);
  EXPECT_TRUE(s.session.mg_ishistory);
  EXPECT_EQ(s.shown_page(), s.history_page());
  // The button is a new control after the rebuild, so its enabled state has to be set again from
  // the session's history.
  EXPECT_TRUE(s.button(main_names::history).enabled());
  // The rebuild shows the stored entry and empties the current result.
  EXPECT_TRUE(s.session.texts.mg_result.empty());
}

}  // namespace
}  // namespace zetra::ui_test
