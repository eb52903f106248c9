// What the main screen needs from the application that composes it: the device's controls, the
// solve and its history, the stored entry, the settings, the scaled layout and the result view.
// All are references to state the application owns for the life of the process. Build it with
// designated initialisers, so that every reference is bound by its name: a positional list of
// four int references in a row would take two settings swapped without a word.
#pragma once

#include <functional>

#include "host/control_factory.hpp"
#include "host/controls.hpp"
#include "layout/layout.hpp"
#include "solver/entry.hpp"
#include "solver/solve_session.hpp"

namespace zetra {

struct main_screen_context {
  /// The screen only makes and removes controls.
  control_factory& controls;
  solve_session& session;
  stored_entry& entry;
  const int& mg_format;  ///< 1, 2, 3; any other value is built like form 3
  int& mg_format2;       ///< entry mode; the screen switches it
  const int& mg_language;
  const int& mg_bgcolor;  ///< a theme outside the table shows theme 1
  /// The landscape row of the scaled main-screen table; the build writes the Solve button's y
  /// into slot 1.
  scene1_row& layout;
  const working_size& size;
  /// The result page's base font size (the first entry of mga_font_size).
  const int& page_font_size;
  /// The result view. A build asked for a new one removes the old one from the host and puts
  /// the new one here; the tear-down only detaches it.
  html_view*& result_webview;
  /// Set by every completed build (mg_done).
  bool& mg_done;
  /// Leaves the main screen for the settings screen, after the screen stored its entry and
  /// tore itself down: scales the main table again (resize_elements) and shows Scene 2.
  std::function<void()> leave_for_settings;
};

}  // namespace zetra
