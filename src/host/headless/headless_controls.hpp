// The headless host's controls: each keeps every property the program set, so that a test can
// read it back. User actions (typing, taps, choosing) go through headless_host, which raises
// the notifications the way a device does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/controls.hpp"

namespace zetra {

// Names the concrete class behind a headless_control; kind_name turns it into text.
enum class control_kind {
  push_button,
  text_field,
  drop_down,
  text_box,
  rectangle,
  line,
  triangle,
  html_view
};

/// "push_button", "text_field", ...
std::string_view kind_name(control_kind kind);

/// The state every headless control shares, reachable without knowing its kind.
class headless_control {
 public:
  // Copies the name and role into strings of its own, so the views need to be valid only during
  // the call.
  headless_control(control_kind kind, std::uint64_t id, std::string_view name,
                   std::string_view role)
      : kind_(kind), id_(id), name_(name), role_(role) {}
  virtual ~headless_control() = default;
  // Not copyable: a copy would carry the same id, and the host tells by id whether a control is
  // still live.
  headless_control(const headless_control&) = delete;
  headless_control& operator=(const headless_control&) = delete;

  control_kind kind() const { return kind_; }
  /// Unique for the life of the host: an id is never reused after removal.
  std::uint64_t id() const { return id_; }
  const std::string& name() const { return name_; }
  const std::string& role() const { return role_; }
  bool visible() const { return visible_; }

  /// The same object as a port control.
  virtual control& port() = 0;
  /// The box that takes touches now; nullopt when the control takes none (hidden, disabled,
  /// input-transparent or not pressable).
  virtual std::optional<rect> touch_box() const { return std::nullopt; }
  /// The label or text a test can find the control by; empty for kinds without one.
  virtual std::string caption() const { return {}; }

 protected:
  // Kept here rather than in headless_of, so that the host can ask visible() of a control whatever
  // its kind. Every control starts visible, as the port demands.
  bool visible_ = true;

 private:
  control_kind kind_;
  std::uint64_t id_;
  std::string name_;
  std::string role_;
};

/// Implements the port's common calls on the shared state.
template <class Port>
class headless_of : public Port, public headless_control {
 public:
  using headless_control::headless_control;
  // Both bases declare name(), so this override settles which one is meant. The qualified call
  // reaches the stored name; an unqualified one would call this function again without end. role()
  // works the same way.
  const std::string& name() const override { return headless_control::name(); }
  const std::string& role() const override { return headless_control::role(); }
  void set_visible(bool visible) override { visible_ = visible; }
  void set_accessible_name(std::string_view name) override { accessible_name_ = name; }
  // Converts through the Port base, so the result is the very object a screen holds and not a
  // wrapper around it.
  control& port() override { return *this; }
  /// The name set for a screen reader; empty when none was set.
  const std::string& accessible_name() const { return accessible_name_; }

 private:
  std::string accessible_name_;
};

/// Implements the calls of a pressable control.
template <class Port>
class headless_pressable : public headless_of<Port> {
 public:
  using headless_of<Port>::headless_of;
  // Only sets the flag: no notification is raised, and a button's pressed look stays as it was.
  void set_enabled(bool enabled) override { enabled_ = enabled; }
  // Replaces the handler set before; there is one per control. An empty handler turns the
  // notification off.
  void on_click(handler h) override { click_ = std::move(h); }
  bool enabled() const { return enabled_; }
  const handler& click_handler() const { return click_; }

 protected:
  // The condition shared by the touch_box overrides of buttons, text boxes and triangles. The
  // `this->` is needed because visible_ comes from a base that depends on the template parameter.
  bool takes_touch() const { return this->visible_ && enabled_; }

 private:
  bool enabled_ = true;
  handler click_;
};

// A push button whose state is split between two writers: the program sets its properties and may
// reset the pressed look, while headless_host sets and clears pressed_ as the user touches and
// leaves it. look() and label_colour() derive what is shown from that state at each call, so
// nothing has to be refreshed after a change.
class headless_button final : public headless_pressable<push_button> {
 public:
  using headless_pressable::headless_pressable;
  void set_rect(const rect& box) override { rect_ = box; }
  void set_label(std::string_view label) override { label_ = label; }
  void set_looks(const button_look& normal, const button_look& pressed) override;
  void set_label_style(const label_style& style) override { style_ = style; }
  // Clears the flag and calls no handler. A later headless_host::leave then finds the button not
  // pressed and raises nothing either.
  void reset_pressed() override { pressed_ = false; }
  void take_focus() override { focused_ = true; }
  void on_touch_begin(handler h) override { touch_begin_ = std::move(h); }
  void on_touch_end(handler h) override { touch_end_ = std::move(h); }
  void on_pointer_left(handler h) override { pointer_left_ = std::move(h); }

  const rect& box() const { return rect_; }
  const std::string& label() const { return label_; }
  const button_look& normal_look() const { return normal_; }
  const button_look& pressed_look() const { return pressed_look_; }
  /// The look shown now.
  const button_look& look() const { return pressed_ ? pressed_look_ : normal_; }
  const label_style& style() const { return style_; }
  /// The label colour shown now: the enabled or the disabled one.
  rgb label_colour() const { return enabled() ? style_.enabled_colour : style_.disabled_colour; }
  bool pressed() const { return pressed_; }
  bool focused() const { return focused_; }

  std::optional<rect> touch_box() const override;
  // The label as set, whichever look is shown and whether or not the button is enabled.
  std::string caption() const override { return label_; }

 private:
  // The host writes pressed_ and fires the three touch handlers, none of which has a public way
  // in.
  friend class headless_host;
  rect rect_;
  std::string label_;
  button_look normal_;
  button_look pressed_look_;
  label_style style_;
  // Stays true after a tap, because release does not clear it; only leave and reset_pressed do.
  bool pressed_ = false;
  bool focused_ = false;
  handler touch_begin_;
  handler touch_end_;
  handler pointer_left_;
};

// An input field with two ways to change its text. set_text comes from the program: it cuts to the
// maximum length but neither filters nor notifies. User entry comes from headless_host, which
// filters it through admit and raises the change notification when the text differs.
class headless_field final : public headless_of<text_field> {
 public:
  using headless_of::headless_of;
  void set_rect(const rect& box) override { rect_ = box; }
  void set_text(std::string_view text) override;
  std::string text() const override { return text_; }
  // Applies to later user entry only; text already in the field is not filtered again.
  void set_allowed_characters(std::string_view characters) override { allowed_ = characters; }
  // Does not cut the text already there. With "12345" in the field and a new maximum of 3, the
  // text stays whole, but admit finds no room, so typing adds nothing until the user erases down
  // to two characters.
  void set_max_length(int characters) override { max_length_ = characters; }
  void set_font(const zetra::font& f) override { font_ = f; }
  void set_text_colour(rgb colour) override { colour_ = colour; }
  void set_alignment(align a) override { alignment_ = a; }
  void set_border(bool shown) override { border_ = shown; }
  void on_change(handler h) override { change_ = std::move(h); }
  void on_submit(handler h) override { submit_ = std::move(h); }

  const rect& box() const { return rect_; }
  const std::string& allowed_characters() const { return allowed_; }
  int max_length() const { return max_length_; }
  const zetra::font& font() const { return font_; }
  rgb text_colour() const { return colour_; }
  align alignment() const { return alignment_; }
  bool border() const { return border_; }

  /// What the field keeps of `text` entered by the user after `before`, the part of its text
  /// that stays: the allowed characters only, no more than the room left.
  std::string admit(std::string_view text, std::string_view before) const;
  // The current text, so what finds a field by caption changes as the user types.
  std::string caption() const override { return text_; }

 private:
  friend class headless_host;
  rect rect_;
  // UTF-8. Lengths are counted in characters, not bytes, so size() must not be compared with
  // max_length_.
  std::string text_;
  std::string allowed_;
  int max_length_ = 0;
  zetra::font font_;
  rgb colour_ = 0x000000;
  align alignment_ = align::left;
  bool border_ = true;
  handler change_;
  handler submit_;
};

// A drop-down list in which the open state and the selection are separate. Opening and closing, by
// the user or by the program, both pass through set_open, which raises the notifications. The
// selection changes silently through select and set_items; only headless_host::choose raises the
// change notification. It has no touch_box, so tap_at never lands on it.
class headless_list final : public headless_of<drop_down> {
 public:
  using headless_of::headless_of;
  void set_rect(const rect& box) override { rect_ = box; }
  // Blocks the user's choose and open_list. The program's open() does not look at it, and a list
  // that is already open stays open.
  void set_enabled(bool enabled) override { enabled_ = enabled; }
  void set_items(const std::vector<list_item>& items) override;
  void select(int index) override;
  int selected_index() const override { return selected_; }
  std::string selected_data() const override;
  void set_font(const zetra::font& f) override { font_ = f; }
  void set_text_colour(rgb colour) override { colour_ = colour; }
  void set_alignment(align a) override { alignment_ = a; }
  void set_colours(const list_colours& colours) override { colours_ = colours; }
  void set_row_height(int pixels) override { row_height_ = pixels; }
  void set_visible_rows(int rows) override { visible_rows_ = rows; }
  void open() override;
  // Raises the close notification if the list was open, although the program calls it. This is one
  // of the cases where the port's contract asks for that.
  void close() override;
  bool is_open() const override { return open_; }
  void on_open(handler h) override { open_handler_ = std::move(h); }
  void on_close(handler h) override { close_handler_ = std::move(h); }
  void on_change(handler h) override { change_ = std::move(h); }

  const rect& box() const { return rect_; }
  bool enabled() const { return enabled_; }
  const std::vector<list_item>& items() const { return items_; }
  /// The selected item's label; empty when none is selected.
  std::string selected_label() const;
  const zetra::font& font() const { return font_; }
  rgb text_colour() const { return colour_; }
  align alignment() const { return alignment_; }
  /// The colours set; nullopt: the platform's look.
  const std::optional<list_colours>& colours() const { return colours_; }
  int row_height() const { return row_height_; }
  int visible_rows() const { return visible_rows_; }

  // The label of the selected item, so it is empty while nothing is selected, even if the list has
  // items.
  std::string caption() const override { return selected_label(); }

 private:
  friend class headless_host;
  /// Opens or closes the list and raises the matching notification when the state changes.
  void set_open(bool open);
  rect rect_;
  bool enabled_ = true;
  std::vector<list_item> items_;
  // Either -1 or a valid index into items_. selected_data and selected_label index without a
  // further check, so whatever changes items_ or this field must keep that true.
  int selected_ = -1;
  zetra::font font_;
  rgb colour_ = 0x000000;
  align alignment_ = align::left;
  // Left empty until set_colours is called, so that a list never given colours can be told from
  // one given the default values.
  std::optional<list_colours> colours_;
  int row_height_ = 0;
  int visible_rows_ = 0;
  // Changed only in set_open, so that no change of state misses its notification.
  bool open_ = false;
  handler open_handler_;
  handler close_handler_;
  handler change_;
};

// A read-only text that can take taps like a button but has no pressed state. When it is
// input-transparent, touch_box returns nothing and tap_at looks past it, while a tap made on the
// box itself is handed by headless_host to the control beneath its centre.
class headless_text_box final : public headless_pressable<text_box> {
 public:
  using headless_pressable::headless_pressable;
  void set_rect(const rect& box) override { rect_ = box; }
  void set_text(std::string_view text, text_format format) override;
  void set_font(const zetra::font& f) override { font_ = f; }
  void set_text_colour(rgb colour) override { colour_ = colour; }
  void set_alignment(align a) override { alignment_ = a; }
  void set_multiline(bool multiline) override { multiline_ = multiline; }
  void set_vertically_centred(bool centred) override { vertically_centred_ = centred; }
  void set_selectable(bool selectable) override { selectable_ = selectable; }
  // Leaves the click handler and the enabled flag in place, so turning transparency off again
  // restores the box as a target for taps.
  void set_input_transparent(bool transparent) override { transparent_ = transparent; }

  const rect& box() const { return rect_; }
  const std::string& text() const { return text_; }
  text_format format() const { return format_; }
  const zetra::font& font() const { return font_; }
  rgb text_colour() const { return colour_; }
  align alignment() const { return alignment_; }
  bool multiline() const { return multiline_; }
  bool vertically_centred() const { return vertically_centred_; }
  bool selectable() const { return selectable_; }
  bool input_transparent() const { return transparent_; }

  std::optional<rect> touch_box() const override;
  // The text as it was set: for HTML this includes the markup, not just what a reader would see.
  std::string caption() const override { return text_; }

 private:
  rect rect_;
  std::string text_;
  text_format format_ = text_format::plain;
  zetra::font font_;
  rgb colour_ = 0x000000;
  align alignment_ = align::left;
  bool multiline_ = false;
  bool vertically_centred_ = false;
  bool selectable_ = false;
  bool transparent_ = false;
};

// A plain shape that keeps the default touch_box, so taps pass through it to a pressable control
// below, however it is filled.
class headless_rectangle final : public headless_of<rectangle> {
 public:
  using headless_of::headless_of;
  void set_rect(const rect& box) override { rect_ = box; }
  void set_fill(rgb colour) override { fill_ = colour; }
  // A negative width is stored as 0, which draws no outline.
  void set_outline(int width, rgb colour) override;

  const rect& box() const { return rect_; }
  rgb fill() const { return fill_; }
  int outline_width() const { return outline_width_; }
  rgb outline() const { return outline_; }

 private:
  rect rect_;
  rgb fill_ = 0xffffff;
  int outline_width_ = 0;
  rgb outline_ = 0x000000;
};

// Keeps its end points in the order given, so from() and to() are not sorted by position. Like the
// rectangle, it takes no touches.
class headless_line final : public headless_of<line> {
 public:
  using headless_of::headless_of;
  void set_points(point from, point to) override;
  void set_colour(rgb colour) override { colour_ = colour; }
  void set_thickness(int pixels) override { thickness_ = pixels; }

  point from() const { return from_; }
  point to() const { return to_; }
  rgb colour() const { return colour_; }
  int thickness() const { return thickness_; }

 private:
  point from_;
  point to_;
  rgb colour_ = 0x000000;
  int thickness_ = 1;
};

// A triangle that is tapped by its bounding box and not by its exact shape: a point inside the box
// but outside the three sides still counts as a hit.
class headless_triangle final : public headless_pressable<triangle> {
 public:
  using headless_pressable::headless_pressable;
  void set_points(point a, point b, point c) override;
  void set_fill(rgb colour) override { fill_ = colour; }

  const std::vector<point>& points() const { return points_; }
  rgb fill() const { return fill_; }

  std::optional<rect> touch_box() const override;

 private:
  // Holds three points from the start and after every set_points. touch_box reads indexes 0 to 2
  // unchecked and relies on this. Before the first set_points all corners are at the origin, which
  // gives a box of one pixel.
  std::vector<point> points_{point{}, point{}, point{}};
  rgb fill_ = 0x000000;
};

// Records what the view was told to show. Loading and attaching are independent: a document may be
// loaded while the view is detached, and attaching again neither reloads it nor raises load_count.
class headless_html_view final : public headless_of<html_view> {
 public:
  using headless_of::headless_of;
  void load(std::string_view document) override;
  void attach(const rect& box) override;
  // Keeps the document, the menu labels and the last rectangle, so the next build can attach the
  // same view again. Check attached() before reading box() as a place on the display.
  void detach() override { attached_ = false; }
  void set_menu_labels(const std::vector<std::string>& labels) override { menu_labels_ = labels; }

  /// The context menu's labels last set; empty before.
  const std::vector<std::string>& menu_labels() const { return menu_labels_; }
  /// The document last loaded; empty before the first load.
  const std::string& document() const { return document_; }
  int load_count() const { return load_count_; }
  bool attached() const { return attached_; }
  /// The rectangle of the last attach.
  const rect& box() const { return rect_; }

 private:
  std::string document_;
  std::vector<std::string> menu_labels_;
  // Lets a test tell a second load of the same document from no load at all, which document()
  // alone cannot show.
  int load_count_ = 0;
  bool attached_ = false;
  rect rect_;
};

}  // namespace zetra
