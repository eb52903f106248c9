// The whole application on the headless host, with helpers that read like the user's and the
// device's actions: start the app, wait, turn the display, tap Solve, open the settings, pick a
// language, press OK.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/document_class.hpp"
#include "host/headless/headless_host.hpp"
#include "present/result_page.hpp"
#include "ui/main_screen_names.hpp"
#include "ui/settings_screen_names.hpp"

namespace zetra::app_test {

/// From the first entry to the end of the first build: 1500 ms, then the 100 ms wait.
inline constexpr int first_build_ms = 1500;
inline constexpr int start_up_ms = 1600;

struct app_harness {
  headless_host host;
  std::optional<document_class> app;

  /// The device before the application starts: its size in both the screen resolution and the
  /// full-screen size.
  void device_size(int width, int height) {
    host.set_screen_resolution({width, height});
    host.set_full_screen_size({width, height});
  }

  /// Constructs the application and shows the main screen; the splash is up.
  document_class& launch() {
    app.emplace(host);
    app->start();
    return *app;
  }
  /// Launches and waits until the start-up is over.
  document_class& start() {
    launch();
    wait(start_up_ms);
    return *app;
  }
  void wait(int ms) { host.advance(ms); }

  /// The display changes size and tells whoever listens.
  void turn_display(int width, int height) { host.change_size({width, height}); }

  template <class T>
  T& get(std::string_view name) {
    return host.get_as<T>(name);
  }
  bool shows(std::string_view name) const { return host.find(name) != nullptr; }

  // The main screen.
  bool main_screen_built() const { return shows(main_names::solve); }
  headless_field& cell(int row, int cell = 0) {
    return get<headless_field>(main_names::cell(row, cell));
  }
  headless_button& button(std::string_view name) { return get<headless_button>(name); }
  void tap(std::string_view name) { host.tap(button(name)); }
  void retype(int row, std::string_view text) { host.replace_text(cell(row), text); }
  void tap_solve() { tap(main_names::solve); }
  void tap_history() { tap(main_names::history); }
  void tap_fractions() { tap(main_names::fractions); }
  void open_settings() { tap(main_names::settings); }
  const std::string& shown_page() {
    return get<headless_html_view>(main_names::result_webview).document();
  }
  std::string empty_page() const { return result_page(app->session.frame, ""); }
  std::string history_page() const {
    return result_page(app->session.frame, app->session.history.text());
  }
  std::vector<std::string> cell_texts() {
    std::vector<std::string> texts;
    for (int r = 0; r < app->main_ui.ml_num(); ++r) {
      for (int c = 0; c < app->main_ui.ml_num2(); ++c) texts.push_back(cell(r, c).text());
    }
    return texts;
  }
  std::vector<std::string> term_labels() {
    std::vector<std::string> labels;
    for (int r = 0; r < app->main_ui.ml_num(); ++r) {
      labels.push_back(get<headless_text_box>(main_names::term_label(r)).text());
    }
    return labels;
  }
  /// The Solve button's box: where the layout put the main screen.
  rect solve_box() { return button(main_names::solve).box(); }
  /// The fill of the main screen's background: its theme's btncolor.
  rgb main_background() { return get<headless_rectangle>(main_names::background).fill(); }

  // The settings screen.
  bool settings_screen_built() const { return shows(settings_names::ok); }
  void tap_ok() { tap(settings_names::ok); }
  void tap_settings_tab() { tap(settings_names::settings_tab); }
  void tap_about_tab() { tap(settings_names::about_tab); }
  /// Theme swatches act at the start of a touch.
  void touch_swatch(int theme) { host.tap(button(settings_names::swatch(theme))); }
  void choose_language(int language) {
    host.choose(get<headless_list>(settings_names::language_list), language);
  }
  /// The form list's item index: 0 form 1, 1 form 2, 2 form 3.
  void choose_form_item(int item) {
    host.choose(get<headless_list>(settings_names::format_list), item);
  }

  std::optional<std::string> settings_file() const { return host.file(settings_file_name); }
};

}  // namespace zetra::app_test
