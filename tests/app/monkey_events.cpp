/*
 * Plays a random user on a random device against an application on a headless host. Each step
 * draws one weighted kind of event, picks a target among the live controls, acts through the host
 * and returns a description together with a problem, which is empty unless the event itself showed
 * one. Events that find no target let the clock run instead. Around a tap, tap_centre() notes the
 * entry, the history count and the opened links beforehand, and after_tap() compares them with
 * what the tap left.
 */
#include "monkey_events.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

#include "i18n/catalogue.hpp"

namespace zetra::app_test {
namespace {

// Characters a cell may take, and others a keyboard or a paste can bring: letters, blanks,
// control characters, signs, several-byte characters and a stray byte.
constexpr std::string_view cell_characters = "0123456789-.,";
// Kept as strings, because some entries are several bytes long and must go in whole. The lengths
// drawn in random_text therefore count picks and not bytes.
constexpr std::array<std::string_view, 16> other_characters{
    "a",        "Z",    " ",        "+", "/", "e", "E", "x", "\t", "\n", "\xc3\xa9", "\xe2\x82\xac",
    "\xc2\xbd", "\xff", "\xd9\xa3", "*"};

// Keeps an event's description on one line of plain ASCII whatever was typed: a tab becomes \x09
// and a quotation mark \x22, so the closing quote stays unmistakable.
std::string quoted(std::string_view text) {
  std::string s = "\"";
  for (const char c : text) {
    // Plain char may be signed; without the cast the byte 0xff could be passed on as -1 and
    // printed as ffffffff instead of ff.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7f || c == '"' || c == '\\') {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      s += escaped;
    } else {
      s += c;
    }
  }
  return s + "\"";
}

// Whole-number division rounds down: a box at 10 with width 5 gives 12, which still lies inside
// it.
point centre(const rect& r) {
  return {r.x + r.width / 2, r.y + r.height / 2};
}

std::string size_text(pixel_size s) {
  return std::to_string(s.width) + "x" + std::to_string(s.height);
}

}  // namespace

// Gives 0 to n - 1. n must be positive: zero would be a division by zero, so callers test for an
// empty list before picking from it.
int monkey::below(int n) {
  return static_cast<int>(rng_() % static_cast<std::uint64_t>(n));
}

// Makes 1 to most picks, never an empty text; edit_cell() adds the empty case itself. Three picks
// in four are characters of numbers, so part of the text often survives a cell's filter.
std::string monkey::random_text(int most) {
  const int length = 1 + below(most);
  std::string text;
  for (int i = 0; i < length; ++i) {
    if (chance(75)) {
      text += cell_characters[static_cast<std::size_t>(below(cell_characters.size()))];
    } else {
      text += other_characters[static_cast<std::size_t>(below(other_characters.size()))];
    }
  }
  return text;
}

// Tells the kind of cell by its allowed characters and makes a text that fits it, within the 7
// characters a cell may hold. digits(3) gives one to three digits, such as "7" or "042"; leading
// zeros are possible.
std::string monkey::valid_cell_text(const headless_field& field) {
  const std::string& allowed = field.allowed_characters();
  const auto digits = [this](int most) {
    std::string d = std::to_string(below(10));
    const int more = below(most);
    for (int i = 0; i < more; ++i) d += static_cast<char>('0' + below(10));
    return d;
  };
  if (allowed == whole_part_characters) {
    // Four equal cases: empty, a lone minus, a negative number and a positive one.
    const int pick = below(4);
    if (pick == 0) return "";
    if (pick == 1) return "-";
    return (pick == 2 ? "-" : "") + digits(3);
  }
  if (allowed == fraction_part_characters) {
    // Adding 1 keeps zero out, so a filled part is 1 to 12 or 1 to 99999, five digits at most.
    return chance(10) ? "" : std::to_string(1 + below(chance(50) ? 12 : 99999));
  }
  // The longest text here is of the kind "-12.34", six characters.
  std::string text = chance(40) ? "-" : "";
  text += digits(2);
  if (chance(50)) text += "." + digits(2);
  return text;
}

// The pointers are good only until an event rebuilds or leaves the screen, so the list is made
// anew for each event.
std::vector<headless_field*> monkey::visible_cells() const {
  std::vector<headless_field*> cells;
  for (headless_control* c : a_.host.with_role(main_roles::cell)) {
    if (auto* field = dynamic_cast<headless_field*>(c); field != nullptr && field->visible()) {
      cells.push_back(field);
    }
  }
  return cells;
}

// A live control of another kind gives a null pointer from find_as and is passed over, so only
// visible and enabled lists remain.
std::vector<headless_list*> monkey::usable_lists() const {
  std::vector<headless_list*> lists;
  for (const std::string& live : a_.host.live_controls()) {
    auto* list = a_.host.find_as<headless_list>(live.substr(live.find(' ') + 1));
    if (list != nullptr && list->visible() && list->enabled()) lists.push_back(list);
  }
  return lists;
}

// Keeps the order of the live controls, from the bottom up; topmost_at() depends on it.
std::vector<headless_control*> monkey::touchable() const {
  std::vector<headless_control*> found;
  for (const std::string& live : a_.host.live_controls()) {
    headless_control* c = a_.host.find(live.substr(live.find(' ') + 1));
    if (c->touch_box()) found.push_back(c);
  }
  return found;
}

// Goes through to the end and does not stop at the first hit, because the last control containing
// the point lies highest. Null means that the tap meets nothing.
headless_control* monkey::topmost_at(point at) const {
  headless_control* top = nullptr;
  for (headless_control* c : touchable()) {
    if (c->touch_box()->contains(at)) top = c;
  }
  return top;
}

monkey_event monkey::step() {
  // Weights in thousandths: editing and tapping most, then the clock and the lists; size
  // changes, bursts without the clock running, storage failures and restarts now and then.
  const int roll = below(1000);
  // Each bound is the sum of the weights so far: 0 to 259 edits a cell, 260 to 309 fills and
  // solves, which is 5 in 100, and only 998 and 999 restart. Changing one weight means moving
  // every bound after it.
  if (roll < 260) return edit_cell();
  if (roll < 310) return fill_and_solve();
  if (roll < 430) return tap_control();
  if (roll < 600) return tap_named();
  if (roll < 630) return tap_anywhere();
  if (roll < 720) return use_list();
  if (roll < 790) return resize();
  if (roll < 820) return burst();
  if (roll < 990) return run_clock();
  if (roll < 998) return toggle_writes();
  return restart();
}

// One to three taps follow a size change, or nothing, with no wait put between them, so they can
// arrive while a layout request is still waiting. The loop ends at the first problem, which keeps
// that problem from being overwritten by a later tap.
monkey_event monkey::burst() {
  monkey_event e = chance(50) ? resize() : monkey_event{"quick", {}};
  const int taps = 1 + below(3);
  for (int i = 0; i < taps && e.problem.empty(); ++i) {
    monkey_event tapped = tap_named();
    e.what += ", " + tapped.what;
    e.problem = tapped.problem;
  }
  return e;
}

monkey_event monkey::restart() {
  // The process ends and starts again on the same device: nothing may stay behind, and the
  // new process reads the settings file the old one left.
  a_.app.reset();
  // This has to be looked at before launch(), since the new application brings controls, timers
  // and a subscription of its own.
  if (a_.host.live_count() != 0 || a_.host.pending_timers() != 0 ||
      a_.host.size_change_subscribed()) {
    return {"restart", "the ended application left controls, timers or a subscription behind"};
  }
  // The new process starts with the display as it is now, after whatever size changes came before.
  // The host stays the same, so a storage failure that was switched on also lasts across the
  // restart.
  a_.host.set_screen_resolution(a_.host.full_screen_size());
  a_.launch();
  return {"restart", {}};
}

// Of 100 edits, 45 type, 15 paste, 20 replace the text and 20 erase. The results are not judged
// here; check_cells tests what the cells hold.
monkey_event monkey::edit_cell() {
  const std::vector<headless_field*> cells = visible_cells();
  if (cells.empty()) return run_clock();
  headless_field& cell = *cells[static_cast<std::size_t>(below(static_cast<int>(cells.size())))];
  const std::string name = cell.name();
  const int kind = below(100);
  if (kind < 45) {
    const std::string text = random_text(5);
    a_.host.type(cell, text);
    return {"type " + quoted(text) + " into " + name, {}};
  }
  if (kind < 60) {
    // Two texts joined give 2 to 40 picks, so a paste can run far past the length limit of a cell.
    const std::string text = random_text(8) + random_text(32);
    a_.host.paste(cell, text);
    return {"paste " + quoted(text) + " into " + name, {}};
  }
  if (kind < 80) {
    const std::string text = chance(15) ? std::string() : random_text(10);
    a_.host.replace_text(cell, text);
    return {"replace " + name + " by " + quoted(text), {}};
  }
  // Up to 8 characters, one more than a cell may hold, so erasing also runs into the start of the
  // text.
  const int count = 1 + below(8);
  a_.host.erase(cell, static_cast<std::size_t>(count));
  return {"erase " + std::to_string(count) + " from " + name, {}};
}

// Random edits seldom leave a whole equation, so this fills every visible cell with fitting text
// before solving. The tap goes through tap_centre(), so the usual checks after Solve apply.
monkey_event monkey::fill_and_solve() {
  const std::vector<headless_field*> cells = visible_cells();
  if (cells.empty()) return run_clock();
  std::string what = "enter";
  for (headless_field* cell : cells) {
    const std::string text = valid_cell_text(*cell);
    a_.host.replace_text(*cell, text);
    what += " " + quoted(text);
  }
  monkey_event tapped = tap_centre(main_names::solve);
  tapped.what = what + ", then " + tapped.what;
  return tapped;
}

// Picks among all controls that take touch with equal chance, including those covered by others;
// tap_centre() finds out what the tap really reaches.
monkey_event monkey::tap_control() {
  const std::vector<headless_control*> found = touchable();
  if (found.empty()) return run_clock();
  const headless_control& c =
      *found[static_cast<std::size_t>(below(static_cast<int>(found.size())))];
  return tap_centre(c.name());
}

monkey_event monkey::tap_named() {
  // A name listed twice is drawn twice as often, as Solve, the history button and the settings tab
  // are. The list is built once and lives on, so the views taken from it below stay good even when
  // a tap removes the control.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n{std::string(main_names::solve),
                               std::string(main_names::solve),
                               std::string(main_names::clear),
                               std::string(main_names::fractions),
                               std::string(main_names::decimals),
                               std::string(main_names::history),
                               std::string(main_names::history),
                               std::string(main_names::settings),
                               std::string(settings_names::about_tab),
                               std::string(settings_names::settings_tab),
                               std::string(settings_names::settings_tab),
                               std::string(settings_names::ok),
                               std::string(settings_names::help),
                               std::string(settings_names::more_apps),
                               std::string(settings_names::terms),
                               std::string(settings_names::title_block),
                               std::string(settings_names::language_closed_marker),
                               std::string(settings_names::format_closed_marker),
                               std::string(settings_names::language_open_marker)};
    for (int k = 0; k < 7; ++k) n.push_back(settings_names::swatch(k));
    return n;
  }();
  // OK is the only way back from the settings screen.
  if (a_.host.find(settings_names::ok) != nullptr && chance(25)) {
    return tap_centre(settings_names::ok);
  }
  std::vector<std::string_view> live;
  for (const std::string& name : names) {
    if (a_.host.find(name) != nullptr) live.push_back(name);
  }
  if (live.empty()) return run_clock();
  const std::string_view name =
      live[static_cast<std::size_t>(below(static_cast<int>(live.size())))];
  if (!a_.app->splash_shown() && chance(10)) {
    // A key press on the focused button works it wherever it lies. (The host port knows no
    // keys; under the splash, where only keys could reach the first build, none are pressed.)
    if (auto* button = a_.host.find_as<headless_button>(name); button != nullptr) {
      const std::string copy(name);
      // Works the button directly, even where another control covers it. This way skips
      // tap_centre(), so after_tap() does not look at the outcome.
      a_.host.tap(*button);
      return {"key on " + copy, {}};
    }
  }
  return tap_centre(name);
}

monkey_event monkey::tap_centre(std::string_view tapped) {
  // A copy: the tap may remove the control that owns the name.
  const std::string name(tapped);
  // A control that is gone or takes no touch still gives an event with its own description, and
  // nothing is sent to the host.
  headless_control* c = a_.host.find(name);
  if (c == nullptr) return {"tap " + name + " (gone)", {}};
  const std::optional<rect> box = c->touch_box();
  if (!box) return {"tap " + name + " (takes no touch)", {}};
  const point at = centre(*box);
  // Another control may lie above the centre; the host hands the tap to the topmost.
  const headless_control* reached = topmost_at(at);
  // Taken before the tap, since the tap may remove the control that was reached.
  const std::string reached_name = reached != nullptr ? reached->name() : "nothing";
  // OK and the tabs write the settings file; when writes work it holds the values in force.
  const bool writes =
      reached == c && (name == settings_names::ok || name == settings_names::about_tab ||
                       name == settings_names::settings_tab);
  // The history count, the entry and the number of opened links must be read before the tap;
  // after_tap() has only these to compare the new state with.
  const int recorded = a_.app->session.history.count();
  entry_before_ = {a_.app->settings.mg_format2, shown_entry()};
  links_opened_ = a_.host.opened_addresses().size();
  a_.host.tap_at(at);
  monkey_event e{
      "tap " + std::string(name) + " at " + std::to_string(at.x) + "," + std::to_string(at.y), {}};
  if (reached != c) e.what += " (reaches " + reached_name + ")";
  // Only a tap that reached its target is judged by that target's rules; one caught by a control
  // above it, such as the splash, is merely described. The control may be gone by now, so its
  // address is compared and nothing is read through it.
  if (reached == c) e.problem = after_tap(name, recorded);
  if (e.problem.empty() && writes && !writes_fail_ &&
      a_.settings_file() != settings_text(a_.app->settings)) {
    e.problem = "settings file " + a_.settings_file().value_or("(none)") +
                " does not hold the values in force " + settings_text(a_.app->settings);
  }
  return e;
}

// Lists the cell texts and then the signs as indexes, the same order as stored_entry_of(), so that
// the two can be compared directly. It is empty when no main screen is built.
std::vector<std::string> monkey::shown_entry() const {
  const main_screen& screen = a_.app->main_ui;
  if (!screen.built()) return {};
  std::vector<std::string> shown = a_.cell_texts();
  // There is one sign fewer than rows: with three rows k takes 0 and 1.
  for (int k = 0; k + 1 < screen.ml_num(); ++k) {
    shown.push_back(std::to_string(a_.get<headless_list>(main_names::sign(k)).selected_index()));
  }
  return shown;
}

// Lays the stored entry of one mode out as shown_entry() lays out the screen. A row gives several
// texts in fractions mode and a single one in decimals mode. Signs are stored per mode, so the
// mode selects them too.
std::vector<std::string> monkey::stored_entry_of(int mode, int rows) const {
  const stored_entry& entry = a_.app->entry;
  const auto m = static_cast<std::size_t>(mode);
  std::vector<std::string> stored;
  for (std::size_t r = 0; r < static_cast<std::size_t>(rows); ++r) {
    if (mode == mode_fractions) {
      for (const std::string& text : entry.ma_mg_Coefficients[r]) stored.push_back(text);
    } else {
      stored.push_back(entry.ma_mg_Coefficients2[r]);
    }
  }
  for (std::size_t k = 0; k + 1 < static_cast<std::size_t>(rows); ++k) {
    stored.push_back(std::to_string(entry.mg_selected_operator[m][k]));
  }
  return stored;
}

// Holds the rules for what a tap must have done, by the name of the control, and returns an empty
// string if they are kept. It runs right after the tap with no clock in between, so it judges only
// what has happened by then.
std::string monkey::after_tap(const std::string& name, int recorded) {
  const document_class& app = *a_.app;
  const int mode = app.settings.mg_format2;
  const int rows = rows_of_form(app.settings.mg_format);
  // The entry on screen before the tap is stored when the screen is left, and a new build shows
  // the stored entry of its mode.
  if (name == main_names::fractions || name == main_names::decimals) {
    // The mode before the tap tells a switch from a tap on the mode in use, which must leave
    // everything on screen as it was.
    if (mode == entry_before_.mode) {
      return shown_entry() == entry_before_.shown ? ""
                                                  : "a tap on the mode in use changed the entry";
    }
    // A switch has two halves: the old mode's entry must now be in the store, and the screen must
    // show what the store holds for the new mode.
    if (stored_entry_of(entry_before_.mode, rows) != entry_before_.shown) {
      return "the mode switch did not store the entry";
    }
    if (shown_entry() != stored_entry_of(mode, rows)) {
      return "the mode switch does not show the stored entry";
    }
  }
  // While the main screen still stands, the change of screen has not happened yet and there is
  // nothing to compare. The test for OK below waits for the main screen in the same way.
  if (name == main_names::settings && !app.main_ui.built() &&
      stored_entry_of(entry_before_.mode, rows) != entry_before_.shown) {
    return "leaving for the settings screen did not store the entry";
  }
  if (name == settings_names::ok && app.main_ui.built() &&
      shown_entry() != stored_entry_of(mode, rows)) {
    return "the return from the settings screen does not show the stored entry";
  }
  if (name == main_names::clear) {
    // The expected screen is every cell empty and every sign at 0. Three rows of three cells give
    // nine empty texts followed by two "0".
    std::vector<std::string> cleared(static_cast<std::size_t>(rows * app.main_ui.ml_num2()), "");
    cleared.insert(cleared.end(), static_cast<std::size_t>(rows - 1), "0");
    if (shown_entry() != cleared) return "Clear left a cell or a sign";
    const auto& stored = app.entry.mg_selected_operator[static_cast<std::size_t>(mode)];
    // The second sign is in use only with three rows; with two rows it is not looked at.
    if (stored[0] != 0 || (rows == 3 && stored[1] != 0)) return "Clear did not store the signs";
  }
  // Solve, Clear and the terms button drop the pressed look as the touch ends.
  if (name == main_names::solve || name == main_names::clear || name == settings_names::terms) {
    // Looked up again by name, because the tap may have removed or rebuilt the button.
    const auto* button = a_.host.find_as<headless_button>(name);
    if (button != nullptr && button->pressed()) return name + " keeps its pressed look";
  }
  // Each link opens its page of the language in force.
  const int language = app.settings.mg_language;
  const std::vector<std::string>& opened = a_.host.opened_addresses();
  const auto opens = [&](std::string_view address) -> std::string {
    // Exactly one more address than before the tap, and the right one: a link that opens twice
    // fails as well.
    if (opened.size() == links_opened_ + 1 && opened.back() == address) return {};
    return name + " did not open " + std::string(address);
  };
  if (name == settings_names::terms) return opens(message(language, msg::terms_address));
  if (name == settings_names::title_block) return opens(message(language, msg::app_page));
  if (name == settings_names::help)
    return opens(derived_address(message(language, msg::home_address), "support"));
  if (name == settings_names::more_apps) {
    return opens(derived_address(message(language, msg::home_address), "mobileapps"));
  }
  if (name != main_names::solve) return {};
  const solve_session& s = app.session;
  if (s.mg_ishistory) return "Solve left the history flag set";
  if (s.texts.mg_result == message(s.mg_language, msg::incorrect_coefficients)) {
    // Rejected input records nothing; an overflow stop records the equation alone.
    const bool kept = s.history.count() == recorded;
    const bool added = s.history.count() == std::min(recorded + 1, solve_history::mg_history_max) &&
                       s.history.text().starts_with(s.texts.m_original_txt + "<br>");
    if (!kept && !added) return "Solve ending in message 1 changed the history wrongly";
    return {};
  }
  // The history stops growing when full: from 24 entries a solve leads to 25, and from 25 it stays
  // at 25.
  if (s.history.count() != std::min(recorded + 1, solve_history::mg_history_max)) {
    return "Solve did not record one history entry";
  }
  // The newest entry stands first in the history text, so the start of the text is where this
  // solve must appear.
  if (!s.history.text().starts_with(s.texts.m_original_txt + "<br>" + s.texts.m_solution)) {
    return "the newest history entry is not the solve's equation and solution";
  }
  return {};
}

monkey_event monkey::tap_anywhere() {
  const pixel_size s = a_.host.full_screen_size();
  // Reaches 20 pixels beyond each edge: for a width of 640, x runs from -20 to 659. Taking at
  // least 1 for the size covers a display with a side of 0.
  const point at{below(std::max(s.width, 1) + 40) - 20, below(std::max(s.height, 1) + 40) - 20};
  a_.host.tap_at(at);
  return {"tap at " + std::to_string(at.x) + "," + std::to_string(at.y), {}};
}

// Three picks in five choose an item, the rest open or close the list whatever its present state,
// so opening an open list occurs too.
monkey_event monkey::use_list() {
  const std::vector<headless_list*> lists = usable_lists();
  if (lists.empty()) return run_clock();
  headless_list* format = a_.host.find_as<headless_list>(settings_names::format_list);
  // The form list is one of 24 controls on its screen; it gets a fair share of the picks.
  const bool form = format != nullptr && format->visible() && format->enabled() && chance(30);
  headless_list& list =
      form ? *format : *lists[static_cast<std::size_t>(below(static_cast<int>(lists.size())))];
  const std::string name = list.name();
  const int kind = below(100);
  if (kind < 60) {
    // Runs from -1 to the number of items: with three items -1 to 3, so one index before the first
    // and one past the last are tried as well.
    const int index = below(static_cast<int>(list.items().size()) + 2) - 1;
    a_.host.choose(list, index);
    return {"choose item " + std::to_string(index) + " of " + name, {}};
  }
  if (kind < 80) {
    a_.host.open_list(list);
    return {"open " + name, {}};
  }
  a_.host.close_list(list);
  return {"close " + name, {}};
}

// Mixes sizes large enough to be laid out, sizes with one side of 100 or less, upright displays, a
// change to the same size, and a few set sizes. The limit of 100 matches usable() in the checks.
monkey_event monkey::resize() {
  const pixel_size now = a_.host.full_screen_size();
  pixel_size to = now;
  const int kind = below(100);
  if (kind < 30) {
    to = {101 + below(1900), 101 + below(1900)};
  } else if (kind < 45) {
    // The small side is 0 to 100, so a display with no width or no height is among them.
    to = chance(50) ? pixel_size{below(101), below(2001)} : pixel_size{below(2001), below(101)};
  } else if (kind < 65) {
    const int w = 101 + below(900);
    // The height is at least one more than the width, so these displays are always upright.
    to = {w, w + 1 + below(1000)};
  } else if (kind < 85) {
    // The host still reports a change here, although the size stays the same.
    to = now;
  } else {
    constexpr std::array<pixel_size, 6> common{
        {{640, 410}, {1136, 640}, {410, 640}, {960, 640}, {2048, 1536}, {101, 101}}};
    to = common[static_cast<std::size_t>(below(common.size()))];
  }
  a_.host.change_size(to);
  return {"display " + size_text(now) + " -> " + size_text(to), {}};
}

// Waits gather around 100 ms: nothing at all, 1 to 99, exactly 100, 101 to 400, and 401 to 2000. A
// timer due at 100 ms is thus met before, at and after its moment.
monkey_event monkey::run_clock() {
  const int kind = below(100);
  int ms = 0;
  if (kind < 10) {
    ms = 0;
  } else if (kind < 35) {
    ms = 1 + below(99);
  } else if (kind < 55) {
    ms = 100;
  } else if (kind < 80) {
    ms = 101 + below(300);
  } else {
    ms = 401 + below(1600);
  }
  a_.wait(ms);
  return {"wait " + std::to_string(ms) + " ms", {}};
}

// The setting holds until the next toggle. The member and the host must change together, because
// tap_centre() compares the settings file only while writes_fail_ is false.
monkey_event monkey::toggle_writes() {
  writes_fail_ = !writes_fail_;
  a_.host.set_writes_fail(writes_fail_);
  return {writes_fail_ ? "storage writes fail" : "storage writes work", {}};
}

}  // namespace zetra::app_test
