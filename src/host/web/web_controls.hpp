// The web host's controls. Each keeps the state the port reads back and sends every change to
// its element through the imports of web_imports.hpp; the element reports pointer, input and
// list events, and the control decides what they mean: a tap, an edit the field admits, a pick.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/controls.hpp"
#include "host/web/web_imports.hpp"
#include "host/web/web_result_menu.hpp"

namespace zetra {

/// What every control shares: its element's id, its names, and whether it was removed. A removed
/// control is retired at once and destroyed only when the event that removed it is over, so a
/// handler may remove the very control that runs it; a retired control raises nothing more.
class web_element {
 public:
  web_element(int id, std::string_view name, std::string_view role);
  virtual ~web_element() = default;
  web_element(const web_element&) = delete;
  web_element& operator=(const web_element&) = delete;

  int id() const { return id_; }
  virtual control& port() = 0;
  /// An event the element reported (web_event) with its value.
  virtual void event(int what, int value) {
    (void)what;
    (void)value;
  }
  /// Removes the element from the page; the control raises nothing afterwards.
  void retire();
  bool retired() const { return retired_; }

 protected:
  /// Runs a copy of `h` unless the control is retired; false when the control is retired after.
  bool fire(const handler& h) const;

  int id_;
  std::string name_;
  std::string role_;
  bool visible_ = true;

 private:
  bool retired_ = false;
};

template <class Port>
class web_of : public Port, public web_element {
 public:
  web_of(web_kind kind, int id, std::string_view name, std::string_view role)
      : web_element(id, name, role) {
    zetra_elements_create(id, kind, name.data(), static_cast<int>(name.size()));
  }
  const std::string& name() const override { return name_; }
  const std::string& role() const override { return role_; }
  void set_visible(bool visible) override {
    visible_ = visible;
    zetra_elements_set_visible(id_, visible ? 1 : 0);
  }
  void set_accessible_name(std::string_view name) override {
    zetra_elements_set_accessible_name(id_, name.data(), static_cast<int>(name.size()));
  }
  control& port() override { return *this; }
};

/// A tap on a pressable element: the pointer went down on it and came up on it without leaving.
class web_tap {
 public:
  void down() { touching_ = true; }
  /// Whether the pointer coming up ends a tap.
  bool up() {
    const bool tap = touching_;
    touching_ = false;
    return tap;
  }
  void cancel() { touching_ = false; }

 private:
  bool touching_ = false;
};

class web_button final : public web_of<push_button> {
 public:
  web_button(int id, std::string_view name, std::string_view role);
  void set_enabled(bool enabled) override;
  void on_click(handler h) override { click_ = std::move(h); }
  void set_rect(const rect& box) override;
  void set_label(std::string_view label) override;
  void set_looks(const button_look& normal, const button_look& pressed) override;
  void set_label_style(const label_style& style) override;
  void reset_pressed() override;
  void take_focus() override { zetra_buttons_focus(id_); }
  void on_touch_begin(handler h) override { touch_begin_ = std::move(h); }
  void on_touch_end(handler h) override { touch_end_ = std::move(h); }
  void on_pointer_left(handler h) override { pointer_left_ = std::move(h); }
  void event(int what, int value) override;

 private:
  void show_look();

  bool enabled_ = true;
  bool pressed_ = false;
  web_tap tap_;
  button_look normal_;
  button_look pressed_look_;
  label_style style_;
  handler click_;
  handler touch_begin_;
  handler touch_end_;
  handler pointer_left_;
};

class web_field final : public web_of<text_field> {
 public:
  web_field(int id, std::string_view name, std::string_view role, bool apple_keyboards);
  void set_rect(const rect& box) override;
  void set_text(std::string_view text) override;
  std::string text() const override { return text_; }
  void set_allowed_characters(std::string_view characters) override;
  void set_max_length(int characters) override { max_length_ = characters; }
  void set_font(const zetra::font& f) override;
  void set_text_colour(rgb colour) override;
  void set_alignment(align a) override;
  void set_border(bool shown) override { zetra_fields_set_border(id_, shown ? 1 : 0); }
  void on_change(handler h) override { change_ = std::move(h); }
  void on_submit(handler h) override { submit_ = std::move(h); }
  void event(int what, int value) override;

 private:
  void user_edited();

  std::string text_;
  std::string allowed_;
  int max_length_ = 0;
  bool apple_keyboards_;
  handler change_;
  handler submit_;
};

class web_list final : public web_of<drop_down> {
 public:
  web_list(int id, std::string_view name, std::string_view role);
  void set_rect(const rect& box) override;
  void set_enabled(bool enabled) override;
  void set_items(const std::vector<list_item>& items) override;
  void select(int index) override;
  int selected_index() const override { return selected_; }
  std::string selected_data() const override;
  void set_font(const zetra::font& f) override;
  void set_text_colour(rgb colour) override;
  void set_alignment(align a) override;
  void set_colours(const list_colours& colours) override;
  void set_row_height(int pixels) override;
  void set_visible_rows(int rows) override;
  void open() override;
  void close() override;
  bool is_open() const override { return open_; }
  void on_open(handler h) override { open_handler_ = std::move(h); }
  void on_close(handler h) override { close_handler_ = std::move(h); }
  void on_change(handler h) override { change_ = std::move(h); }
  void event(int what, int value) override;

 private:
  void show_popup();
  void picked(int row);

  std::vector<list_item> items_;
  rect box_;
  int selected_ = -1;
  bool enabled_ = true;
  bool open_ = false;
  int row_height_ = 0;
  int visible_rows_ = 0;
  web_tap tap_;
  handler open_handler_;
  handler close_handler_;
  handler change_;
};

class web_text_box final : public web_of<text_box> {
 public:
  web_text_box(int id, std::string_view name, std::string_view role);
  void set_enabled(bool enabled) override;
  void on_click(handler h) override { click_ = std::move(h); }
  void set_rect(const rect& box) override;
  void set_text(std::string_view text, text_format format) override;
  void set_font(const zetra::font& f) override;
  void set_text_colour(rgb colour) override;
  void set_alignment(align a) override;
  void set_multiline(bool multiline) override;
  void set_vertically_centred(bool centred) override;
  void set_selectable(bool selectable) override;
  void set_input_transparent(bool transparent) override;
  void event(int what, int value) override;

 private:
  bool enabled_ = true;
  bool transparent_ = false;
  bool multiline_ = false;
  bool selectable_ = false;
  web_tap tap_;
  handler click_;
};

class web_rectangle final : public web_of<rectangle> {
 public:
  web_rectangle(int id, std::string_view name, std::string_view role);
  void set_rect(const rect& box) override;
  void set_fill(rgb colour) override;
  void set_outline(int width, rgb colour) override;
};

class web_line final : public web_of<line> {
 public:
  web_line(int id, std::string_view name, std::string_view role);
  void set_points(point from, point to) override;
  void set_colour(rgb colour) override;
  void set_thickness(int pixels) override;

 private:
  void show();
  point from_;
  point to_;
  rgb colour_ = 0x000000;
  int thickness_ = 1;
};

class web_triangle final : public web_of<triangle> {
 public:
  web_triangle(int id, std::string_view name, std::string_view role);
  void set_enabled(bool enabled) override;
  void on_click(handler h) override { click_ = std::move(h); }
  void set_points(point a, point b, point c) override;
  void set_fill(rgb colour) override;
  void event(int what, int value) override;

 private:
  void show();
  point a_;
  point b_;
  point c_;
  rgb fill_ = 0x000000;
  bool enabled_ = true;
  web_tap tap_;
  handler click_;
};

class web_html_view final : public web_of<html_view> {
 public:
  web_html_view(int id, std::string_view name, std::string_view role);
  void load(std::string_view document) override;
  void attach(const rect& box) override;
  void detach() override;
  /// The frame runs no script; the page reports the right click or long press on it, and the
  /// menu is the host's own (web_result_menu).
  void set_menu_labels(const std::vector<std::string>& labels) override;
  void event(int what, int value) override;

  const web_result_menu& menu() const { return menu_; }

 private:
  web_result_menu menu_;
};

}  // namespace zetra
