// The main screen on the headless host, with the application state it is composed with, and
// helpers that read like the user's actions: type "12" into a cell, tap Solve, read the view.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/headless/headless_host.hpp"
#include "layout/device_class.hpp"
#include "layout/layout.hpp"
#include "layout/layout_tables.hpp"
#include "present/result_page.hpp"
#include "solver/entry.hpp"
#include "solver/solve_session.hpp"
#include "ui/main_screen.hpp"
#include "ui/main_screen_names.hpp"

namespace zetra::ui_test {

/// The main screen's landscape row scaled to `size` by the application's own layout step.
inline scene1_row scaled_row(const working_size& size) {
  layout_tables tables;
  tables.resize_elements(size, device_other);
  return tables.mgla_scene1[orientation_landscape];
}

struct screen_harness {
  headless_host host;
  solve_session session{1, desktop_font_size};
  stored_entry entry;
  int mg_format = 1;
  int mg_format2 = mode_decimals;
  int mg_language = 1;
  int mg_bgcolor = 1;
  working_size size;
  scene1_row layout = scaled_row(size);
  int page_font_size = desktop_font_size;
  html_view* view = nullptr;
  bool mg_done = false;
  int settings_visits = 0;
  main_screen screen{main_screen_context{.controls = host,
                                         .session = session,
                                         .entry = entry,
                                         .mg_format = mg_format,
                                         .mg_format2 = mg_format2,
                                         .mg_language = mg_language,
                                         .mg_bgcolor = mg_bgcolor,
                                         .layout = layout,
                                         .size = size,
                                         .page_font_size = page_font_size,
                                         .result_webview = view,
                                         .mg_done = mg_done,
                                         .leave_for_settings = [this] { ++settings_visits; }}};

  /// Builds the screen for a first entry in `form` and `mode`.
  explicit screen_harness(int form = 1, int mode = mode_decimals, int theme = 1) {
    mg_format = form;
    mg_format2 = mode;
    mg_bgcolor = theme;
    screen.init_app(true);
  }

  /// Lays the screen out for another working size and builds it again, as a size change does.
  void resize(int width, int height) {
    screen.clear_screen();
    size.mg_screen_width = width;
    size.mg_screen_height = height;
    layout = scaled_row(size);
    screen.init_app(false);
  }

  template <class T>
  T& get(std::string_view name) {
    return host.get_as<T>(name);
  }

  headless_field& cell(int row, int cell = 0) {
    return get<headless_field>(main_names::cell(row, cell));
  }
  headless_list& sign(int k) { return get<headless_list>(main_names::sign(k)); }
  headless_button& button(std::string_view name) { return get<headless_button>(name); }
  headless_html_view& result_view() { return get<headless_html_view>(main_names::result_webview); }

  void type(headless_field& field, std::string_view text) { host.type(field, text); }
  void retype(headless_field& field, std::string_view text) { host.replace_text(field, text); }
  void choose_sign(int k, std::string_view label) {
    headless_list& list = sign(k);
    for (std::size_t i = 0; i < list.items().size(); ++i) {
      if (list.items()[i].label == label) host.choose(list, static_cast<int>(i));
    }
  }
  void tap(std::string_view name) { host.tap(button(name)); }
  void tap_solve() { tap(main_names::solve); }
  void tap_history() { tap(main_names::history); }

  /// The document the result view shows now.
  const std::string& shown_page() { return result_view().document(); }
  std::string empty_page() const { return result_page(session.frame, ""); }
  std::string history_page() const { return result_page(session.frame, session.history.text()); }

  /// Every cell's text, row by row and cell by cell.
  std::vector<std::string> cell_texts() {
    std::vector<std::string> texts;
    for (int r = 0; r < screen.ml_num(); ++r) {
      for (int c = 0; c < screen.ml_num2(); ++c) texts.push_back(cell(r, c).text());
    }
    return texts;
  }
  /// Every sign operator's shown item.
  std::vector<std::string> signs() {
    std::vector<std::string> labels;
    for (int k = 0; k + 1 < screen.ml_num(); ++k) labels.push_back(sign(k).selected_label());
    return labels;
  }
  std::vector<std::string> term_labels() {
    std::vector<std::string> labels;
    for (int r = 0; r < screen.ml_num(); ++r) {
      labels.push_back(get<headless_text_box>(main_names::term_label(r)).text());
    }
    return labels;
  }
};

}  // namespace zetra::ui_test
