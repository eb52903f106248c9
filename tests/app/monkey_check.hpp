// What the monkey checks after every event: the live controls are exactly what the shown
// screen's build makes, nothing else; the result view shows a page the state explains; the
// history, the settings and the layout-request state stay within their bounds.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app_harness.hpp"

namespace zetra::app_test {

/// One line per live control, sorted: kind, name, role, shown or hidden, and where the kind has
/// that state whether it is enabled, open or attached. The history button's enabled state is
/// left out: it follows the history, which a fresh application does not have.
std::vector<std::string> control_snapshot(const headless_host& host);

/// The controls each screen state has, each state made once by a fresh application on its own
/// host, driven there by the user's own steps (a settings file for the form, the mode buttons,
/// the settings button, the tabs, the lists).
class expected_controls {
 public:
  /// The splash alone, as the first entry shows it.
  const std::vector<std::string>& splash();
  const std::vector<std::string>& main_screen(int form, int mode);
  const std::vector<std::string>& settings_screen(int form, int mode, bool settings_mode,
                                                  bool language_open, bool format_open);

 private:
  enum class screen { splash, main, settings };
  struct state {
    screen shown = screen::splash;
    int form = 1;
    int mode = mode_decimals;
    bool settings_mode = false;
    bool language_open = false;
    bool format_open = false;
    auto operator<=>(const state&) const = default;
  };
  const std::vector<std::string>& made(const state& s);
  std::map<state, std::vector<std::string>> made_;
};

/// Every invariant of the application as it stands; empty when all hold, otherwise what broke.
std::string check_invariants(app_harness& a, expected_controls& expected);

}  // namespace zetra::app_test
