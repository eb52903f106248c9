// The user's actions on the headless host's controls. A notification's handler may remove any
// control, also the one acted on, so each step after a notification first checks that the
// control is still live.
#include "host/headless/headless_host.hpp"

#include <algorithm>

#include "host/headless/utf8.hpp"

namespace zetra {

// Compares before storing, so an entry that leaves the text unchanged raises nothing. The new text
// is stored before the handler runs, so the handler reads it through text(). That handler may
// remove the field, so the notification comes last and callers check the id before touching the
// field again.
void headless_host::edit(headless_field& field, std::string new_text) {
  if (new_text == field.text_) return;
  field.text_ = std::move(new_text);
  fire(field.change_);
}

// Enters the text one character at a time, as a keyboard does: "1a2" in a digits-only field raises
// two change notifications, while paste raises one. Each character is added to the text as the
// previous handler left it. The id is read first because the field itself may be gone later.
void headless_host::type(headless_field& field, std::string_view text) {
  const std::uint64_t id = field.id();
  for (std::string_view character : utf8_characters(text)) {
    if (!alive(id) || !field.visible()) return;
    const std::string kept = field.admit(character, field.text_);
    if (!kept.empty()) edit(field, field.text_ + kept);
  }
}

void headless_host::paste(headless_field& field, std::string_view text) {
  if (!field.visible()) return;
  edit(field, field.text_ + field.admit(text, field.text_));
}

void headless_host::replace_text(headless_field& field, std::string_view text) {
  if (!field.visible()) return;
  // The selection is gone before the paste, so the whole maximum length is room.
  edit(field, field.admit(text, {}));
}

// Removes whole characters from the end, with one change notification each. The check for empty
// text also keeps length - 1 from wrapping below zero.
void headless_host::erase(headless_field& field, std::size_t characters) {
  const std::uint64_t id = field.id();
  for (std::size_t i = 0; i < characters; ++i) {
    if (!alive(id) || !field.visible() || field.text_.empty()) return;
    const std::size_t length = utf8_length(field.text_);
    edit(field, utf8_prefix(field.text_, length - 1));
  }
}

void headless_host::submit(headless_field& field) {
  if (field.visible()) fire(field.submit_);
}

void headless_host::press(headless_button& button) {
  if (!button.touch_box()) return;
  // Set before the notification, so a touch-begin handler that calls reset_pressed has the last
  // word.
  button.pressed_ = true;
  fire(button.touch_begin_);
}

void headless_host::release(headless_button& button) {
  if (!button.touch_box()) return;
  const std::uint64_t id = button.id();
  // The click comes before the touch end. pressed_ stays set, because only leave or reset_pressed
  // clears it.
  fire(button.click_handler());
  if (!alive(id)) return;
  fire(button.touch_end_);
}

void headless_host::tap(headless_button& button) {
  const std::uint64_t id = button.id();
  press(button);
  if (alive(id)) release(button);
}

void headless_host::tap(headless_text_box& box) {
  if (!box.visible()) return;
  // A transparent box has no touch_box, so this case is decided here. The tap goes to the topmost
  // control made before the box, at the box's centre: a box at 10,20 of size 100 by 40 passes on
  // the point 60,40.
  if (box.input_transparent()) {
    const auto index =
        static_cast<std::size_t>(std::find_if(controls_.begin(), controls_.end(),
                                              [&](const auto& c) { return c.get() == &box; }) -
                                 controls_.begin());
    const rect& r = box.box();
    if (headless_control* beneath = topmost_at({r.x + r.width / 2, r.y + r.height / 2}, index)) {
      dispatch_tap(*beneath);
    }
    return;
  }
  if (box.enabled()) fire(box.click_handler());
}

void headless_host::tap(headless_triangle& shape) {
  if (shape.touch_box()) fire(shape.click_handler());
}

void headless_host::tap_at(point where) {
  if (headless_control* target = topmost_at(where, controls_.size())) dispatch_tap(*target);
}

headless_control* headless_host::topmost_at(point where, std::size_t below) const {
  // Runs from the newest control down, since later ones lie above. `below` itself is excluded,
  // which keeps a transparent box from finding itself.
  for (std::size_t i = std::min(below, controls_.size()); i-- > 0;) {
    const auto box = controls_[i]->touch_box();
    if (box && box->contains(where)) return controls_[i].get();
  }
  return nullptr;
}

void headless_host::dispatch_tap(headless_control& target) {
  if (auto* button = dynamic_cast<headless_button*>(&target)) {
    tap(*button);
  } else if (auto* box = dynamic_cast<headless_text_box*>(&target)) {
    tap(*box);
  } else if (auto* shape = dynamic_cast<headless_triangle*>(&target)) {
    tap(*shape);
  }
}

void headless_host::leave(headless_button& button) {
  // A button already reset by the program is not pressed, so it raises no pointer-left
  // notification.
  if (!button.pressed_) return;
  button.pressed_ = false;
  fire(button.pointer_left_);
}

void headless_host::choose(headless_list& list, int index) {
  if (!list.visible() || !list.enabled()) return;
  const std::uint64_t id = list.id();
  list.set_open(true);
  if (!alive(id)) return;
  // Checked only after the open notification, because its handler may have replaced the items or
  // moved the selection.
  const bool valid = index >= 0 && index < static_cast<int>(list.items_.size());
  if (valid && index != list.selected_) {
    list.selected_ = index;
    fire(list.change_);
    if (!alive(id)) return;
  }
  list.set_open(false);
}

void headless_host::open_list(headless_list& list) {
  if (list.visible() && list.enabled()) list.set_open(true);
}

void headless_host::close_list(headless_list& list) {
  list.set_open(false);
}

void headless_host::press_back() {
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    auto* list = dynamic_cast<headless_list*>(it->get());
    if (list != nullptr && list->is_open()) {
      list->set_open(false);
      // Returns at once: one press closes one list, and the close handler may have removed
      // controls and so invalidated the iterator.
      return;
    }
  }
  fire(back_);
}

}  // namespace zetra
