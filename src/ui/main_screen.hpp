// The main screen: the coefficient entry row for the current form and entry mode, the Solve,
// Clear, mode, settings and history buttons, and the result view. It is never changed in
// place: every change of mode, size or settings tears it down and builds it again from the
// application's state.
#pragma once

#include <array>

#include "host/controls.hpp"
#include "layout/main_screen_layout.hpp"
#include "present/solve_texts.hpp"
#include "solver/entry.hpp"
#include "ui/main_screen_context.hpp"

namespace zetra {

class main_screen {
 public:
  /// The session's result view callback is set to load every page into the result view.
  explicit main_screen(main_screen_context context);
  main_screen(const main_screen&) = delete;
  main_screen& operator=(const main_screen&) = delete;

  /// Builds the whole screen; `new_view` asks for a new result view first (the first build
  /// after the screen is entered). A screen still built is torn down first.
  void init_app(bool new_view);
  /// After a rebuild, shows again what the result view showed before it: `shown` are the
  /// solve's texts as they stood then (the history page, if it was up, stays up).
  void show_again(const solve_texts& shown);
  /// Removes exactly the controls a build made and detaches the result view; changes no
  /// setting, stored text or result text. Nothing happens when the screen is not built.
  void clear_screen();
  bool built() const { return built_; }

  /// Rows and cells per row of the screen built last.
  int ml_num() const { return ml_num_; }
  int ml_num2() const { return ml_num2_; }

  /// Edit handling of a cell the user changed: whole-part cells, numerator and denominator
  /// cells, decimal cells of form 1, decimal cells of the other forms.
  void field_changed0(text_field& cell);
  void field_changed1(text_field& cell);
  void field_changed2(text_field& cell);
  void field_changed3(text_field& cell);
  /// The user picked another sign.
  void btn_operatorChange();
  /// The Fractions and Decimals buttons.
  void btn_format2_1Click();
  void btn_format2_2Click();
  /// The settings button: store the entry, tear down, leave for the settings screen.
  void btn_iClick();
  /// Clear: leave the history, empty the result, then every cell and sign.
  void btn_clearClick();
  void clear_text();
  void just_clear();
  /// The end of a touch on Solve or Clear: back to the normal look at once.
  void btn_RollOut(push_button& button);
  /// Solve: the solve of the entry on screen; the result view receives the page.
  void btn_solve2Click();
  /// The history button: switches between the history page and the current result.
  void btn_hClick();
  /// Enables the history button exactly when there is a history.
  void update_toolbar();

  /// The entry the cells and signs hold now, as a solve reads it.
  entry_input current_entry() const;
  /// Stores the cells and signs of the current mode in the stored entry.
  void store_entry();

 private:
  /// Makes, places, styles and wires every control; run by init_app only, since a second run
  /// would make every control twice.
  void update_screen();

  enum class edit_rule { whole_part, fraction_part, decimal_form1, decimal_other };

  bool fraction_mode() const { return ctx_.mg_format2 == mode_fractions; }
  int mode_row() const { return fraction_mode() ? mode_fractions : mode_decimals; }
  void edit_handling(text_field& cell, edit_rule rule, bool user_edit);
  void empty_current_result();
  void switch_mode(int target);
  entry_row_boxes make_entry_row();
  void make_cell(int row, int cell, const rect& box, edit_rule rule);
  /// What a screen reader calls a cell: "a", "b", "c", and in fraction mode the part after it
  /// ("a, numerator").
  std::string cell_accessible_name(int row, int cell, bool decimal) const;

  // Members end in "_", except the controls the screen's design names (btn_solve2,
  // ma_textFields, ...), which keep those names; ml_num and ml_num2 are read through their
  // accessors.
  main_screen_context ctx_;
  bool built_ = false;
  int ml_num_ = 0;
  int ml_num2_ = 0;

  rectangle* background_ = nullptr;
  rectangle* result_band_ = nullptr;
  rectangle* result_fill_ = nullptr;
  push_button* btn_info = nullptr;
  text_box* btn_info_label_ = nullptr;
  push_button* btn_history = nullptr;
  push_button* btn_clear = nullptr;
  push_button* btn_format2_1 = nullptr;
  push_button* btn_format2_2 = nullptr;
  push_button* btn_solve2 = nullptr;
  label_style history_style_;

  std::array<std::array<text_field*, 3>, 3> ma_textFields{};
  std::array<std::array<rectangle*, 3>, 3> ma_Rect{};
  std::array<line*, 3> ma_line{};
  std::array<text_box*, 3> ma_TextX{};
  std::array<drop_down*, 2> ma_Operators{};
};

}  // namespace zetra
