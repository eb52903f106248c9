// The in-memory host: a fake device that keeps state. It keeps every live control with all its
// properties, so that a test can find a control by its name, caption or role, act on it as a
// user does (type, tap, choose) and read what the screen made of it; it has a virtual clock,
// in-memory storage and records of what the program asked of the device.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/headless/headless_controls.hpp"
#include "host/host.hpp"

namespace zetra {

class headless_host final : public host {
 public:
  headless_host() = default;
  headless_host(const headless_host&) = delete;
  headless_host& operator=(const headless_host&) = delete;

  // control_factory
  push_button& make_push_button(std::string_view name, std::string_view role) override;
  text_field& make_text_field(std::string_view name, std::string_view role) override;
  drop_down& make_drop_down(std::string_view name, std::string_view role) override;
  text_box& make_text_box(std::string_view name, std::string_view role) override;
  rectangle& make_rectangle(std::string_view name, std::string_view role) override;
  line& make_line(std::string_view name, std::string_view role) override;
  triangle& make_triangle(std::string_view name, std::string_view role) override;
  html_view& make_html_view(std::string_view name, std::string_view role) override;
  void remove(control& c) override;

  // scene_switch
  void on_scene_entry(scene_id id, handler entry) override;
  void show_scene(scene_id id) override;
  scene_id shown_scene() const override { return shown_scene_; }
  void on_back(handler h) override { back_ = std::move(h); }

  // device_info
  std::string os_description() const override { return os_description_; }
  std::string language_code() const override { return language_code_; }
  pixel_size screen_resolution() const override { return screen_resolution_; }
  pixel_size full_screen_size() const override { return full_screen_size_; }
  void subscribe_size_change(handler h) override { size_change_ = std::move(h); }
  void unsubscribe_size_change() override { size_change_ = nullptr; }
  void set_orientation_policy(orientation_policy policy) override;
  bool can_lock_orientation() const override { return can_lock_orientation_; }
  void set_auto_rotation(bool on) override { auto_rotation_ = on; }
  void use_single_touch_points() override { single_touch_points_ = true; }
  void align_top_left_unscaled() override { top_left_unscaled_ = true; }

  // timer_service
  std::int64_t now_ms() const override { return now_ms_; }
  timer_id start_timer(int delay_ms, handler tick) override;
  void cancel_timer(timer_id id) override;

  // private_storage
  bool file_exists(std::string_view name) const override;
  std::optional<std::string> read_file(std::string_view name, std::size_t max_size) const override;
  bool write_file(std::string_view name, std::string_view text) override;

  // system_browser
  void open_address(std::string_view address) override;

  // Finding controls.
  /// The live control named `name` (the topmost if several share it); nullptr if none.
  headless_control* find(std::string_view name) const;
  template <class T>
  T* find_as(std::string_view name) const {
    return dynamic_cast<T*>(find(name));
  }
  /// find_as for a control that must be there: throws std::runtime_error naming it otherwise.
  template <class T>
  T& get_as(std::string_view name) const {
    T* found = find_as<T>(name);
    if (found == nullptr) throw std::runtime_error(std::string("no control ").append(name));
    return *found;
  }
  /// The live controls with this role, bottom to top.
  std::vector<headless_control*> with_role(std::string_view role) const;
  /// The topmost live control whose label or text is `caption`; nullptr if none.
  headless_control* with_caption(std::string_view caption) const;
  /// Whether the control with this id is still live.
  bool alive(std::uint64_t id) const;
  std::size_t live_count() const { return controls_.size(); }
  /// "kind name" of every live control, bottom to top.
  std::vector<std::string> live_controls() const;

  // User actions. Each acts only on a visible control (and an enabled one where the kind has
  // that state) and raises the notifications a device raises for it.
  /// Types `text` at the end, one character at a time: a character outside the allowed set or
  /// past the maximum length is dropped, and each kept character is one edit.
  void type(headless_field& field, std::string_view text);
  /// Pastes `text` at the end as one edit, keeping the allowed characters that fit.
  void paste(headless_field& field, std::string_view text);
  /// Selects the whole text and pastes `text` over it, as one edit.
  void replace_text(headless_field& field, std::string_view text);
  /// Deletes `characters` characters before the end, one edit each.
  void erase(headless_field& field, std::size_t characters = 1);
  /// Enter in the field (or an on-screen keyboard's action key): the submit notification.
  void submit(headless_field& field);
  /// A touch begins on the button: the pressed look and the touch-begin notification.
  void press(headless_button& button);
  /// The touch that began on the button ends on it: the click, then the touch-end notification.
  /// The pressed look stays until the pointer leaves or the program resets it.
  void release(headless_button& button);
  /// press, then release.
  void tap(headless_button& button);
  /// A tap on a text box; an input-transparent one passes it to the control beneath.
  void tap(headless_text_box& box);
  void tap(headless_triangle& shape);
  /// A tap at a point: on the topmost control there that takes touches.
  void tap_at(point where);
  /// The pointer leaves the button: the normal look and the pointer-left notification.
  void leave(headless_button& button);
  /// Opens the list, picks item `index` (a change when it differs from the selected one) and
  /// closes the list; an index outside the items only opens and closes it.
  void choose(headless_list& list, int index);
  void open_list(headless_list& list);
  void close_list(headless_list& list);
  /// Escape or the Back key: closes the topmost open list if there is one, else raises the back
  /// notification.
  void press_back();

  // Device.
  void set_os_description(std::string text) { os_description_ = std::move(text); }
  void set_language_code(std::string code) { language_code_ = std::move(code); }
  void set_screen_resolution(pixel_size size) { screen_resolution_ = size; }
  void set_full_screen_size(pixel_size size) { full_screen_size_ = size; }
  /// A phone locks its orientation (the default); a window or a browser tab cannot.
  void set_can_lock_orientation(bool can) { can_lock_orientation_ = can; }
  /// Sets the full-screen size and raises the size-change notification if someone subscribed.
  void change_size(pixel_size size);
  bool size_change_subscribed() const { return static_cast<bool>(size_change_); }
  /// Every orientation policy set, in order.
  const std::vector<orientation_policy>& orientation_policies() const { return policies_; }
  bool auto_rotation() const { return auto_rotation_; }
  bool single_touch_points() const { return single_touch_points_; }
  bool top_left_unscaled() const { return top_left_unscaled_; }

  // Clock.
  /// Moves the clock on by `ms`, running each timer that falls due on the way at its due time,
  /// in the order of due time and then of start; timers started meanwhile run too when they
  /// fall due within the span.
  void advance(std::int64_t ms);
  std::size_t pending_timers() const { return timers_.size(); }

  // Storage.
  void put_file(std::string_view name, std::string_view text);
  /// The stored text, whatever set_reads_fail says; nullopt when the file does not exist.
  std::optional<std::string> file(std::string_view name) const;
  void set_writes_fail(bool fail) { writes_fail_ = fail; }
  /// The storage holds at most `bytes` bytes, the files and a write's new text together, as a
  /// small disk does; nullopt: no bound.
  void set_storage_size(std::optional<std::size_t> bytes) { storage_size_ = bytes; }
  /// Existing files cannot be read.
  void set_reads_fail(bool fail) { reads_fail_ = fail; }

  // Browser.
  const std::vector<std::string>& opened_addresses() const { return opened_; }

 private:
  template <class T>
  T& add(control_kind kind, std::string_view name, std::string_view role);
  /// Runs a copy of `h`: the handler may remove the control that holds it.
  static void fire(const handler& h);
  void edit(headless_field& field, std::string new_text);
  void dispatch_tap(headless_control& target);
  headless_control* topmost_at(point where, std::size_t below) const;

  struct pending_timer {
    std::int64_t due;
    timer_id id;
    handler tick;
  };

  std::vector<std::unique_ptr<headless_control>> controls_;  // bottom to top
  std::uint64_t next_id_ = 1;

  scene_id shown_scene_ = scene_id::scene1;
  std::map<scene_id, handler> scene_entries_;
  handler back_;

  std::string os_description_ = "Debian GNU/Linux 12 (bookworm)";
  std::string language_code_ = "en";
  pixel_size screen_resolution_{640, 410};
  pixel_size full_screen_size_{640, 410};
  handler size_change_;
  std::vector<orientation_policy> policies_;
  bool can_lock_orientation_ = true;
  bool auto_rotation_ = false;
  bool single_touch_points_ = false;
  bool top_left_unscaled_ = false;

  std::int64_t now_ms_ = 0;
  timer_id next_timer_ = 1;
  std::vector<pending_timer> timers_;

  std::map<std::string, std::string, std::less<>> files_;
  bool writes_fail_ = false;
  bool reads_fail_ = false;
  std::optional<std::size_t> storage_size_;

  std::vector<std::string> opened_;
};

}  // namespace zetra
