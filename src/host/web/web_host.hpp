// The web host: the platform port in a browser, over the imports of web_imports.hpp. The page's
// layout viewport is the display (both the screen resolution and the full-screen size), its
// elements are the controls, placed absolutely in CSS pixels, each above the ones made before;
// the result view is a sandboxed frame without scripts; timers are setTimeout, the clock is
// performance.now, storage is the page's local storage with one key per file; the language is
// navigator.language and the operating-system description the user agent.
//
// One web_host lives in the module at a time: the page's events reach it through the callbacks
// it registers when it is made.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/host.hpp"
#include "host/web/web_controls.hpp"

namespace zetra {

class web_host final : public host {
 public:
  web_host();
  ~web_host() override;
  web_host(const web_host&) = delete;
  web_host& operator=(const web_host&) = delete;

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
  std::string os_description() const override { return user_agent_; }
  std::string language_code() const override;
  pixel_size screen_resolution() const override { return viewport(); }
  pixel_size full_screen_size() const override { return viewport(); }
  void subscribe_size_change(handler h) override { size_change_ = std::move(h); }
  void unsubscribe_size_change() override { size_change_ = nullptr; }
  void set_orientation_policy(orientation_policy policy) override;
  /// Only a lock that took hold (in full screen) holds a browser's display in landscape.
  bool can_lock_orientation() const override { return zetra_device_locked() != 0; }
  void set_auto_rotation(bool on) override { auto_rotation_ = on; }
  /// Pointer events already give one touch point each: touch, pen and mouse alike.
  void use_single_touch_points() override {}
  /// The page is laid out in CSS pixels from its top-left corner and cannot be zoomed.
  void align_top_left_unscaled() override {}

  // timer_service
  std::int64_t now_ms() const override;
  timer_id start_timer(int delay_ms, handler tick) override;
  void cancel_timer(timer_id id) override;

  // private_storage
  bool file_exists(std::string_view name) const override;
  std::optional<std::string> read_file(std::string_view name, std::size_t max_size) const override;
  bool write_file(std::string_view name, std::string_view text) override;

  // system_browser
  void open_address(std::string_view address) override;

  /// The page's events, from the callbacks.
  void control_event(int id, int what, int value);
  void size_event(int width, int height);
  void tick(int token);
  /// Escape closes the open lists, or else is the back notification.
  void key_event(int key);

 private:
  template <class T, class... Args>
  T& add(std::string_view name, std::string_view role, Args&&... args);
  pixel_size viewport() const;
  /// Destroys the controls removed while an event was handled, once it is over.
  void bury();

  struct pending_timer {
    int handle;
    handler tick;
  };

  std::vector<std::unique_ptr<web_element>> controls_;  // live, bottom to top
  std::vector<std::unique_ptr<web_element>> retired_;
  std::map<int, web_element*> by_id_;
  int next_id_ = 1;
  int depth_ = 0;  // events being handled, one inside another

  scene_id shown_scene_ = scene_id::scene1;
  handler scene1_entry_;
  handler scene2_entry_;
  handler back_;

  std::string user_agent_;
  bool apple_keyboards_ = false;
  pixel_size last_size_;
  handler size_change_;
  bool auto_rotation_ = false;

  std::map<int, pending_timer> timers_;
  int next_token_ = 1;
};

}  // namespace zetra
