// Random user and device events for the whole application on the headless host, from a fixed
// seed: typing and pasting allowed and disallowed characters, erasing, taps where the controls
// are (the host hands each to the topmost control there), list picks, opens and closes, display
// size changes, the clock running on, and storage writes failing.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app_harness.hpp"

namespace zetra::app_test {

/// What one event did, and a fault it showed on the spot (empty when none).
struct monkey_event {
  std::string what;
  std::string problem;
};

class monkey {
 public:
  monkey(app_harness& a, std::uint64_t seed) : a_(a), rng_(seed) {}

  /// Makes one random event.
  monkey_event step();

 private:
  int below(int n);
  bool chance(int percent) { return below(100) < percent; }
  std::string random_text(int most);
  std::string valid_cell_text(const headless_field& field);

  std::vector<headless_field*> visible_cells() const;
  std::vector<headless_list*> usable_lists() const;
  /// The live controls that take touches now, bottom to top.
  std::vector<headless_control*> touchable() const;
  /// The control a tap at this point reaches: the topmost that takes touches there.
  headless_control* topmost_at(point at) const;

  monkey_event edit_cell();
  monkey_event fill_and_solve();
  monkey_event tap_control();
  monkey_event tap_named();
  monkey_event tap_anywhere();
  monkey_event use_list();
  monkey_event resize();
  monkey_event run_clock();
  monkey_event toggle_writes();
  /// A few taps in a row, after a size change or not, with no time passing in between.
  monkey_event burst();
  /// Ends the application and starts a new one on the same host.
  monkey_event restart();
  /// A tap at the centre of the named control, where the user's finger lands.
  monkey_event tap_centre(std::string_view name);
  /// What must hold after a tap that reached the named control; `recorded` is the history's
  /// count before it. Empty when it holds.
  std::string after_tap(const std::string& name, int recorded);
  /// The main screen's cell texts row by row, then its signs' item indexes; empty when the
  /// screen is not built.
  std::vector<std::string> shown_entry() const;
  /// The same from the stored entry of a mode, for a form with `rows` rows.
  std::vector<std::string> stored_entry_of(int mode, int rows) const;

  app_harness& a_;
  std::mt19937_64 rng_;
  bool writes_fail_ = false;
  std::size_t links_opened_ = 0;  ///< addresses opened before the tap under way
  struct entry_on_screen {
    int mode = mode_decimals;
    std::vector<std::string> shown;
  };
  entry_on_screen entry_before_;  ///< before the tap under way
};

}  // namespace zetra::app_test
