// The seam between the web host and the browser: every function the WebAssembly module imports
// from the page's JavaScript, grouped by capability and named zetra_<capability>_<verb>. Each
// capability's JavaScript lives in a file of its own (js/<capability>.js) and only creates,
// updates and removes elements and reports events; every decision is taken on this side.
//
// Texts cross as a pointer and a length in bytes (UTF-8). A text coming back is copied into a
// buffer this side provides: the call returns the whole length in bytes, and a caller whose
// buffer was too small calls again with a larger one. Events come back through plain function
// pointers, registered once by a listen call.
#pragma once

#include <cstdint>

#define ZETRA_IMPORT(name) __attribute__((import_module("zetra"), import_name(#name)))

extern "C" {

/// An event of a control: its id, what happened (web_event) and a value (a list's row).
using zetra_control_callback = void (*)(int id, int event, int value);
/// A new layout-viewport size in CSS pixels.
using zetra_size_callback = void (*)(int width, int height);
/// A timer's tick, with the token it was started with.
using zetra_tick_callback = void (*)(int token);
/// A key the page reports (web_key).
using zetra_key_callback = void (*)(int key);

// elements: what every control shares. Kinds are web_kind values; a new element lies above
// the ones made before and is visible.
ZETRA_IMPORT(zetra_elements_listen) void zetra_elements_listen(zetra_control_callback on_event);
ZETRA_IMPORT(zetra_elements_create)
void zetra_elements_create(int id, int kind, const char* name, int name_length);
ZETRA_IMPORT(zetra_elements_remove) void zetra_elements_remove(int id);
ZETRA_IMPORT(zetra_elements_set_rect)
void zetra_elements_set_rect(int id, int x, int y, int w, int h);
ZETRA_IMPORT(zetra_elements_set_visible) void zetra_elements_set_visible(int id, int visible);
ZETRA_IMPORT(zetra_elements_set_accessible_name)
void zetra_elements_set_accessible_name(int id, const char* name, int name_length);
/// Whether pointer events on the element are reported (0: they pass to what lies beneath).
ZETRA_IMPORT(zetra_elements_set_touchable) void zetra_elements_set_touchable(int id, int touchable);
ZETRA_IMPORT(zetra_elements_set_font)
void zetra_elements_set_font(int id, const char* face, int face_length, int size, int bold);
/// The text colour, 0xRRGGBB.
ZETRA_IMPORT(zetra_elements_set_colour) void zetra_elements_set_colour(int id, int rgb);
/// 0 left, 1 centre, 2 right.
ZETRA_IMPORT(zetra_elements_set_alignment) void zetra_elements_set_alignment(int id, int align);

// buttons: a face with an outline and a label.
ZETRA_IMPORT(zetra_buttons_set_label)
void zetra_buttons_set_label(int id, const char* label, int label_length);
ZETRA_IMPORT(zetra_buttons_set_look)
void zetra_buttons_set_look(int id, int face, int opacity_percent, int outline_width, int outline);
ZETRA_IMPORT(zetra_buttons_focus) void zetra_buttons_focus(int id);

// fields: single-line inputs. The element reports each input and Enter; this side filters.
ZETRA_IMPORT(zetra_fields_get_text) int zetra_fields_get_text(int id, char* buffer, int capacity);
/// Sets the text; the caret goes to `caret` (UTF-16 units) if the field has the focus, or, for
/// a caret of -1, stays as far from the end as it was.
ZETRA_IMPORT(zetra_fields_set_text)
void zetra_fields_set_text(int id, const char* text, int text_length, int caret);
/// The on-screen keyboard: an inputmode and a pattern attribute (both may be empty).
ZETRA_IMPORT(zetra_fields_set_keyboard)
void zetra_fields_set_keyboard(int id, const char* mode, int mode_length, const char* pattern,
                               int pattern_length);
ZETRA_IMPORT(zetra_fields_set_border) void zetra_fields_set_border(int id, int shown);

// lists: a closed box that shows the selected label, and a popup of rows.
/// The item labels, each ended by a line feed.
ZETRA_IMPORT(zetra_lists_set_items)
void zetra_lists_set_items(int id, const char* labels, int labels_length);
/// Shows item `index` in the closed box and marks it in the popup; -1 shows nothing.
ZETRA_IMPORT(zetra_lists_set_selected) void zetra_lists_set_selected(int id, int index);
/// Shows the popup (open 1) in the box given, rows of `row_height` each, or hides it.
ZETRA_IMPORT(zetra_lists_set_popup)
void zetra_lists_set_popup(int id, int open, int x, int y, int width, int height, int row_height);

/// The face of the closed box and of the popup, the frame around both, the highlighted row.
ZETRA_IMPORT(zetra_lists_set_colours)
void zetra_lists_set_colours(int id, int face, int frame, int highlight, int highlight_text);

// keys: the keys that mean something to the page as a whole (Escape).
ZETRA_IMPORT(zetra_keys_listen) void zetra_keys_listen(zetra_key_callback on_key);

// texts: plain or HTML text boxes.
ZETRA_IMPORT(zetra_texts_set_text)
void zetra_texts_set_text(int id, const char* text, int text_length, int html);
ZETRA_IMPORT(zetra_texts_set_wrapping)
void zetra_texts_set_wrapping(int id, int multiline, int selectable);
ZETRA_IMPORT(zetra_texts_set_vertically_centred)
void zetra_texts_set_vertically_centred(int id, int centred);

// shapes: filled rectangles, lines and triangles.
ZETRA_IMPORT(zetra_shapes_set_fill) void zetra_shapes_set_fill(int id, int rgb);
ZETRA_IMPORT(zetra_shapes_set_outline) void zetra_shapes_set_outline(int id, int width, int rgb);
ZETRA_IMPORT(zetra_shapes_set_line)
void zetra_shapes_set_line(int id, int x1, int y1, int x2, int y2, int thickness, int rgb);
ZETRA_IMPORT(zetra_shapes_set_triangle)
void zetra_shapes_set_triangle(int id, int ax, int ay, int bx, int by, int cx, int cy, int rgb);

// views: the result view, a sandboxed frame without scripts, and its context menu. The page
// reports a right click or a long press on the view (view_menu), a pick in the open menu
// (view_command) and a touch or Escape outside it (view_dismiss).
ZETRA_IMPORT(zetra_views_load) void zetra_views_load(int id, const char* html, int html_length);
ZETRA_IMPORT(zetra_views_set_attached) void zetra_views_set_attached(int id, int attached);
/// The menu's labels, each ended by a line feed.
ZETRA_IMPORT(zetra_views_set_menu_labels)
void zetra_views_set_menu_labels(int id, const char* labels, int labels_length);
/// Shows the menu (open 1) at (x, y) in CSS pixels of the display, kept inside it, or hides it.
ZETRA_IMPORT(zetra_views_show_menu) void zetra_views_show_menu(int id, int open, int x, int y);
/// Puts `text` on the clipboard, with `html` beside it where the browser takes both (an empty
/// html: the text alone).
ZETRA_IMPORT(zetra_views_copy)
void zetra_views_copy(int id, const char* text, int text_length, const char* html, int html_length);
/// The browser's printing of the document the view shows.
ZETRA_IMPORT(zetra_views_print) void zetra_views_print(int id);
/// Offers `document` as a download named `name`.
ZETRA_IMPORT(zetra_views_save)
void zetra_views_save(int id, const char* name, int name_length, const char* document,
                      int document_length);

// timers: one-shot timers and the millisecond clock.
ZETRA_IMPORT(zetra_timers_listen) void zetra_timers_listen(zetra_tick_callback on_tick);
ZETRA_IMPORT(zetra_timers_start) int zetra_timers_start(int delay_ms, int token);
ZETRA_IMPORT(zetra_timers_cancel) void zetra_timers_cancel(int handle);
ZETRA_IMPORT(zetra_timers_now) double zetra_timers_now();

// storage: one key of the page's local storage per file, written whole.
ZETRA_IMPORT(zetra_storage_exists) int zetra_storage_exists(const char* name, int name_length);
/// The file's length in bytes (copied up to `capacity`), or -1 when it is missing.
ZETRA_IMPORT(zetra_storage_read)
int zetra_storage_read(const char* name, int name_length, char* buffer, int capacity);
/// 1 when the text is stored.
ZETRA_IMPORT(zetra_storage_write)
int zetra_storage_write(const char* name, int name_length, const char* text, int text_length);

// device: the browser's language, user agent, layout viewport and orientation lock.
ZETRA_IMPORT(zetra_device_listen) void zetra_device_listen(zetra_size_callback on_size);
ZETRA_IMPORT(zetra_device_language) int zetra_device_language(char* buffer, int capacity);
ZETRA_IMPORT(zetra_device_user_agent) int zetra_device_user_agent(char* buffer, int capacity);
ZETRA_IMPORT(zetra_device_width) int zetra_device_width();
ZETRA_IMPORT(zetra_device_height) int zetra_device_height();
/// Asks for landscape where the browser allows it (in full screen).
ZETRA_IMPORT(zetra_device_lock_landscape) void zetra_device_lock_landscape(int lock);
/// 1 while the display is held in landscape by a lock that took hold.
ZETRA_IMPORT(zetra_device_locked) int zetra_device_locked();

// browser: opening an address in a new tab.
ZETRA_IMPORT(zetra_browser_open) void zetra_browser_open(const char* address, int address_length);

}  // extern "C"

namespace zetra {

/// What a control's element reports.
enum web_event : int {
  pointer_down = 0,
  pointer_up = 1,
  pointer_leave = 2,
  field_input = 3,
  field_submit = 4,
  list_row = 5,      ///< the value is the row tapped in the open popup
  list_dismiss = 6,  ///< a touch outside the open popup
  view_menu = 7,     ///< the menu is asked for; the value is x + 65536 * y
  view_command = 8,  ///< the value is the command picked in the open menu
  view_dismiss = 9,  ///< a touch or Escape outside the open menu
};

/// The keys the page reports.
enum web_key : int {
  key_escape = 0,
};

/// The kinds of element.
enum web_kind : int {
  kind_button = 0,
  kind_field = 1,
  kind_list = 2,
  kind_text = 3,
  kind_rectangle = 4,
  kind_line = 5,
  kind_triangle = 6,
  kind_view = 7,
};

}  // namespace zetra
