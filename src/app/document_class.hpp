// The application object. One document_class lives for the whole process on one host: it owns
// every table, setting and control and composes the state of the core (the solve session with
// its history, the stored entry) and of the two screens. It brings the application up (splash,
// landscape lock, first build), moves it between the main screen and the settings screen,
// serialises the layout requests that build and rebuild the main screen, and keeps the settings
// file in the host's private storage.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "app/settings_file.hpp"
#include "host/host.hpp"
#include "layout/device_class.hpp"
#include "layout/layout.hpp"
#include "layout/layout_tables.hpp"
#include "present/markup.hpp"
#include "solver/entry.hpp"
#include "solver/solve_session.hpp"
#include "ui/main_screen.hpp"
#include "ui/settings_screen.hpp"

namespace zetra {

/// The three kinds of layout request.
enum class layout_request { size_change, first_build, return_from_settings };

/// Names and roles of the splash elements.
namespace splash_names {
inline constexpr std::string_view square = "splash_square";
inline constexpr std::string_view mark = "splash_mark";
inline constexpr std::string_view role = "splash";
}  // namespace splash_names

class document_class {
 public:
  /// The construction steps, in order: start values, layout tables, the stored entry, the
  /// device class from the host's operating-system description, the language from its language
  /// code, and the settings file. Registers the entry steps of Scene 1 and Scene 2 with the
  /// host; nothing is shown yet.
  explicit document_class(host& h);
  /// Removes every control the application still has on the host, cancels its timers and
  /// releases the scene entries and the size-change subscription.
  ~document_class();
  document_class(const document_class&) = delete;
  document_class& operator=(const document_class&) = delete;

  /// Shows the main screen, which runs its entry steps: what a host does once at start.
  void start();

  // Scene entry steps; the host runs them each time it shows the scene.
  /// Scene 1: resets the layout-request state, takes the screen resolution as the working size
  /// and leaves the history view; the first time it shows the splash and starts m_timer1 and
  /// m_timer2, later it rebuilds the main screen at once with a new result view.
  void main_screen_entry();
  /// Scene 2: scales the settings table and builds the settings screen in its last mode.
  void settings_screen_entry();

  /// m_timer1's tick (300 ms after the first entry): landscape only, automatic rotation on.
  void timer1Listener();
  /// m_timer2's tick (1500 ms after the first entry): the first build, as a layout request.
  void timer2Listener();

  /// One layout attempt for the request with this stamp: 1 done (rebuilt, or nothing to do),
  /// 0 not this request's turn, -1 another attempt holds the screen, -2 the full-screen size is
  /// not usable yet (a side of 100 pixels or less). The main screen is always laid out in
  /// landscape, and rebuilt only when it has not been built since it was entered or its size
  /// changed.
  std::int32_t processResize(double stamp);
  /// The size-change notification: a layout request of the size-change kind.
  void handleResize();

  /// The settings writer: the four entries from the values in force, written atomically. False
  /// when the host could not write; the values stay in force and the old file stays whole.
  bool write_settings();

  /// Whether the splash is on the display.
  bool splash_shown() const { return splash_square_ != nullptr; }

 private:
  // First, so that the screens' contexts below can bind to it.
  host& host_;

 public:
  // State, for the life of the process.
  /// mg_bgcolor, mg_textcolor, mg_language, mg_format, mg_format2, with their start values.
  settings_values settings;
  /// The result format in force, the markup's own: it never changes.
  static constexpr std::int32_t mg_resFormat = zetra::mg_resFormat;
  /// Mode of the settings screen: false about, true settings; kept between visits.
  bool mg_settings = false;
  std::int32_t mg_device = device_other;
  working_size size{mg_initial_width, mg_initial_height, orientation_portrait};
  static constexpr std::int32_t mg_x = 0;
  static constexpr std::int32_t mg_y = 0;
  /// Font size of the splash mark.
  static constexpr std::int32_t mg_style_var_size = 48;
  layout_tables tables;
  stored_entry entry;
  solve_session session;
  html_view* result_webview = nullptr;

  // Layout-request state.
  bool mg_done = false;          ///< the main screen was built since it was last entered
  bool mg_fully_done = false;    ///< the first build has finished
  bool mg_resizing = false;      ///< an attempt holds the screen until its request finishes
  std::deque<double> mga_stack;  ///< stamps of the pending requests, oldest first

  main_screen main_ui;
  settings_screen settings_ui;

 private:
  void read_settings();

  void leave_for_settings();
  void show_main_screen();
  /// A size change while the settings screen is shown lays it out again at the new size.
  void relayout_settings();

  void show_splash();
  void remove_splash();

  /// Queues a request of this kind and makes its first attempt.
  void make_request(layout_request kind);
  void attempt(layout_request kind, double stamp);
  void finish(layout_request kind, double stamp);
  bool queued(double stamp) const;
  double next_stamp();

  void subscribe_size_change();
  void unsubscribe_size_change();
  /// A size change that arrived while no one listened starts a request of its own.
  void catch_up_size();

  /// A one-shot timer that the destructor cancels if it has not run.
  timer_id after(int delay_ms, handler tick);

  /// A button without label, so that the square takes every touch: the first build lies
  /// beneath it for 100 ms, and a touch there must not reach that screen.
  push_button* splash_square_ = nullptr;
  text_box* splash_mark_ = nullptr;
  std::optional<timer_id> m_timer1;
  std::optional<timer_id> m_timer2;
  std::vector<timer_id> pending_timers_;
  bool size_subscribed_ = false;
  double last_stamp_ = -1;
};

}  // namespace zetra
