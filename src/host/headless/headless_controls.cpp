/*
 * Holds the parts of the headless controls that do more than store a value. They keep the text and
 * selection limits, work out the box in which a control takes touches, and raise a list's open and
 * close notifications. User actions arrive from headless_host, which asks admit what a field
 * accepts and touch_box where a tap lands, while program calls change the state directly.
 */
#include "host/headless/headless_controls.hpp"

#include <algorithm>

#include "host/headless/utf8.hpp"

namespace zetra {

std::string_view kind_name(control_kind kind) {
  switch (kind) {
    case control_kind::push_button:
      return "push_button";
    case control_kind::text_field:
      return "text_field";
    case control_kind::drop_down:
      return "drop_down";
    case control_kind::text_box:
      return "text_box";
    case control_kind::rectangle:
      return "rectangle";
    case control_kind::line:
      return "line";
    case control_kind::triangle:
      return "triangle";
    case control_kind::html_view:
      return "html_view";
  }
  // Reached only by a value that is none of the enumerators.
  return "control";
}

void headless_button::set_looks(const button_look& normal, const button_look& pressed) {
  normal_ = normal;
  pressed_look_ = pressed;
}

std::optional<rect> headless_button::touch_box() const {
  if (!takes_touch()) return std::nullopt;
  return rect_;
}

void headless_field::set_text(std::string_view text) {
  text_ = max_length_ > 0 ? utf8_prefix(text, static_cast<std::size_t>(max_length_))
                          : std::string(text);
}

// Changes nothing itself; the caller passes the result to edit. With a maximum of 5, digits
// allowed and "123" before, "4a56" gives "45": the room is 2, and the refused "a" uses none of it.
std::string headless_field::admit(std::string_view text, std::string_view before) const {
  // Without a maximum the room stays at npos, which the count never reaches.
  std::size_t room = std::string::npos;
  if (max_length_ > 0) {
    const std::size_t used = utf8_length(before);
    const auto limit = static_cast<std::size_t>(max_length_);
    room = used >= limit ? 0 : limit - used;
  }
  std::string kept;
  std::size_t count = 0;
  for (std::string_view character : utf8_characters(text)) {
    if (count == room) break;
    // The allowed set is ASCII, so a character of several bytes is never in it.
    const bool allowed = allowed_.empty() || (character.size() == 1 &&
                                              allowed_.find(character[0]) != std::string::npos);
    if (!allowed) continue;
    kept += character;
    ++count;
  }
  return kept;
}

void headless_list::set_items(const std::vector<list_item>& items) {
  items_ = items;
  // The selection is an index, not an item: index 2 survives a new set of three items, whatever
  // the third now is, but becomes -1 with only two. No notification is raised.
  if (selected_ >= static_cast<int>(items_.size())) selected_ = -1;
}

void headless_list::select(int index) {
  selected_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1;
}

std::string headless_list::selected_data() const {
  return selected_ < 0 ? std::string() : items_[static_cast<std::size_t>(selected_)].data;
}

std::string headless_list::selected_label() const {
  return selected_ < 0 ? std::string() : items_[static_cast<std::size_t>(selected_)].label;
}

void headless_list::open() {
  set_open(true);
}
void headless_list::close() {
  set_open(false);
}

void headless_list::set_open(bool open) {
  // Opening an open list or closing a closed one raises nothing, so callers need not check first.
  if (open_ == open) return;
  open_ = open;
  // The handler may remove this list: run a copy and touch nothing afterwards.
  const handler notify = open ? open_handler_ : close_handler_;
  if (notify) notify();
}

void headless_text_box::set_text(std::string_view text, text_format format) {
  text_ = text;
  format_ = format;
}

std::optional<rect> headless_text_box::touch_box() const {
  if (!takes_touch() || transparent_) return std::nullopt;
  return rect_;
}

void headless_rectangle::set_outline(int width, rgb colour) {
  outline_width_ = std::max(width, 0);
  outline_ = colour;
}

void headless_line::set_points(point from, point to) {
  from_ = from;
  to_ = to;
}

void headless_triangle::set_points(point a, point b, point c) {
  points_ = {a, b, c};
}

std::optional<rect> headless_triangle::touch_box() const {
  if (!takes_touch()) return std::nullopt;
  const auto [min_x, max_x] = std::minmax({points_[0].x, points_[1].x, points_[2].x});
  const auto [min_y, max_y] = std::minmax({points_[0].y, points_[1].y, points_[2].y});
  // rect::contains leaves out the right and bottom edges, so 1 is added to take in the outermost
  // corners: x from 10 to 30 gives width 21, and a tap at x = 30 still hits.
  return rect{min_x, min_y, max_x - min_x + 1, max_y - min_y + 1};
}

void headless_html_view::load(std::string_view document) {
  document_ = document;
  // Counts every call, also one that loads the same document again.
  ++load_count_;
}

void headless_html_view::attach(const rect& box) {
  attached_ = true;
  rect_ = box;
}

}  // namespace zetra
