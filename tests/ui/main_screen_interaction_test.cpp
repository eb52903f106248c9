// The main screen's reactions: typing into cells, signs, Clear, the mode switch, the settings and
// history buttons, and Solve.
#include <gtest/gtest.h>

#include <functional>

#include "i18n/themes.hpp"
#include "screen_harness.hpp"

namespace zetra::ui_test {
namespace {

using strings = std::vector<std::string>;

TEST(MainScreenEdit, DecimalCellsAreNormalisedAsTyped) {
  struct row {
    const char* typed;
    const char* shown;
  };
  const row rows[] = {
      {"1,5", "1.5"},
      {"1,,5", "1.5"},
      {"1.,5", "1.5"},
      {"1..5", "1.5"},
      {"--5", "-5"},
      {",,", "."},
      {"1.2.3", "1.2.3"},  // rejected only at Solve
      {"5-", "5-"},
      {"-1-", "-1-"},
      {"1a,5", "1.5"},          // "a" is not allowed
      {"12345678", "1234567"},  // at most 7 characters
  };
  for (const int form : {1, 3}) {
    for (const row& r : rows) {
      SCOPED_TRACE(testing::Message() << "form " << form << " typed " << r.typed);
      screen_harness s(form);
      s.retype(s.cell(0), "");
      s.type(s.cell(0), r.typed);
      EXPECT_EQ(s.cell(0).text(), r.shown);
      s.retype(s.cell(1), r.typed);  // pasted over the whole text in one edit
      EXPECT_EQ(s.cell(1).text(), r.shown);
    }
  }
}

TEST(MainScreenEdit, TextSizeFollowsTheLengthAtTheReferenceSize) {
  struct row {
    const char* name;
    int form;
    int mode;
    int cell;
    const char* text;  // its prefixes of length 1..7 are typed one by one
    std::vector<int> sizes;
  };
  const row rows[] = {
      {"whole part, form 1", 1, mode_fractions, 0, "-123456", {26, 26, 22, 20, 15, 15, 15}},
      {"whole part, form 3", 3, mode_fractions, 0, "-123456", {30, 30, 30, 26, 24, 17, 17}},
      {"numerator, form 1", 1, mode_fractions, 1, "1234567", {20, 20, 20, 18, 14, 14, 12}},
      {"denominator, form 2", 2, mode_fractions, 2, "1234567", {24, 24, 24, 22, 18, 18, 14}},
      {"decimal, form 1", 1, mode_decimals, 0, "-2.5555", {30, 30, 30, 30, 30, 30, 26}},
      {"decimal, form 3: no size rule",
       3,
       mode_decimals,
       0,
       "-2.5555",
       {30, 30, 30, 30, 30, 30, 30}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    screen_harness s(r.form, r.mode);
    headless_field& cell = s.cell(0, r.cell);
    s.retype(cell, "");
    for (std::size_t length = 1; length <= r.sizes.size(); ++length) {
      s.type(cell, std::string(1, r.text[length - 1]));
      EXPECT_EQ(cell.font().size, r.sizes[length - 1]) << "length " << length;
    }
    // Deleting enlarges the text again by the same table.
    s.host.erase(cell, 4);
    EXPECT_EQ(cell.font().size, r.sizes[2]);
  }
  // The build sizes the stored texts too: "-" in form 1 at 26.
  screen_harness s(1, mode_fractions);
  EXPECT_EQ(s.cell(0, 0).font().size, 26);
  EXPECT_EQ(s.cell(0, 1).font().size, 20);
}

// Any edit or sign change leaves the history page and empties a shown result.
TEST(MainScreenEdit, EveryEditEmptiesTheResultAndLeavesTheHistory) {
  struct row {
    const char* name;
    std::function<void(screen_harness&)> act;
  };
  const row rows[] = {
      {"a keystroke", [](screen_harness& s) { s.type(s.cell(2), "1"); }},
      {"a deletion", [](screen_harness& s) { s.host.erase(s.cell(1)); }},
      {"a paste", [](screen_harness& s) { s.host.paste(s.cell(0), "9"); }},
      {"a sign change",
       [](screen_harness& s) { s.host.choose(s.sign(1), 1 - s.sign(1).selected_index()); }},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    screen_harness s;
    s.tap_solve();
    const std::string solved = s.shown_page();
    ASSERT_NE(solved, s.empty_page());

    r.act(s);
    EXPECT_EQ(s.shown_page(), s.empty_page());
    EXPECT_TRUE(s.session.texts.mg_result.empty());
    EXPECT_TRUE(s.session.texts.m_original_txt.empty());
    EXPECT_TRUE(s.session.texts.m_solution.empty());

    s.tap_history();
    EXPECT_EQ(s.shown_page(), s.history_page());
    r.act(s);
    EXPECT_FALSE(s.session.mg_ishistory);
    EXPECT_EQ(s.shown_page(), s.empty_page());
    s.tap_history();  // one press brings the history back
    EXPECT_EQ(s.shown_page(), s.history_page());
  }
}

TEST(MainScreenClear, EmptiesCellsResetsSignsAndKeepsStoredTexts) {
  screen_harness s;
  s.tap_solve();
  s.tap_history();
  s.tap(main_names::clear);
  EXPECT_EQ(s.cell_texts(), (strings{"", "", ""}));
  EXPECT_EQ(s.signs(), (strings{"+", "+"}));
  EXPECT_FALSE(s.session.mg_ishistory);
  EXPECT_EQ(s.shown_page(), s.empty_page());
  EXPECT_EQ(s.entry.ma_mg_Coefficients2, (std::array<std::string, 3>{"-2.5", "10", "5.2"}));
  EXPECT_EQ(s.entry.mg_selected_operator[mode_decimals], (std::array<int, 2>{0, 0}));
  EXPECT_EQ(s.entry.mg_selected_operator[mode_fractions], (std::array<int, 2>{1, 0}));
  EXPECT_FALSE(s.button(main_names::clear).pressed());  // back to normal at the touch's end

  // The emptied fraction cells reach the stored entry at the next store.
  s.tap(main_names::fractions);
  s.tap(main_names::clear);
  s.tap(main_names::decimals);
  s.tap(main_names::fractions);
  EXPECT_EQ(s.cell_texts(), strings(9, ""));
  EXPECT_EQ(s.signs(), (strings{"+", "+"}));
}

TEST(MainScreenMode, SwitchingBackAndForthRestoresEachModesEntry) {
  screen_harness s;
  s.retype(s.cell(1), "7,5");
  s.choose_sign(0, "+");
  s.tap(main_names::fractions);
  EXPECT_EQ(s.mg_format2, mode_fractions);
  EXPECT_EQ(s.cell_texts(), (strings{"-", "1", "2", "1", "1", "3", "-", "1", "4"}));
  s.retype(s.cell(2, 1), "5");
  s.choose_sign(1, "-");

  s.tap(main_names::decimals);
  EXPECT_EQ(s.cell_texts(), (strings{"-2.5", "7.5", "5.2"}));
  EXPECT_EQ(s.signs(), (strings{"+", "+"}));
  EXPECT_EQ(s.shown_page(), s.empty_page());
  EXPECT_TRUE(s.result_view().attached());

  s.tap(main_names::fractions);
  EXPECT_EQ(s.cell_texts(), (strings{"-", "1", "2", "1", "1", "3", "-", "5", "4"}));
  EXPECT_EQ(s.signs(), (strings{"-", "-"}));
}

TEST(MainScreenMode, TappingTheModeInUseChangesNothing) {
  screen_harness s;
  s.tap_solve();
  s.tap_history();
  const std::string page = s.shown_page();
  const auto* cell = &s.cell(0);
  s.tap(main_names::decimals);
  EXPECT_EQ(&s.cell(0), cell);  // not rebuilt
  EXPECT_EQ(s.shown_page(), page);
  EXPECT_TRUE(s.session.mg_ishistory);
}

TEST(MainScreenHistory, TheButtonShowsWhetherThereIsAHistory) {
  const theme& t = mga_color[1];
  screen_harness s;
  s.retype(s.cell(0), "1.2.3");
  s.tap_solve();  // rejected: nothing recorded
  EXPECT_FALSE(s.button(main_names::history).enabled());
  EXPECT_EQ(s.button(main_names::history).label_colour(), t.disabledtextcolor);

  s.retype(s.cell(0), "1");
  s.tap_solve();
  const std::string result = s.shown_page();
  const headless_button& history = s.button(main_names::history);
  EXPECT_TRUE(history.enabled());
  EXPECT_EQ(history.label_colour(), t.textcolor3);
  EXPECT_EQ(history.label(), history_icon);

  s.tap_history();
  EXPECT_EQ(s.shown_page(), s.history_page());
  s.tap_history();
  EXPECT_EQ(s.shown_page(), result);

  // Every later build enables it.
  s.tap(main_names::fractions);
  EXPECT_TRUE(s.button(main_names::history).enabled());
}

TEST(MainScreenSettings, StoresTheEntryTearsDownAndLeaves) {
  screen_harness s;
  s.retype(s.cell(0), "3");
  s.choose_sign(0, "+");
  s.tap_solve();
  s.tap_history();
  // The label lets the tap through to the button.
  s.host.tap(s.get<headless_text_box>(main_names::settings_label));
  EXPECT_EQ(s.settings_visits, 1);
  EXPECT_FALSE(s.session.mg_ishistory);
  EXPECT_EQ(s.entry.ma_mg_Coefficients2[0], "3");
  EXPECT_EQ(s.entry.mg_selected_operator[mode_decimals], (std::array<int, 2>{0, 0}));
  EXPECT_EQ(s.host.live_count(), 1u);
  EXPECT_FALSE(s.result_view().attached());

  // Back from the settings screen: the typed entry, the empty page, the history kept.
  s.screen.init_app(true);
  EXPECT_EQ(s.cell_texts(), (strings{"3", "10", "5.2"}));
  EXPECT_EQ(s.shown_page(), s.empty_page());
  EXPECT_TRUE(s.button(main_names::history).enabled());
  s.tap_history();
  EXPECT_EQ(s.shown_page(), s.history_page());
}

// Solve on the screen gives exactly the page a solve of the same entry gives, which is also
// what `zetra-solve --output page` prints.
TEST(MainScreenSolve, TheViewShowsTheSessionsPageForTheEntryOnScreen) {
  struct row {
    const char* name;
    int form;
    int mode;
    strings cells;  // typed over the stored texts, row by row and cell by cell
    strings signs;
    entry_input expected;
  };
  const row rows[] = {
      {"the default decimal entry",
       1,
       mode_decimals,
       {},
       {},
       {1, mode_decimals, {{{"-2.5", "", ""}, {"10", "", ""}, {"5.2", "", ""}}}, {"-", "+"}}},
      {"decimals typed with a comma",
       1,
       mode_decimals,
       {"1", "-3", "2,25"},
       {"+", "+"},
       {1, mode_decimals, {{{"1", "", ""}, {"-3", "", ""}, {"2.25", "", ""}}}, {"+", "+"}}},
      {"the default fraction entry",
       1,
       mode_fractions,
       {},
       {},
       {1, mode_fractions, {{{"-", "1", "2"}, {"1", "1", "3"}, {"-", "1", "4"}}}, {"-", "+"}}},
      {"form 2 fractions",
       2,
       mode_fractions,
       {"2", "", "", "", "3", "4"},
       {"+"},
       {2, mode_fractions, {{{"2", "", ""}, {"", "3", "4"}, {"", "", ""}}}, {"+", "+"}}},
      {"form 3 decimals, complex roots",
       3,
       mode_decimals,
       {"1", "4"},
       {"+"},
       {3, mode_decimals, {{{"1", "", ""}, {"4", "", ""}, {"", "", ""}}}, {"+", "+"}}},
      {"rejected cells",
       1,
       mode_decimals,
       {"1.2.3"},
       {},
       {1, mode_decimals, {{{"1.2.3", "", ""}, {"10", "", ""}, {"5.2", "", ""}}}, {"-", "+"}}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    screen_harness s(r.form, r.mode);
    for (std::size_t i = 0; i < r.cells.size(); ++i) {
      const int per_row = s.screen.ml_num2();
      s.retype(s.cell(static_cast<int>(i) / per_row, static_cast<int>(i) % per_row), r.cells[i]);
    }
    for (std::size_t k = 0; k < r.signs.size(); ++k) s.choose_sign(static_cast<int>(k), r.signs[k]);
    s.tap_solve();

    solve_session reference(1, desktop_font_size);
    reference.btn_solve2Click(r.expected);
    EXPECT_EQ(s.shown_page(), reference.shown_page());
    EXPECT_EQ(s.session.history.text(), reference.history.text());
    EXPECT_FALSE(s.button(main_names::solve).pressed());  // back to normal at the touch's end
  }
}

// Enter in a cell, or a phone keyboard's "Go", solves what the cells hold, as Solve does.
TEST(MainScreenSolve, SubmitInAnyCellSolvesTheEntryOnScreen) {
  for (const int mode : {mode_decimals, mode_fractions}) {
    SCOPED_TRACE(mode);
    screen_harness tapped(1, mode);
    tapped.retype(tapped.cell(1), "4");
    tapped.tap_solve();
    for (int row = 0; row < 3; ++row) {
      screen_harness s(1, mode);
      s.retype(s.cell(1), "4");
      s.host.submit(s.cell(row, s.screen.ml_num2() - 1));
      EXPECT_EQ(s.shown_page(), tapped.shown_page());
      EXPECT_EQ(s.session.history.count(), 1);
      EXPECT_TRUE(s.button(main_names::history).enabled());
    }
  }
}

TEST(MainScreenSolve, ThePressedLookLastsOnlyWhileTheTouchDoes) {
  screen_harness s;
  headless_button& solve = s.button(main_names::solve);
  s.host.press(solve);
  EXPECT_EQ(solve.look(), solve.pressed_look());
  s.host.release(solve);
  EXPECT_EQ(solve.look(), solve.normal_look());
}

}  // namespace
}  // namespace zetra::ui_test
