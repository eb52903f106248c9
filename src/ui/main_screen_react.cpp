// The main screen's reactions to the user.
#include "ui/main_screen.hpp"

#include <string>

#include "layout/cell_sizes.hpp"
#include "ui/main_screen_names.hpp"

namespace zetra {

namespace {

int text_length(const std::string& text) {
  // Cells hold ASCII only; any other byte still counts once per character.
  int length = 0;
  for (const char byte : text) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped: "-12" counts 3, and a
    // two-byte letter counts 1.
    if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++length;
  }
  return length;
}

}  // namespace

// Empties the texts and the page together. It leaves the history flag alone, so callers acting for
// the user clear that first.
void main_screen::empty_current_result() {
  solve_texts& texts = ctx_.session.texts;
  texts.m_original_txt.clear();
  texts.m_solution.clear();
  texts.mg_result.clear();
  ctx_.session.show_results("");
}

// Runs after every change to a cell. The result is emptied first, so the page never shows a
// solution for numbers that are no longer in the cells.
void main_screen::edit_handling(text_field& cell, edit_rule rule, bool user_edit) {
  // The build runs this too, without leaving the history, so that a build can end on it.
  if (user_edit) ctx_.session.mg_ishistory = false;
  empty_current_result();

  const bool decimal = rule == edit_rule::decimal_form1 || rule == edit_rule::decimal_other;
  // Comes before the size is chosen, because the size depends on the length of the text as it will
  // stand in the cell.
  if (decimal) cell.set_text(normalise_decimal_text(cell.text()));

  if (rule == edit_rule::decimal_other) return;  // keeps slot 7's size whatever its length
  const cell_kind kind = rule == edit_rule::whole_part      ? cell_kind::whole_part
                         : rule == edit_rule::fraction_part ? cell_kind::fraction_part
                                                            : cell_kind::decimal;
  const int size = cell_text_size(kind, ml_num_, text_length(cell.text()), ctx_.layout, ctx_.size);
  cell.set_font({std::string(face_helvetica), size, false});
}

void main_screen::field_changed0(text_field& cell) {
  edit_handling(cell, edit_rule::whole_part, true);
}

void main_screen::field_changed1(text_field& cell) {
  edit_handling(cell, edit_rule::fraction_part, true);
}

void main_screen::field_changed2(text_field& cell) {
  edit_handling(cell, edit_rule::decimal_form1, true);
}

void main_screen::field_changed3(text_field& cell) {
  edit_handling(cell, edit_rule::decimal_other, true);
}

// A new sign makes the result stale just as an edit does. The choice itself stays in the list
// until store_entry or a solve reads it.
void main_screen::btn_operatorChange() {
  ctx_.session.mg_ishistory = false;
  empty_current_result();
}

// Copies the cells and signs into the stored entry, from which the next build fills them. The mode
// setting picks the target table, so this must run while it still matches the cells on the screen.
void main_screen::store_entry() {
  if (!built_) return;
  for (std::size_t r = 0; r < static_cast<std::size_t>(ml_num_); ++r) {
    for (std::size_t c = 0; c < static_cast<std::size_t>(ml_num2_); ++c) {
      const std::string text = ma_textFields[r][c]->text();
      if (fraction_mode()) {
        ctx_.entry.ma_mg_Coefficients[r][c] = text;
      } else {
        ctx_.entry.ma_mg_Coefficients2[r] = text;
      }
    }
  }
  auto& operators = ctx_.entry.mg_selected_operator[static_cast<std::size_t>(mode_row())];
  // Written as k + 1 < rows because the index is unsigned: three rows give k = 0 and 1, two rows
  // give only 0.
  for (std::size_t k = 0; k + 1 < static_cast<std::size_t>(ml_num_); ++k) {
    operators[k] = ma_Operators[k]->selected_index();
  }
}

// Reads the controls and not the stored entry, so a solve uses what is on the screen even if it
// was never stored.
entry_input main_screen::current_entry() const {
  entry_input input;
  input.form = ctx_.mg_format;
  input.mode = mode_row();
  // A form with two rows has only one sign list, so the second operator keeps this default.
  input.operators = {"+", "+"};
  if (!built_) return input;
  for (std::size_t r = 0; r < static_cast<std::size_t>(ml_num_); ++r) {
    for (std::size_t c = 0; c < static_cast<std::size_t>(ml_num2_); ++c) {
      input.cells[r][c] = ma_textFields[r][c]->text();
    }
  }
  for (std::size_t k = 0; k + 1 < static_cast<std::size_t>(ml_num_); ++k) {
    input.operators[k] = ma_Operators[k]->selected_data();
  }
  return input;
}

// The order matters: store while the old mode is in force, tear down, and only then change the
// mode and build. The tapped button is itself removed on the way, so nothing after the tear-down
// may use it.
void main_screen::switch_mode(int target) {
  if (mode_row() == target) return;  // the mode in use: nothing at all
  ctx_.session.mg_ishistory = false;
  store_entry();
  clear_screen();
  ctx_.mg_format2 = target;
  init_app(false);
  empty_current_result();
}

void main_screen::btn_format2_1Click() {
  switch_mode(mode_fractions);
}

void main_screen::btn_format2_2Click() {
  switch_mode(mode_decimals);
}

// Leaving is the last step, as the callback rescales the layout table and shows another scene; by
// then the entry is stored and the controls are gone.
void main_screen::btn_iClick() {
  ctx_.session.mg_ishistory = false;
  store_entry();
  clear_screen();
  if (ctx_.leave_for_settings) ctx_.leave_for_settings();
}

void main_screen::btn_clearClick() {
  ctx_.session.mg_ishistory = false;
  clear_text();
}

void main_screen::clear_text() {
  empty_current_result();
  just_clear();
}

// Empties the cells of the current mode and sets its signs back to the first item. The stored
// signs are reset at once, while the stored texts change only at the next store_entry.
void main_screen::just_clear() {
  if (!built_) return;
  // Not a user edit: the cells keep their text size and no edit handling runs.
  for (std::size_t r = 0; r < static_cast<std::size_t>(ml_num_); ++r) {
    for (std::size_t c = 0; c < static_cast<std::size_t>(ml_num2_); ++c) {
      ma_textFields[r][c]->set_text("");
    }
  }
  auto& operators = ctx_.entry.mg_selected_operator[static_cast<std::size_t>(mode_row())];
  for (std::size_t k = 0; k + 1 < static_cast<std::size_t>(ml_num_); ++k) {
    ma_Operators[k]->select(0);
    operators[k] = 0;
  }
}

void main_screen::btn_RollOut(push_button& button) {
  button.reset_pressed();
}

void main_screen::btn_solve2Click() {
  ctx_.session.btn_solve2Click(current_entry());
  // A solve can change what the session answers about the history button, so it is asked again.
  update_toolbar();
}

void main_screen::btn_hClick() {
  ctx_.session.btn_hClick();
}

void main_screen::update_toolbar() {
  // The pointer is null before the first build and after a tear-down, so this may be called at
  // either time.
  if (btn_history != nullptr) btn_history->set_enabled(ctx_.session.history_button_enabled());
}

}  // namespace zetra
