// Building and tearing down the main screen.
#include "ui/main_screen.hpp"

#include <string>
#include <utility>
#include <vector>

#include "i18n/accessible_texts.hpp"
#include "i18n/catalogue.hpp"
#include "i18n/result_commands.hpp"
#include "i18n/themes.hpp"
#include "layout/main_screen_layout.hpp"
#include "present/forms.hpp"
#include "present/result_page.hpp"
#include "present/text_clean.hpp"
#include "ui/main_screen_names.hpp"

namespace zetra {

namespace {

// The sign lists draw their text in this fixed colour whatever the theme, unlike the other
// controls of the entry row.
constexpr rgb black = 0x000000;

// The index passes through theme_in_force before it reaches the table, so a stray setting still
// picks a real entry. Callers hold the result by reference for a whole build step.
const theme& theme_of(int index) {
  return mga_color[static_cast<std::size_t>(theme_in_force(index))];
}

// Term label of a row: "X&#178;" after a, then "X" and "= 0" in form 1, "X = 0" after b in
// form 2, "= 0" after c in form 3.
std::string_view term_text(int form, int rows, int row) {
  // Row 0 is the squared term in every form. With three rows the form no longer matters; with two,
  // it decides whether the second row still carries an X. Form 2 gives "X&#178;" and "X = 0", form
  // 3 gives "X&#178;" and "= 0".
  if (row == 0) return "X&#178;";
  if (rows == 3) return row == 1 ? "X" : "= 0";
  return effective_form(form) == 2 ? "X = 0" : "= 0";
}

// The empty face means the platform's default, and the one colour serves both the normal and the
// disabled state, so these labels do not fade when their button is disabled.
label_style plain_label(int size, rgb colour) {
  return {{"", size, false}, colour, colour};
}

}  // namespace

// The context is moved into ctx_ first, so the body must read ctx_ and not the parameter.
main_screen::main_screen(main_screen_context context) : ctx_(std::move(context)) {
  // The callback reaches the view through the application's slot, which outlives the screen.
  html_view** slot = &ctx_.result_webview;
  // The lambda holds the address of the slot rather than a view or this, and reads it at each
  // call. A view that init_app replaces later therefore gets the pages without binding again, and
  // a page sent while the slot is null is dropped.
  ctx_.session.result_view = [slot](const std::string& page) {
    if (*slot != nullptr) (*slot)->load(page);
  };
}

// Builds the whole screen from the settings and the stored entry. Controls of fixed number are
// made here; update_screen then places and styles them and adds the entry row. Typed text is not
// saved first: a caller that wants it kept runs store_entry before this.
void main_screen::init_app(bool new_view) {
  if (built_) clear_screen();
  control_factory& h = ctx_.controls;

  background_ = &h.make_rectangle(main_names::background, main_roles::background);
  result_band_ = &h.make_rectangle(main_names::result_band, main_roles::result_band);
  result_fill_ = &h.make_rectangle(main_names::result_fill, main_roles::result_fill);
  // Null marks a place the current form and mode do not use. Two rows of decimals, for example,
  // fill two of the text fields and leave the others null, and clear_screen skips those.
  ma_textFields = {};
  ma_Rect = {};
  ma_line = {};
  ma_TextX = {};
  ma_Operators = {};

  solve_texts& texts = ctx_.session.texts;
  // The current result, mg_result, is not emptied here but by make_cell, through edit_handling.
  // The two equation texts are emptied only here, as empty_current_result leaves them alone.
  texts.m_original_txt.clear();
  texts.m_solution.clear();
  texts.m_equation1.clear();
  texts.m_equation2.clear();

  // Without a view the cells' result pages would go nowhere, so a missing one is made too.
  if (new_view || ctx_.result_webview == nullptr) {
    // The old view goes before the new one is made, since both carry the same name.
    if (ctx_.result_webview != nullptr) h.remove(*ctx_.result_webview);
    ctx_.result_webview = &h.make_html_view(main_names::result_webview, main_roles::result_view);
  }

  // The language and the page frame have to be in the session before update_screen, which ends by
  // showing a result or history page.
  ctx_.session.mg_language = ctx_.mg_language;
  ctx_.session.frame = make_page_frame(ctx_.page_font_size);
  // The view's context menu speaks the screen's language, which a rebuild may have changed.
  std::vector<std::string> menu_labels;
  // The counter is cast straight to result_command, so the commands must be numbered from 0
  // without gaps.
  for (int command = 0; command < result_command_count; ++command) {
    menu_labels.emplace_back(
        result_command_label(ctx_.mg_language, static_cast<result_command>(command)));
  }
  // The failure text follows the commands, at index result_command_count, so the order of this
  // list is part of what the view is given.
  menu_labels.emplace_back(result_save_failed(ctx_.mg_language));
  ctx_.result_webview->set_menu_labels(menu_labels);

  const theme& colours = theme_of(ctx_.mg_bgcolor);
  // The only label style here with a separate disabled colour: the history button is switched on
  // and off while the screen is up, and the user should see which it is.
  history_style_ = {{std::string(history_icon_face), ctx_.layout[main_slot::history].font, false},
                    colours.textcolor3,
                    colours.disabledtextcolor,
                    align::centre};

  btn_info = &h.make_push_button(main_names::settings, main_roles::settings_button);
  btn_history = &h.make_push_button(main_names::history, main_roles::history_button);
  btn_clear = &h.make_push_button(main_names::clear, main_roles::clear_button);
  btn_format2_1 = &h.make_push_button(main_names::fractions, main_roles::mode_button);
  btn_format2_2 = &h.make_push_button(main_names::decimals, main_roles::mode_button);
  btn_solve2 = &h.make_push_button(main_names::solve, main_roles::solve_button);

  // These two counts describe the cells actually built and stay fixed until the next build. Three
  // rows make 3 x 3 = 9 cells in fractions mode and 3 x 1 = 3 in decimals. store_entry,
  // current_entry and just_clear walk the arrays by them, so they must be set before the entry row
  // is made.
  ml_num_ = rows_of_form(ctx_.mg_format);
  ml_num2_ = fraction_mode() ? 3 : 1;

  built_ = true;
  update_screen();
  // Set last, so that whoever reads the flag finds the cells, the buttons and the result page in
  // place.
  ctx_.mg_done = true;
}

// Puts a kept solve back after a build, without solving again. It has to follow init_app, because
// making the cells empties the texts. While the history is up the texts are restored but the page
// is left alone.
void main_screen::show_again(const solve_texts& shown) {
  ctx_.session.texts = shown;
  if (!ctx_.session.mg_ishistory) ctx_.session.show_results(ctx_.session.texts.mg_result);
}

// Places and styles what init_app made, from top to bottom, because the entry row decides where
// Solve goes and Solve decides where the result starts. It also makes the settings label and the
// entry row, so it expects a freshly made screen; a second run would make those twice.
void main_screen::update_screen() {
  control_factory& h = ctx_.controls;
  const theme& colours = theme_of(ctx_.mg_bgcolor);
  const scene1_row& slots = ctx_.layout;
  const working_size& size = ctx_.size;
  const int language = ctx_.mg_language;

  background_->set_rect({0, 0, size.mg_screen_width, size.display_height()});
  background_->set_fill(colours.btncolor);
  background_->set_outline(0, colours.btncolor);

  // The mode buttons look the same in either mode: only the entry row shows the mode.
  const button_look mode_look{colours.btncolor, 0, colours.btncolor, 100};
  const rect fractions_box = box_of(slots[main_slot::mode_buttons]);
  const rect decimals_box = decimals_button_box(slots, size);
  const auto style_mode_button = [&](push_button& button, const rect& box, msg id) {
    button.set_rect(box);
    button.set_label(message(language, id));
    // The visible label keeps the message's own spaces; the name for assistive technology is
    // trimmed.
    button.set_accessible_name(trim_space(message(language, id)));
    button.set_looks(mode_look, mode_look);
    button.set_label_style(plain_label(slots[main_slot::mode_buttons].font, colours.textcolor3));
  };
  style_mode_button(*btn_format2_1, fractions_box, msg::fractions);
  style_mode_button(*btn_format2_2, decimals_box, msg::decimals);
  btn_format2_1->on_click([this] { btn_format2_1Click(); });
  btn_format2_2->on_click([this] { btn_format2_2Click(); });

  const button_look settings_look{colours.screencolor, 0, colours.screencolor, 100};
  btn_info->set_rect(box_of(slots[main_slot::settings]));
  btn_info->set_looks(settings_look, settings_look);
  btn_info->on_click([this] { btn_iClick(); });
  btn_info->set_accessible_name(trim_space(message(language, msg::settings)));
  // The settings text is a box of its own over the button, because it is HTML and may take several
  // lines. The button has no label, so its accessible name is set separately above.
  btn_info_label_ = &h.make_text_box(main_names::settings_label, main_roles::settings_label);
  btn_info_label_->set_rect(settings_label_box(box_of(slots[main_slot::settings]), size));
  btn_info_label_->set_text(message(language, msg::settings), text_format::html);
  btn_info_label_->set_font({std::string(face_helvetica), slots[main_slot::settings].font, false});
  btn_info_label_->set_text_colour(colours.textcolor);
  btn_info_label_->set_alignment(align::left);
  btn_info_label_->set_multiline(true);
  btn_info_label_->set_vertically_centred(true);  // level with the Fractions and Decimals labels
  btn_info_label_->set_selectable(false);
  btn_info_label_->set_input_transparent(true);  // a tap on the label is a tap on the button

  const button_look history_look{colours.btncolor, 0, colours.btncolor, 100};
  btn_history->set_rect(box_of(slots[main_slot::history]));
  btn_history->set_label(history_icon);
  btn_history->set_accessible_name(accessible_name(language, accessible_text::history));
  btn_history->set_label_style(history_style_);
  btn_history->set_looks(history_look, history_look);
  // Disabled only until update_toolbar, at the end of this method, asks the session.
  btn_history->set_enabled(false);
  btn_history->on_click([this] { btn_hClick(); });

  // Must come before Solve is placed: the returned boxes carry the y where the entry row leaves
  // room for it.
  const entry_row_boxes row = make_entry_row();

  // Solve and Clear: bgcolor faces with btnovercolor outlines, swapped while pressed; the
  // pressed look ends with the touch.
  const auto style_action_button = [&](push_button& button, std::size_t slot, const rect& box,
                                       msg id, int outline_width) {
    button.set_rect(box);
    button.set_label(message(language, id));
    button.set_accessible_name(trim_space(message(language, id)));
    // The first look is the normal one, the second the pressed one.
    button.set_looks({colours.bgcolor, outline_width, colours.btnovercolor, 100},
                     {colours.btnovercolor, outline_width, colours.bgcolor, 100});
    button.set_label_style(plain_label(slots[slot].font, colours.btncolor));
    // The capture refers to the button itself, not to the lambda's parameter, so it stays valid
    // until clear_screen removes the button.
    button.on_touch_end([this, &button] { btn_RollOut(button); });
  };
  // The y goes into the application's layout table, and slots is a reference to that same table,
  // so the box_of call below already sees it. Swapping the two statements would place Solve at the
  // y of the previous build.
  ctx_.layout[main_slot::solve].y = row.solve_y;
  style_action_button(*btn_solve2, main_slot::solve, box_of(slots[main_slot::solve]), msg::solve,
                      2);
  btn_solve2->on_click([this] { btn_solve2Click(); });

  const result_boxes result = place_result(row.solve_y, slots, size);
  result_band_->set_rect(result.band);
  result_band_->set_fill(colours.bgcolor);
  result_band_->set_outline(0, colours.bgcolor);
  // The fill takes exactly the view's rectangle, in a fixed colour instead of a theme colour, so
  // the area has its background even where the view paints nothing.
  result_fill_->set_rect(result.view);
  result_fill_->set_fill(mg_enable_color);
  result_fill_->set_outline(0, mg_enable_color);
  // The view outlives the screen: each build attaches it at the new rectangle and clear_screen
  // detaches it again.
  ctx_.result_webview->attach(result.view);

  // Clear stays on the bottom strip, below the height the fit rule gave the result view.
  rect clear_box = box_of(slots[main_slot::clear]);
  // The shift is made on a copy. With a y of 500 and an extra height of 40, Clear lands at 540 in
  // every build; added to the table itself, the 40 would pile up with each rebuild.
  clear_box.y += size.extra_height;
  style_action_button(*btn_clear, main_slot::clear, clear_box, msg::clear, 1);
  btn_clear->on_click([this] { btn_clearClick(); });

  // The cells' steps emptied the result, so unless the history is up this is the empty page.
  ctx_.session.show_results(ctx_.session.mg_ishistory ? ctx_.session.history.text()
                                                      : ctx_.session.texts.mg_result);
  update_toolbar();
}

// Makes one row for each coefficient, with its cells, its term label and, except in the last row,
// the sign list that follows it. The boxes are returned because update_screen needs solve_y from
// them.
entry_row_boxes main_screen::make_entry_row() {
  control_factory& h = ctx_.controls;
  const theme& colours = theme_of(ctx_.mg_bgcolor);
  const working_size& size = ctx_.size;
  const bool fractions = fraction_mode();
  const entry_row_boxes boxes = place_entry_row(ml_num_, fractions, ctx_.layout, size);
  const bool three = ml_num_ == 3;
  const int term_size = term_label_size(size);

  for (int r = 0; r < ml_num_; ++r) {
    const auto ri = static_cast<std::size_t>(r);
    const row_boxes& row = boxes.rows[ri];
    if (fractions) {
      line& bar = h.make_line(main_names::bar(r), main_roles::fraction_bar);
      // Both ends share one y, so the bar is level; its thickness comes from the layout and not
      // from the rectangle's height.
      bar.set_points({row.bar.x, row.bar.y}, {row.bar.right(), row.bar.y});
      bar.set_colour(colours.textcolor2);
      bar.set_thickness(row.bar_thickness);
      ma_line[ri] = &bar;
      make_cell(r, 0, row.cells[0], edit_rule::whole_part);
      make_cell(r, 1, row.cells[1], edit_rule::fraction_part);
      make_cell(r, 2, row.cells[2], edit_rule::fraction_part);
    } else {
      // Decimals use only cell 0 of a row. The number of rows picks the rule: with three rows the
      // text size follows the length, with two it stays fixed.
      make_cell(r, 0, row.cells[0], three ? edit_rule::decimal_form1 : edit_rule::decimal_other);
    }

    text_box& label = h.make_text_box(main_names::term_label(r), main_roles::term_label);
    label.set_rect(row.label);
    // The text has to be read as HTML, or the squared sign would show as its entity.
    label.set_text(term_text(ctx_.mg_format, ml_num_, r), text_format::html);
    label.set_font({fractions ? std::string(face_helvetica) : std::string(), term_size, false});
    label.set_text_colour(colours.textcolor2);
    label.set_alignment(align::left);
    ma_TextX[ri] = &label;

    // Signs stand between rows, so three rows have two lists, at indexes 0 and 1, and two rows
    // have one.
    if (r < ml_num_ - 1) {
      drop_down& sign = h.make_drop_down(main_names::sign(r), main_roles::sign_operator);
      sign.set_rect(row.sign);
      // Label and data are the same string: the user sees the label, current_entry passes the data
      // to the solve, and store_entry keeps only the index.
      sign.set_items({{std::string(mg_operations[0]), std::string(mg_operations[0])},
                      {std::string(mg_operations[1]), std::string(mg_operations[1])}});
      // Fractions and decimals keep separate sign choices, one row of the table each. The choice
      // is restored before on_change is attached, so it cannot count as a user's change and leave
      // the history.
      sign.select(ctx_.entry.mg_selected_operator[static_cast<std::size_t>(mode_row())][ri]);
      sign.set_font({std::string(face_tahoma), sign_text_size(size), false});
      sign.set_text_colour(black);
      sign.set_alignment(align::centre);
      sign.set_row_height(row.sign.height);
      sign.set_visible_rows(2);
      sign.set_visible(true);
      sign.set_enabled(true);
      sign.on_change([this] { btn_operatorChange(); });
      ma_Operators[ri] = &sign;
    }
  }
  return boxes;
}

// Tells assistive technology which coefficient, and which part of it, a cell holds. Row 1, cell 1
// gives "b, " and the word for numerator in form 2, but "c, " and that word in form 3; in decimals
// the letter stands alone.
std::string main_screen::cell_accessible_name(int row, int cell, bool decimal) const {
  // Row 1 holds b in forms 1 and 2 and c in form 3 (and any stray form); row 2 holds c.
  const bool b_row = row == 1 && effective_form(ctx_.mg_format) != 3;
  std::string name(1, row == 0 ? 'a' : b_row ? 'b' : 'c');
  if (decimal) return name;
  static constexpr accessible_text parts[] = {
      accessible_text::whole_part, accessible_text::numerator, accessible_text::denominator};
  return name.append(", ").append(
      accessible_name(ctx_.mg_language, parts[static_cast<std::size_t>(cell) % 3]));
}

// Makes a cell and its frame, fills it from the stored entry and runs the edit handling once. The
// rule decides the allowed characters, the font slot, the alignment and the change handler
// together, so a new rule needs a choice in each of these places.
void main_screen::make_cell(int row, int cell, const rect& box, edit_rule rule) {
  control_factory& h = ctx_.controls;
  const theme& colours = theme_of(ctx_.mg_bgcolor);
  const auto ri = static_cast<std::size_t>(row);
  const auto ci = static_cast<std::size_t>(cell);
  const bool decimal = rule == edit_rule::decimal_form1 || rule == edit_rule::decimal_other;

  rectangle& frame = h.make_rectangle(main_names::frame(row, cell), main_roles::cell_frame);
  frame.set_rect(frame_of(box));
  frame.set_fill(colours.btncolor);
  frame.set_outline(1, colours.btnovercolor);
  ma_Rect[ri][ci] = &frame;

  text_field& field = h.make_text_field(main_names::cell(row, cell), main_roles::cell);
  field.set_rect(box);
  // The outline comes from the separate frame rectangle, so the field draws none of its own.
  field.set_border(false);
  field.set_allowed_characters(decimal                         ? decimal_characters
                               : rule == edit_rule::whole_part ? whole_part_characters
                                                               : fraction_part_characters);
  field.set_max_length(cell_max_length);
  field.set_alignment(decimal ? align::right : align::centre);
  field.set_text_colour(colours.textcolor3);
  const std::size_t slot = decimal ? main_slot::decimal_cell : main_slot::fraction_cell;
  field.set_font({std::string(face_helvetica), ctx_.layout[slot].font, false});
  field.set_accessible_name(cell_accessible_name(row, cell, decimal));
  ma_textFields[ri][ci] = &field;

  // Enter, or a phone keyboard's "Go", solves what the cells hold.
  field.on_submit([this] { btn_solve2Click(); });
  // Each handler passes its own rule on to edit_handling, so the field need not remember its kind.
  switch (rule) {
    case edit_rule::whole_part:
      field.on_change([this, &field] { field_changed0(field); });
      break;
    case edit_rule::fraction_part:
      field.on_change([this, &field] { field_changed1(field); });
      break;
    case edit_rule::decimal_form1:
      field.on_change([this, &field] { field_changed2(field); });
      break;
    case edit_rule::decimal_other:
      field.on_change([this, &field] { field_changed3(field); });
      break;
  }

  // Decimal texts are stored by row alone, fraction texts by row and cell.
  field.set_text(decimal ? ctx_.entry.ma_mg_Coefficients2[ri]
                         : ctx_.entry.ma_mg_Coefficients[ri][ci]);
  // Run as a build step and not as a user edit: it tidies decimal text, sets the size for the
  // restored text and empties the old result, but leaves the history flag as it is.
  edit_handling(field, rule, false);
}

// Does not read the cells, so their text is lost unless store_entry ran before. A second call does
// nothing.
void main_screen::clear_screen() {
  if (!built_) return;
  control_factory& h = ctx_.controls;
  // Removes what the build made, found by its pointers, so that the tear-down stays exact even
  // if the mode or the form changed meanwhile.
  const auto drop = [&h](auto*& c) {
    if (c != nullptr) h.remove(*c);
    c = nullptr;
  };
  // Walks the full arrays and not ml_num_ and ml_num2_; unused places are null and cost nothing.
  for (std::size_t r = 0; r < ma_textFields.size(); ++r) {
    for (std::size_t c = 0; c < ma_textFields[r].size(); ++c) {
      drop(ma_textFields[r][c]);
      drop(ma_Rect[r][c]);
    }
    drop(ma_TextX[r]);
    drop(ma_line[r]);
  }
  for (drop_down*& sign : ma_Operators) drop(sign);
  // Only detached: the pointer stays in the application's slot, and the next build attaches the
  // same view unless a new one is asked for.
  if (ctx_.result_webview != nullptr) ctx_.result_webview->detach();
  drop(btn_format2_1);
  drop(btn_format2_2);
  drop(btn_info_label_);
  drop(btn_info);
  drop(btn_history);
  drop(btn_solve2);
  drop(btn_clear);
  drop(result_fill_);
  drop(result_band_);
  drop(background_);
  built_ = false;
}

}  // namespace zetra
