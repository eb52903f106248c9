/*
 * Turns setter calls into calls on a numbered page element, and turns the events the page reports
 * back into handler runs. Setters keep the values that later decisions or redraws need and pass
 * the change on at once through the zetra_ imports; the show functions resend a whole group of
 * such values. In the other direction, event() checks the control's state, lets web_tap decide
 * whether a press and release make a tap, updates the stored state and only then calls fire(). A
 * handler can remove its own control, so code that goes on after a handler checks the result of
 * fire() first where it matters.
 */
#include "host/web/web_controls.hpp"

#include <algorithm>

#include "host/web/web_field_rules.hpp"
#include "host/web/web_text.hpp"

namespace zetra {

namespace {

// Keeps the low 24 bits, so the result is never negative: 0xFF102030 is sent as 0x102030.
int to_int(rgb colour) {
  return static_cast<int>(colour & 0xffffff);
}

int to_int(align a) {
  return a == align::left ? 0 : a == align::centre ? 1 : 2;
}

void send_rect(int id, const rect& box) {
  zetra_elements_set_rect(id, box.x, box.y, box.width, box.height);
}

void send_font(int id, const font& f) {
  zetra_elements_set_font(id, f.face.data(), static_cast<int>(f.face.size()), f.size,
                          f.bold ? 1 : 0);
}

}  // namespace

web_element::web_element(int id, std::string_view name, std::string_view role)
    : id_(id), name_(name), role_(role) {}

// Repeated calls are harmless: the flag is set before the element is removed, so the removal is
// sent once.
void web_element::retire() {
  if (retired_) return;
  retired_ = true;
  zetra_elements_remove(id_);
}

// An empty handler still gives true on a live control, so callers can chain steps without testing
// whether anybody listens. The member is read after the handler returns, so the control must
// outlive the call even when the handler retires it.
bool web_element::fire(const handler& h) const {
  if (retired_) return false;
  const handler copy = h;  // the handler may replace or remove what holds it
  if (copy) copy();
  return !retired_;
}

web_button::web_button(int id, std::string_view name, std::string_view role)
    : web_of(kind_button, id, name, role) {
  show_look();
}

void web_button::set_enabled(bool enabled) {
  enabled_ = enabled;
  // Forgets a press in progress: down, disable, enable, up gives no click.
  if (!enabled) tap_.cancel();
  // A disabled button lets touches through to what lies beneath it.
  zetra_elements_set_touchable(id_, enabled ? 1 : 0);
  show_look();
}

void web_button::set_rect(const rect& box) {
  send_rect(id_, box);
}

// The label need not end in a zero byte, so its length in bytes goes with the pointer.
void web_button::set_label(std::string_view label) {
  zetra_buttons_set_label(id_, label.data(), static_cast<int>(label.size()));
}

void web_button::set_looks(const button_look& normal, const button_look& pressed) {
  normal_ = normal;
  pressed_look_ = pressed;
  show_look();
}

void web_button::set_label_style(const label_style& style) {
  style_ = style;
  send_font(id_, style.font);
  zetra_elements_set_alignment(id_, to_int(style.alignment));
  show_look();
}

// Needed because a finished tap leaves the button pressed. It runs no handler, and a pointer_leave
// that follows finds nothing pressed and stays silent too.
void web_button::reset_pressed() {
  pressed_ = false;
  show_look();
}

// Two independent choices: the pressed state picks face and outline, the enabled state picks the
// label colour. A button disabled during a press therefore keeps its pressed face.
void web_button::show_look() {
  const button_look& look = pressed_ ? pressed_look_ : normal_;
  zetra_buttons_set_look(id_, to_int(look.face), look.face_opacity_percent, look.outline_width,
                         to_int(look.outline));
  zetra_elements_set_colour(id_, to_int(enabled_ ? style_.enabled_colour : style_.disabled_colour));
}

void web_button::event(int what, int) {
  switch (what) {
    case pointer_down:
      if (!enabled_ || !visible_) return;
      tap_.down();
      pressed_ = true;
      show_look();
      fire(touch_begin_);
      return;
    case pointer_up:
      // up() has to come first in the test: it clears the touch even when the button is disabled
      // or hidden, so no old press can complete a later tap.
      if (!tap_.up() || !enabled_ || !visible_) return;
      // The pressed look stays: on a touch display the pointer stays where the finger lifted.
      if (!fire(click_)) return;
      // Reached only if the click handler left the button in place.
      fire(touch_end_);
      return;
    case pointer_leave:
      tap_.cancel();
      // True after a completed tap as well as during a press, so the handler runs in both cases; a
      // pointer that merely passes over the button raises nothing. The enabled state is not asked,
      // so a button disabled while pressed still gets its normal look back.
      if (!pressed_) return;
      pressed_ = false;
      show_look();
      fire(pointer_left_);
      return;
    default:
      return;
  }
}

web_field::web_field(int id, std::string_view name, std::string_view role, bool apple_keyboards)
    : web_of(kind_field, id, name, role), apple_keyboards_(apple_keyboards) {}

void web_field::set_rect(const rect& box) {
  send_rect(id_, box);
}

// With an empty old text and an empty allowed set, admit_edit has nothing to compare or filter and
// only the length counts: at a maximum of 5, "1234567" becomes "12345"; a maximum of 0 means no
// limit. The change handler is not run.
void web_field::set_text(std::string_view text) {
  // Not a user edit: cut to the maximum length, not filtered.
  std::string next = admit_edit("", text, "", max_length_).text;
  if (next == text_) return;
  text_ = std::move(next);
  zetra_fields_set_text(id_, text_.data(), static_cast<int>(text_.size()), -1);
}

// Affects later edits only; the text already held is not filtered again. The set also picks the
// keyboard: "0123456789.-" asks for "decimal", but for "text" when apple_keyboards_ is set.
void web_field::set_allowed_characters(std::string_view characters) {
  allowed_ = characters;
  const web_keyboard keyboard = keyboard_for(characters, apple_keyboards_);
  zetra_fields_set_keyboard(id_, keyboard.mode.data(), static_cast<int>(keyboard.mode.size()),
                            keyboard.pattern.data(), static_cast<int>(keyboard.pattern.size()));
}

void web_field::set_font(const zetra::font& f) {
  send_font(id_, f);
}

void web_field::set_text_colour(rgb colour) {
  zetra_elements_set_colour(id_, to_int(colour));
}

void web_field::set_alignment(align a) {
  zetra_elements_set_alignment(id_, to_int(a));
}

void web_field::event(int what, int) {
  if (!visible_) return;
  if (what == field_input) user_edited();
  // The element is not read again here, so the handler sees the text as of the last input event.
  if (what == field_submit) fire(submit_);
}

// Compares the element's text with the kept one to find what was inserted. With "12" kept, digits
// allowed and "1a2" typed, the shared "1" and "2" stay and "a" is dropped: the element is set back
// to "12" with the caret at 1, and no change is reported because the kept text is the same.
void web_field::user_edited() {
  const std::string typed = read_text(
      [this](char* buffer, int capacity) { return zetra_fields_get_text(id_, buffer, capacity); });
  const field_edit edit = admit_edit(text_, typed, allowed_, max_length_);
  // The element shows what the field kept, with the caret after the kept characters.
  if (edit.text != typed) {
    zetra_fields_set_text(id_, edit.text.data(), static_cast<int>(edit.text.size()), edit.caret);
  }
  if (edit.text == text_) return;
  // Stored before the handler runs, so text() already gives the new value inside it.
  text_ = edit.text;
  fire(change_);
}

web_list::web_list(int id, std::string_view name, std::string_view role)
    : web_of(kind_list, id, name, role) {}

void web_list::set_rect(const rect& box) {
  box_ = box;
  send_rect(id_, box);
  // The popup's position and width, and its row height when none is set, come from the box.
  show_popup();
}

void web_list::set_enabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) tap_.cancel();
  zetra_elements_set_touchable(id_, enabled ? 1 : 0);
}

void web_list::set_items(const std::vector<list_item>& items) {
  items_ = items;
  std::string labels;
  // Each label is ended, not separated, by a newline: "A" and "B" are sent as "A\nB\n", and no
  // items as an empty text.
  for (const list_item& item : items_) labels.append(item.label).push_back('\n');
  zetra_lists_set_items(id_, labels.data(), static_cast<int>(labels.size()));
  // The selection is kept by index, not by data: index 2 survives a new list of three items,
  // whatever they are, and becomes -1 with a list of two.
  if (selected_ >= static_cast<int>(items_.size())) selected_ = -1;
  zetra_lists_set_selected(id_, selected_);
}

// An index outside the list clears the selection. The change handler does not run; only a user's
// pick reports a change.
void web_list::select(int index) {
  selected_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1;
  zetra_lists_set_selected(id_, selected_);
}

// Needs no upper bound check, because select() and set_items() keep the index inside the list or
// at -1.
std::string web_list::selected_data() const {
  return selected_ < 0 ? std::string() : items_[static_cast<std::size_t>(selected_)].data;
}

void web_list::set_font(const zetra::font& f) {
  send_font(id_, f);
}

void web_list::set_text_colour(rgb colour) {
  zetra_elements_set_colour(id_, to_int(colour));
}

void web_list::set_alignment(align a) {
  zetra_elements_set_alignment(id_, to_int(a));
}

void web_list::set_colours(const list_colours& colours) {
  zetra_lists_set_colours(id_, to_int(colours.face), to_int(colours.frame),
                          to_int(colours.highlight), to_int(colours.highlight_text));
}

void web_list::set_row_height(int pixels) {
  row_height_ = pixels;
  show_popup();
}

void web_list::set_visible_rows(int rows) {
  visible_rows_ = rows;
  show_popup();
}

void web_list::show_popup() {
  // The rows below the closed box, or above it where the display ends first.
  const int count = static_cast<int>(items_.size());
  // Zero or less means all rows; a limit above the item count leaves no empty rows.
  const int rows = visible_rows_ > 0 ? std::min(visible_rows_, count) : count;
  const int row = row_height_ > 0 ? row_height_ : box_.height;
  const int height = rows * row;
  int y = box_.bottom();
  // A box from y 500 to 540 with five rows of 40 needs 200 pixels: 740 passes a display height of
  // 640, and 500 - 200 is not negative, so the popup starts at 300. If it fits neither way it
  // stays below.
  if (y + height > zetra_device_height() && box_.y - height >= 0) y = box_.y - height;
  zetra_lists_set_popup(id_, open_ ? 1 : 0, box_.x, y, box_.width, height, row);
}

// The state changes before the handler runs, so is_open() is true inside it and the handler may
// call close(). Opening an open list raises nothing.
void web_list::open() {
  if (open_) return;
  open_ = true;
  show_popup();
  fire(open_handler_);
}

void web_list::close() {
  if (!open_) return;
  open_ = false;
  show_popup();
  fire(close_handler_);
}

// The change is reported before the close, with the new selection already in place. Picking the
// selected row again, or a row outside the list, only closes the list.
void web_list::picked(int row) {
  const bool valid = row >= 0 && row < static_cast<int>(items_.size());
  if (valid && row != selected_) {
    select(row);
    // If the handler removed the list, the close handler must not run any more.
    if (!fire(change_)) return;
  }
  close();
}

void web_list::event(int what, int value) {
  switch (what) {
    case pointer_down:
      if (enabled_ && visible_) tap_.down();
      return;
    case pointer_up:
      // A tap on the closed box opens the list; on the open one, closes it.
      if (!tap_.up() || !enabled_ || !visible_) return;
      if (open_) {
        close();
      } else {
        open();
      }
      return;
    case pointer_leave:
      tap_.cancel();
      return;
    case list_row:
      // A row event that arrives after the list has closed is ignored.
      if (open_) picked(value);
      return;
    case list_dismiss:
      close();
      return;
    default:
      return;
  }
}

web_text_box::web_text_box(int id, std::string_view name, std::string_view role)
    : web_of(kind_text, id, name, role) {}

void web_text_box::set_rect(const rect& box) {
  send_rect(id_, box);
}

void web_text_box::set_text(std::string_view text, text_format format) {
  zetra_texts_set_text(id_, text.data(), static_cast<int>(text.size()),
                       format == text_format::html ? 1 : 0);
}

void web_text_box::set_font(const zetra::font& f) {
  send_font(id_, f);
}

void web_text_box::set_text_colour(rgb colour) {
  zetra_elements_set_colour(id_, to_int(colour));
}

void web_text_box::set_alignment(align a) {
  zetra_elements_set_alignment(id_, to_int(a));
}

void web_text_box::set_multiline(bool multiline) {
  multiline_ = multiline;
  // One import carries both flags, so this setter and set_selectable() each resend the other's
  // stored value.
  zetra_texts_set_wrapping(id_, multiline_ ? 1 : 0, selectable_ ? 1 : 0);
}

void web_text_box::set_vertically_centred(bool centred) {
  zetra_texts_set_vertically_centred(id_, centred ? 1 : 0);
}

void web_text_box::set_selectable(bool selectable) {
  selectable_ = selectable;
  zetra_texts_set_wrapping(id_, multiline_ ? 1 : 0, selectable_ ? 1 : 0);
}

void web_text_box::set_input_transparent(bool transparent) {
  transparent_ = transparent;
  // Touches need both conditions, so enabling a transparent box does not make it touchable.
  zetra_elements_set_touchable(id_, enabled_ && !transparent_ ? 1 : 0);
}

void web_text_box::set_enabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) tap_.cancel();
  zetra_elements_set_touchable(id_, enabled_ && !transparent_ ? 1 : 0);
}

void web_text_box::event(int what, int) {
  if (what == pointer_down && enabled_ && visible_) tap_.down();
  if (what == pointer_leave) tap_.cancel();
  // up() is asked before the state, so a release ends the touch even on a disabled or hidden box.
  if (what == pointer_up && tap_.up() && enabled_ && visible_) fire(click_);
}

web_rectangle::web_rectangle(int id, std::string_view name, std::string_view role)
    : web_of(kind_rectangle, id, name, role) {}

void web_rectangle::set_rect(const rect& box) {
  send_rect(id_, box);
}

void web_rectangle::set_fill(rgb colour) {
  zetra_shapes_set_fill(id_, to_int(colour));
}

void web_rectangle::set_outline(int width, rgb colour) {
  zetra_shapes_set_outline(id_, width, to_int(colour));
}

web_line::web_line(int id, std::string_view name, std::string_view role)
    : web_of(kind_line, id, name, role) {}

void web_line::set_points(point from, point to) {
  from_ = from;
  to_ = to;
  show();
}

void web_line::set_colour(rgb colour) {
  colour_ = colour;
  show();
}

void web_line::set_thickness(int pixels) {
  thickness_ = pixels;
  show();
}

// The import takes the whole line at once, so every setter resends all values, with defaults for
// those not set yet.
void web_line::show() {
  zetra_shapes_set_line(id_, from_.x, from_.y, to_.x, to_.y, thickness_, to_int(colour_));
}

web_triangle::web_triangle(int id, std::string_view name, std::string_view role)
    : web_of(kind_triangle, id, name, role) {}

void web_triangle::set_enabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) tap_.cancel();
  zetra_elements_set_touchable(id_, enabled ? 1 : 0);
}

void web_triangle::set_points(point a, point b, point c) {
  a_ = a;
  b_ = b;
  c_ = c;
  show();
}

void web_triangle::set_fill(rgb colour) {
  fill_ = colour;
  show();
}

void web_triangle::show() {
  zetra_shapes_set_triangle(id_, a_.x, a_.y, b_.x, b_.y, c_.x, c_.y, to_int(fill_));
}

void web_triangle::event(int what, int) {
  // The element is the triangle's bounding box: it takes the taps there.
  if (what == pointer_down && enabled_ && visible_) tap_.down();
  if (what == pointer_leave) tap_.cancel();
  if (what == pointer_up && tap_.up() && enabled_ && visible_) fire(click_);
}

// The base constructor creates the element, so it exists by the time the body sends its state.
web_html_view::web_html_view(int id, std::string_view name, std::string_view role)
    : web_of(kind_view, id, name, role), menu_(id) {
  zetra_views_set_attached(id_, 0);  // a new view is detached and empty
}

void web_html_view::load(std::string_view document) {
  menu_.set_document(document);
  zetra_views_load(id_, document.data(), static_cast<int>(document.size()));
}

void web_html_view::set_menu_labels(const std::vector<std::string>& labels) {
  menu_.set_labels(labels);
}

void web_html_view::event(int what, int value) {
  switch (what) {
    case view_menu:
      // Two 16-bit numbers share the value, the first in the low half: 0x00640032 gives
      // request(50, 100).
      menu_.request(value & 0xFFFF, value >> 16);
      break;
    case view_command:
      menu_.pick(value);
      break;
    case view_dismiss:
      menu_.dismiss();
      break;
    default:
      break;
  }
}

void web_html_view::attach(const rect& box) {
  // Placed before it is attached, so the view does not appear first at its previous position.
  send_rect(id_, box);
  zetra_views_set_attached(id_, 1);
}

void web_html_view::detach() {
  // An open menu belongs to the view, so it is dismissed before the view goes.
  menu_.dismiss();
  zetra_views_set_attached(id_, 0);
}

}  // namespace zetra
