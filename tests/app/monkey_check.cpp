/*
 * Judges the state of a running application and reports the first thing that does not hold, as
 * text, or an empty string when everything does. The checks only read the application's state and
 * its host's live controls. The control check compares a snapshot of those controls with one taken
 * from a second application, which expected_controls drives into the same state and remembers per
 * state. The order in check_invariants matters: the checks after the control comparison look
 * controls up by name and rely on it having found them all.
 */
#include "monkey_check.hpp"

#include "layout/screen_fit.hpp"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "i18n/catalogue.hpp"
#include "i18n/themes.hpp"

namespace zetra::app_test {
namespace {

using lines = std::vector<std::string>;

// Both limits are inclusive: 8 pending timers pass and the ninth is reported, and likewise 4
// queued requests pass and the fifth is reported.
constexpr std::size_t most_pending_timers = 8;
constexpr std::size_t most_queued_requests = 4;

// The casts pick the state that a kind of control has; a control matching none of them ends after
// "shown" or "hidden". The result is compared as plain text, so the hand-written line for the
// detached result view in check_controls must change with any change of format here.
std::string line_of(const headless_control& c) {
  std::string s(kind_name(c.kind()));
  s += ' ' + c.name() + " [" + c.role() + "] " + (c.visible() ? "shown" : "hidden");
  const auto enabled = [&s](bool on) { s += on ? " enabled" : " disabled"; };
  if (const auto* button = dynamic_cast<const headless_button*>(&c)) {
    // The state left out here is still tested: check_result_view compares it with the history
    // itself.
    if (c.name() != main_names::history) enabled(button->enabled());
  } else if (const auto* box = dynamic_cast<const headless_text_box*>(&c)) {
    enabled(box->enabled());
  } else if (const auto* shape = dynamic_cast<const headless_triangle*>(&c)) {
    enabled(shape->enabled());
  } else if (const auto* list = dynamic_cast<const headless_list*>(&c)) {
    enabled(list->enabled());
    // A sign operator may be left open; the settings lists' state is part of the screen state.
    if (c.role() == settings_roles::list) s += list->is_open() ? " open" : " closed";
  } else if (const auto* view = dynamic_cast<const headless_html_view*>(&c)) {
    s += view->attached() ? " attached" : " detached";
  }
  return s;
}

// Both lists must be sorted, as std::set_difference requires. Repeats count: a line that stands
// once in want and twice in have is reported once as extra.
std::string difference(const lines& want, const lines& have) {
  lines missing;
  lines extra;
  std::set_difference(want.begin(), want.end(), have.begin(), have.end(),
                      std::back_inserter(missing));
  std::set_difference(have.begin(), have.end(), want.begin(), want.end(),
                      std::back_inserter(extra));
  std::string s;
  for (const std::string& l : missing) s += "\n  missing: " + l;
  for (const std::string& l : extra) s += "\n  extra:   " + l;
  return s;
}

// Counts matches that do not overlap, going on behind each match. The part must not be empty: the
// search would then find the same place again and never end.
std::size_t occurrences(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + part.size())) {
    ++count;
  }
  return count;
}

// Both sides must exceed 100, so 101x101 counts and 100x640 does not. For a display that fails
// this, check_requests does not compare the working size with the display.
bool usable(pixel_size s) {
  return s.width > 100 && s.height > 100;
}

// Theme and language count from 0, so their limit is excluded, while the form counts from 1 to 3.
// These values come first because later checks use them to choose the expected screen and its
// messages.
std::string check_settings(const document_class& app) {
  const settings_values& v = app.settings;
  if (v.mg_bgcolor < 0 || v.mg_bgcolor >= theme_count) return "theme out of range";
  if (v.mg_language < 0 || v.mg_language >= mg_language_number) return "language out of range";
  if (v.mg_format < 1 || v.mg_format > 3) return "form out of range";
  if (v.mg_format2 != mode_fractions && v.mg_format2 != mode_decimals) return "mode out of range";
  if (v.mg_textcolor != 1) return "second theme number changed";
  return {};
}

// The text and the counter are kept separately, so each is tested against the other. Entries are
// parted by "<br><br>", so two separators mean three entries; an empty text has to be taken apart,
// or it would count as one. This holds as long as no entry contains the separator itself.
std::string check_history(const document_class& app) {
  const solve_history& history = app.session.history;
  if (history.count() > solve_history::mg_history_max) return "more than 25 history entries";
  const std::string& text = history.text();
  const std::size_t entries = text.empty() ? 0 : occurrences(text, "<br><br>") + 1;
  if (entries != static_cast<std::size_t>(history.count())) {
    return "history text holds " + std::to_string(entries) + " entries, count says " +
           std::to_string(history.count());
  }
  return {};
}

// The limits on timers and queue and the splash rule apply at any moment. Everything after them
// describes a state of rest and is tested only once no layout request is under way.
std::string check_requests(const document_class& app, const headless_host& host) {
  if (host.pending_timers() > most_pending_timers) {
    return "timers pile up: " + std::to_string(host.pending_timers()) + " pending";
  }
  if (app.mga_stack.size() > most_queued_requests) {
    return "requests pile up: " + std::to_string(app.mga_stack.size()) + " queued";
  }
  if (app.mg_fully_done && app.splash_shown()) return "splash shown after the first build";
  // While a request is queued or a size change is being handled, the subscription, the rotation
  // setting and the working size may be halfway through a change, so testing them then would
  // report states that are only passing.
  const bool settled = app.mg_fully_done && app.mga_stack.empty() && !app.mg_resizing;
  if (!settled) return {};
  // A request dropped by the main screen's entry may still have its retry timer pending; the
  // tick finds the request gone and makes no attempt, so that timer is bounded too.
  if (!host.size_change_subscribed()) return "size changes not heard with no request under way";
  if (!host.auto_rotation()) return "automatic rotation off with no request under way";
  // The counterpart, Scene 2 without its settings screen, is tested in check_controls, and there
  // without waiting for the application to settle.
  if (host.shown_scene() == scene_id::scene1 && !app.main_ui.built()) {
    return "Scene 1 shown without a main screen and no request under way";
  }
  const pixel_size full = host.full_screen_size();
  // The main screen's size on this display: turned where the host locks the orientation, fitted
  // to the width where it cannot.
  const working_size fit = landscape_fit(full, host.can_lock_orientation());
  // The extra height belongs to the fit: a screen with the right width and height but a leftover
  // from an earlier display still fails.
  const bool at_fit = app.size.mg_screen_width == fit.mg_screen_width &&
                      app.size.mg_screen_height == fit.mg_screen_height &&
                      app.size.extra_height == fit.extra_height;
  if (app.settings_ui.built() && usable(full)) {
    // Entered at the main screen's size, laid out again at each size change: as the display is
    // where the host locks the orientation, fitted where it cannot.
    const bool followed = host.can_lock_orientation() && app.size.mg_screen_width == full.width &&
                          app.size.mg_screen_height == full.height && app.size.extra_height == 0;
    if (!at_fit && !followed) {
      return "settings screen laid out for " + std::to_string(app.size.mg_screen_width) + "x" +
             std::to_string(app.size.mg_screen_height) + ", display is " +
             std::to_string(full.width) + "x" + std::to_string(full.height);
    }
  }
  // Only the fitted size will do here; the second size accepted for the settings screen, the
  // display as it is, does not count for the main screen.
  if (app.main_ui.built() && usable(full)) {
    if (!at_fit) {
      return "main screen laid out for " + std::to_string(app.size.mg_screen_width) + "x" +
             std::to_string(app.size.mg_screen_height) + ", display is " +
             std::to_string(full.width) + "x" + std::to_string(full.height);
    }
  }
  return {};
}

// The rules about scenes and screens come first, so a screen on the wrong scene is reported as
// that and not as a long list of differing controls. The full comparison with a fresh build
// follows.
std::string check_controls(app_harness& a, expected_controls& expected) {
  const document_class& app = *a.app;
  const bool main = app.main_ui.built();
  const bool settings = app.settings_ui.built();
  if (main && settings) return "both screens built";
  if (main && a.host.shown_scene() != scene_id::scene1) return "main screen built on Scene 2";
  if (a.host.shown_scene() == scene_id::scene2 && !settings) {
    return "Scene 2 shown without the settings screen";
  }
  if (a.host.with_role(main_roles::result_view).size() > 1) return "more than one result view";

  if (app.splash_shown()) {
    // The splash covers everything until it goes.
    const lines live = a.host.live_controls();
    // The blank before the name makes the whole name match; without it a longer name with the same
    // ending would pass too.
    const auto named = [](const std::string& line, std::string_view name) {
      return line.ends_with(" " + std::string(name));
    };
    // Live controls are listed from the bottom up, so the last two are the topmost: the square
    // and, above it, the mark. The size test keeps the index from running below zero.
    if (live.size() < 2 || !named(live[live.size() - 2], splash_names::square) ||
        !named(live.back(), splash_names::mark)) {
      return "splash not on top";
    }
  }

  lines want;
  const auto add = [&want](const lines& more) {
    want.insert(want.end(), more.begin(), more.end());
  };
  // The splash is added to the lines of a screen and does not replace them, because a screen may
  // already be built beneath it.
  if (app.splash_shown()) add(expected.splash());
  const int form = app.settings.mg_format;
  const int mode = app.settings.mg_format2;
  if (main) {
    add(expected.main_screen(form, mode));
  } else if (settings) {
    // Whether a list is open is the user's choice, so it is read from the live screen and made
    // part of the expected state. A list that is not found counts as closed, and its absence then
    // shows up in the comparison.
    const auto* language = a.host.find_as<headless_list>(settings_names::language_list);
    const auto* format = a.host.find_as<headless_list>(settings_names::format_list);
    add(expected.settings_screen(form, mode, app.mg_settings,
                                 language != nullptr && language->is_open(),
                                 format != nullptr && format->is_open()));
  } else if (app.result_webview != nullptr) {
    // Between the screens the kept result view waits, detached.
    want.push_back("html_view result_webview [result_view] shown detached");
  }
  // Each expected part is sorted by itself, but the parts joined are not; the comparison and
  // difference() both need one sorted list.
  std::sort(want.begin(), want.end());
  const lines have = control_snapshot(a.host);
  if (want != have) return "live controls differ from a fresh build:" + difference(want, have);
  return {};
}

// Tests that the page in the view follows from the session: the history page while the history
// flag is set, otherwise the page of the current result. Without a main screen there is nothing to
// compare.
std::string check_result_view(app_harness& a) {
  const document_class& app = *a.app;
  if (!app.main_ui.built()) return {};
  const solve_session& s = app.session;
  const auto* view = a.host.find_as<headless_html_view>(main_names::result_webview);
  if (view == nullptr || view != app.result_webview) return "result view is not the app's";

  const page_frame frame = make_page_frame(app.tables.mga_font_size[0]);
  if (s.frame.m_header != frame.m_header || s.frame.m_header1 != frame.m_header1 ||
      s.frame.m_footter1 != frame.m_footter1) {
    return "page frame not made for the base font size";
  }
  const auto* history_button = a.host.find_as<headless_button>(main_names::history);
  // Equality is the error here: the button must be enabled exactly when the history has entries,
  // so "enabled" and "empty" must differ.
  if (history_button->enabled() == s.history.empty()) {
    return "history button enabled does not follow the history";
  }

  const std::string& doc = view->document();
  if (s.mg_ishistory) {
    if (s.history.empty()) return "history flag set with an empty history";
    if (doc != result_page(s.frame, s.history.text())) return "flag set, history page not shown";
    return {};
  }
  if (doc != result_page(s.frame, s.texts.mg_result)) {
    // The page is already known to be wrong; this only tells a forgotten flag from a page that is
    // neither of the two.
    const bool history = !s.history.empty() && doc == result_page(s.frame, s.history.text());
    return history ? "history page shown with the flag clear"
                   : "the view does not show the current result";
  }
  const std::string& result = s.texts.mg_result;
  // Two results are complete without a solution: the empty one and the message about incorrect
  // coefficients. Any other must open with the first block and contain the solution heading, which
  // a result broken off early would lack.
  if (result.empty() || result == message(s.mg_language, msg::incorrect_coefficients)) return {};
  if (!result.starts_with("<div class=\"font2\">") ||
      result.find(message(s.mg_language, msg::solution_heading)) == std::string::npos) {
    return "the result is not a finished page: " + result.substr(0, 160);
  }
  return {};
}

// Each screen is laid out for the working size it was built at, in the language in force.
std::string check_layout(app_harness& a) {
  const document_class& app = *a.app;
  // The height comes from display_height() and not from the screen height alone, so the background
  // must cover the extra height as well.
  const rect whole{0, 0, app.size.mg_screen_width, app.size.display_height()};
  if (app.settings_ui.built()) {
    if (a.get<headless_button>(settings_names::background_button).box() != whole) {
      return "settings screen not laid out for the working size";
    }
    // The lists show the values in force.
    const auto& language = a.get<headless_list>(settings_names::language_list);
    const auto& format = a.get<headless_list>(settings_names::format_list);
    if (language.selected_data() != std::to_string(app.settings.mg_language)) {
      return "language list shows " + language.selected_data() + ", language is " +
             std::to_string(app.settings.mg_language);
    }
    // The form is a number from 1 and the list works with positions, so format_index translates:
    // form 2 is item 1.
    if (format.selected_index() != format_index(app.settings.mg_format)) {
      return "form list does not show the form in force";
    }
    return {};
  }
  if (!app.main_ui.built()) return {};
  if (a.get<headless_rectangle>(main_names::background).box() != whole) {
    return "main screen not laid out for the working size";
  }
  const auto& view = a.get<headless_html_view>(main_names::result_webview);
  // The view is kept across rebuilds, so it must have been attached again and moved to exactly the
  // box of the new fill.
  if (!view.attached() || view.box() != a.get<headless_rectangle>(main_names::result_fill).box()) {
    return "result view not in its place";
  }
  const int language = app.settings.mg_language;
  if (a.button(main_names::solve).label() != message(language, msg::solve) ||
      a.button(main_names::clear).label() != message(language, msg::clear) ||
      a.button(main_names::fractions).label() != message(language, msg::fractions) ||
      a.button(main_names::decimals).label() != message(language, msg::decimals) ||
      a.get<headless_text_box>(main_names::settings_label).text() !=
          message(language, msg::settings)) {
    return "main screen not in the language in force";
  }
  return {};
}

// Tests what the cells hold after their input handling, whatever was typed or pasted. An empty
// cell passes every test.
std::string check_cells(app_harness& a) {
  if (!a.app->main_ui.built()) return {};
  for (headless_control* c : a.host.with_role(main_roles::cell)) {
    const auto* field = dynamic_cast<const headless_field*>(c);
    const std::string& text = field->text();
    const std::string& allowed = field->allowed_characters();
    if (text.size() > static_cast<std::size_t>(cell_max_length)) {
      return c->name() + " holds more than 7 characters: " + text;
    }
    if (!std::all_of(text.begin(), text.end(),
                     [&](char ch) { return allowed.find(ch) != std::string::npos; })) {
      return c->name() + " holds a character it does not allow: " + text;
    }
    // Decimal cells have rules beyond the character set: "-1.5" passes, while "1,5", "1..5" and
    // "--1" fail, although their characters may be allowed one by one.
    const bool decimal = allowed == decimal_characters;
    if (decimal && (text.find(',') != std::string::npos || text.find("..") != std::string::npos ||
                    text.find("--") != std::string::npos)) {
      return c->name() + " is not normalised: " + text;
    }
  }
  for (headless_control* c : a.host.with_role(main_roles::sign_operator)) {
    // The lists offer two signs, 0 and 1; any other index means that no sign is chosen.
    const int selected = dynamic_cast<const headless_list*>(c)->selected_index();
    if (selected != 0 && selected != 1) return c->name() + " shows no sign";
  }
  return {};
}

}  // namespace

// Sorting drops the stacking order on purpose: a kept result view may lie lower after a rebuild
// than in a fresh application, with the same controls present.
lines control_snapshot(const headless_host& host) {
  lines snapshot;
  for (const std::string& live : host.live_controls()) {
    // A live entry is the kind, a blank and the name, so the name starts behind the first blank.
    // It must lead back to a control, since the result of the lookup is used directly.
    const std::string name = live.substr(live.find(' ') + 1);
    snapshot.push_back(line_of(*host.find(name)));
  }
  std::sort(snapshot.begin(), snapshot.end());
  return snapshot;
}

const lines& expected_controls::splash() {
  return made({});
}

// The tab and list flags belong to the settings screen; held at false they give one stored state
// for each form and mode.
const lines& expected_controls::main_screen(int form, int mode) {
  return made({screen::main, form, mode, false, false, false});
}

const lines& expected_controls::settings_screen(int form, int mode, bool settings_mode,
                                                bool language_open, bool format_open) {
  return made({screen::settings, form, mode, settings_mode, language_open, format_open});
}

// Returns the remembered snapshot or builds an application to take it from. Inserting into a
// std::map leaves its other elements in place, so a returned reference stays good as long as this
// object, even when further states are made.
const lines& expected_controls::made(const state& s) {
  const auto found = made_.find(s);
  if (found != made_.end()) return found->second;
  app_harness fresh;
  if (s.shown == screen::splash) {
    fresh.launch();
  } else {
    // The file has to be there before start(), which reads the form from it. The mode is set
    // afterwards by its button, while the main screen that carries it is still up.
    fresh.host.put_file(settings_file_name, "mg_format_" + std::to_string(s.form) + ";");
    fresh.start();
    if (s.mode == mode_fractions) fresh.tap_fractions();
    if (s.shown == screen::settings) {
      fresh.open_settings();
      if (s.settings_mode) fresh.tap_settings_tab();
      if (s.language_open)
        fresh.host.open_list(fresh.get<headless_list>(settings_names::language_list));
      if (s.format_open)
        fresh.host.open_list(fresh.get<headless_list>(settings_names::format_list));
    }
  }
  // The snapshot is text and refers to no control, so it outlives the application and host that
  // end with this function.
  return made_.emplace(s, control_snapshot(fresh.host)).first->second;
}

// Each check runs only if those before it found nothing. Moving check_result_view or check_layout
// ahead of check_controls could make them use a control that is not there.
std::string check_invariants(app_harness& a, expected_controls& expected) {
  std::string problem = check_settings(*a.app);
  if (problem.empty()) problem = check_history(*a.app);
  if (problem.empty()) problem = check_requests(*a.app, a.host);
  if (problem.empty()) problem = check_controls(a, expected);
  if (problem.empty()) problem = check_result_view(a);
  if (problem.empty()) problem = check_layout(a);
  if (problem.empty()) problem = check_cells(a);
  return problem;
}

}  // namespace zetra::app_test
