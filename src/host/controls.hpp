// The controls a screen places on the display. Every control is made by the host's
// control_factory and lives until the screen removes it there; a control made later lies above
// the ones made before it. Notifications run on the event thread, one at a time; a handler may
// remove any control, also the one that raised the notification, and that control then raises
// nothing more. Setting a property by program never raises a notification unless its contract
// says so.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/geometry.hpp"

namespace zetra {

/// A notification handler; an empty one ignores the notification.
using handler = std::function<void()>;

/// What every control has: the name the screen gave it (its field name, "btn_solve2",
/// "ma_textFields_1_2"), a role that says what it is for ("cell", "sign_operator"), and a
/// visibility. A new control is visible.
class control {
 public:
  virtual ~control() = default;
  virtual const std::string& name() const = 0;
  virtual const std::string& role() const = 0;
  virtual void set_visible(bool visible) = 0;
  /// The name a screen reader says for it, in the user's language. A push button without one
  /// says its label.
  virtual void set_accessible_name(std::string_view name) = 0;
};

/// A control that reacts to a tap while it is visible and enabled. A new one is enabled.
class pressable : public control {
 public:
  virtual void set_enabled(bool enabled) = 0;
  /// A completed tap (touch begin and end on the control).
  virtual void on_click(handler h) = 0;
};

/// One look of a push button: its face, its outline and the opacity of the face.
struct button_look {
  rgb face = 0xffffff;
  int outline_width = 0;  ///< pixels; 0 draws no outline
  rgb outline = 0x000000;
  int face_opacity_percent = 100;
  friend bool operator==(const button_look&, const button_look&) = default;
};

/// The label's typeface, its colour while enabled and while disabled, and its alignment.
struct label_style {
  zetra::font font;
  rgb enabled_colour = 0x000000;
  rgb disabled_colour = 0x000000;
  align alignment = align::centre;
  friend bool operator==(const label_style&, const label_style&) = default;
};

/// A push button. It shows the pressed look from the start of a touch until the pointer leaves
/// it: on a touch display the pointer stays where the finger lifted, so a button keeps the
/// pressed look after a tap until the program resets it.
class push_button : public pressable {
 public:
  virtual void set_rect(const rect& box) = 0;
  virtual void set_label(std::string_view label) = 0;
  virtual void set_looks(const button_look& normal, const button_look& pressed) = 0;
  virtual void set_label_style(const label_style& style) = 0;
  /// Shows the normal look at once, as if the pointer had left; raises no notification.
  virtual void reset_pressed() = 0;
  /// Gives the button the keyboard focus.
  virtual void take_focus() = 0;
  virtual void on_touch_begin(handler h) = 0;
  virtual void on_touch_end(handler h) = 0;
  virtual void on_pointer_left(handler h) = 0;
};

/// A single-line input field. The user can enter only the allowed characters, and no more than
/// the maximum length, by typing or by pasting; each user edit that changes the text raises the
/// change notification. set_text is not a user edit: it raises nothing and is cut to the
/// maximum length, but not filtered. Enter or Return in the field, or the action key of an
/// on-screen keyboard ("Go", "Done"), raises the submit notification.
class text_field : public control {
 public:
  virtual void set_rect(const rect& box) = 0;
  virtual void set_text(std::string_view text) = 0;
  virtual std::string text() const = 0;
  /// The characters (ASCII) the user may enter; the empty set allows every character.
  virtual void set_allowed_characters(std::string_view characters) = 0;
  /// The most characters the field holds; 0 or less is no limit.
  virtual void set_max_length(int characters) = 0;
  /// The typeface and size of the whole text.
  virtual void set_font(const zetra::font& f) = 0;
  virtual void set_text_colour(rgb colour) = 0;
  virtual void set_alignment(align a) = 0;
  /// A field draws a border of its own unless it is turned off.
  virtual void set_border(bool shown) = 0;
  virtual void on_change(handler h) = 0;
  virtual void on_submit(handler h) = 0;
};

/// One item of a drop-down list: the text shown and the data it carries.
struct list_item {
  std::string label;
  std::string data;
  friend bool operator==(const list_item&, const list_item&) = default;
};

/// The colours of a drop-down list: the face of the closed field and of the open list, the frame
/// around both, and the highlighted row of the open list with its text.
struct list_colours {
  rgb face = 0xffffff;
  rgb frame = 0x000000;
  rgb highlight = 0x000000;
  rgb highlight_text = 0xffffff;
  friend bool operator==(const list_colours&, const list_colours&) = default;
};

/// A drop-down list. The open notification is raised whenever the list opens and the close
/// notification whenever it closes, by the user or by the program; the change notification only
/// when the user picks an item other than the selected one. A new list is enabled and closed.
class drop_down : public control {
 public:
  virtual void set_rect(const rect& box) = 0;
  virtual void set_enabled(bool enabled) = 0;
  virtual void set_items(const std::vector<list_item>& items) = 0;
  /// Selects item `index` by program; an index outside the items selects nothing (-1).
  virtual void select(int index) = 0;
  /// The selected item's index, -1 when none is selected.
  virtual int selected_index() const = 0;
  /// The selected item's data; empty when none is selected.
  virtual std::string selected_data() const = 0;
  /// Typeface and size in the closed field and in the open list.
  virtual void set_font(const zetra::font& f) = 0;
  virtual void set_text_colour(rgb colour) = 0;
  virtual void set_alignment(align a) = 0;
  /// The face, frame and highlight colours; a list never given them has the platform's look.
  virtual void set_colours(const list_colours& colours) = 0;
  /// Height of one row of the open list, and how many rows it shows at most.
  virtual void set_row_height(int pixels) = 0;
  virtual void set_visible_rows(int rows) = 0;
  virtual void open() = 0;
  virtual void close() = 0;
  virtual bool is_open() const = 0;
  virtual void on_open(handler h) = 0;
  virtual void on_close(handler h) = 0;
  virtual void on_change(handler h) = 0;
};

/// A read-only text, plain or HTML. A new text box is single-line, not selectable and takes
/// touches; an input-transparent one lets touches through to the control beneath it.
class text_box : public pressable {
 public:
  virtual void set_rect(const rect& box) = 0;
  virtual void set_text(std::string_view text, text_format format) = 0;
  virtual void set_font(const zetra::font& f) = 0;
  virtual void set_text_colour(rgb colour) = 0;
  virtual void set_alignment(align a) = 0;
  virtual void set_multiline(bool multiline) = 0;
  /// A multi-line text starts at the top of its box; centred, it sits in the box's middle, as a
  /// one-line text always does.
  virtual void set_vertically_centred(bool centred) = 0;
  virtual void set_selectable(bool selectable) = 0;
  virtual void set_input_transparent(bool transparent) = 0;
};

/// A filled rectangle with an optional outline inside its box.
class rectangle : public control {
 public:
  virtual void set_rect(const rect& box) = 0;
  virtual void set_fill(rgb colour) = 0;
  /// 0 pixels draws no outline.
  virtual void set_outline(int width, rgb colour) = 0;
};

/// A straight line from one point to another.
class line : public control {
 public:
  virtual void set_points(point from, point to) = 0;
  virtual void set_colour(rgb colour) = 0;
  virtual void set_thickness(int pixels) = 0;
};

/// A filled triangle; it takes taps inside its bounding box.
class triangle : public pressable {
 public:
  virtual void set_points(point a, point b, point c) = 0;
  virtual void set_fill(rgb colour) = 0;
};

/// The embedded HTML view. It shows the document last loaded while it is attached to the
/// display, and keeps its document while detached; a screen's tear-down detaches it, so one
/// view can serve several builds.
class html_view : public control {
 public:
  /// Shows `document`, a whole HTML document; nothing else is fetched.
  virtual void load(std::string_view document) = 0;
  virtual void attach(const rect& box) = 0;
  virtual void detach() = 0;
  /// The labels of the view's context menu in the screen's language, one per command in this
  /// order: copy, copy as LaTeX, save as PDF, print, save as HTML; then the message for a file
  /// that could not be saved.
  virtual void set_menu_labels(const std::vector<std::string>& labels) = 0;
};

}  // namespace zetra
