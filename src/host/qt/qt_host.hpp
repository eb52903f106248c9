// The desktop host: the platform port on Qt 6 Widgets and Qt WebEngine. One top-level window is
// the display, and its client area is both the screen resolution and the full-screen size;
// controls are child widgets of the window placed with absolute geometry, each above the ones
// made before. The HTML views share one private, off-the-record web profile that lets only the
// views' own pages load.
//
// Keyboard: Tab moves through the fields, lists and the buttons that take a tap in reading order
// (qt_window), Enter or Return in a field is the field's submit notification, Space or Return
// presses the focused button, Escape closes an open list or else raises the back notification,
// and Ctrl+Q and the platform's close shortcut close the window.
#pragma once

#include <QWidget>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/host.hpp"
#include "host/qt/qt_html_view.hpp"
#include "host/qt/qt_storage.hpp"
#include "host/qt/qt_timers.hpp"
#include "host/qt/qt_window.hpp"

class QWebEngineProfile;

namespace zetra {

class qt_control;

class qt_host final : public host {
 public:
  /// What must be set before the QApplication is made: shared OpenGL contexts for Qt WebEngine,
  /// the page scheme, a quiet terminal unless ZETRA_DEBUG is set, and, for a process running
  /// as root only, Chromium's sandbox off (it cannot run as root).
  static void prepare_application();

  /// The display window, 1136 x 640, not yet shown. A QApplication must exist, made after
  /// prepare_application.
  qt_host();
  ~qt_host() override;
  qt_host(const qt_host&) = delete;
  qt_host& operator=(const qt_host&) = delete;

  QWidget& window() { return *window_; }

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
  std::string os_description() const override;
  std::string language_code() const override;
  pixel_size screen_resolution() const override { return client_size(); }
  pixel_size full_screen_size() const override { return client_size(); }
  void subscribe_size_change(handler h) override { size_change_ = std::move(h); }
  void unsubscribe_size_change() override { size_change_ = nullptr; }
  void set_orientation_policy(orientation_policy policy) override { policy_ = policy; }
  /// A desktop window takes whatever shape the user gives it.
  bool can_lock_orientation() const override { return false; }
  void set_auto_rotation(bool on) override { auto_rotation_ = on; }
  void use_single_touch_points() override { single_touch_points_ = true; }
  void align_top_left_unscaled() override { top_left_unscaled_ = true; }

  // timer_service
  std::int64_t now_ms() const override { return timers_.now_ms(); }
  timer_id start_timer(int delay_ms, handler tick) override;
  void cancel_timer(timer_id id) override { timers_.cancel(id); }

  // private_storage
  bool file_exists(std::string_view name) const override { return storage_.exists(name); }
  std::optional<std::string> read_file(std::string_view name, std::size_t max_size) const override;
  bool write_file(std::string_view name, std::string_view text) override;

  // system_browser
  void open_address(std::string_view address) override;

  // For the desktop shell and the tests.
  /// The topmost live control with this name; nullptr if none.
  QWidget* find(std::string_view name) const;
  /// The live controls with this role, bottom to top.
  std::vector<QWidget*> with_role(std::string_view role) const;
  std::size_t live_count() const { return controls_.size(); }
  /// The policies the screens set; a desktop window has nothing to rotate.
  orientation_policy policy() const { return policy_; }
  bool auto_rotation() const { return auto_rotation_; }
  const QString& storage_folder() const { return storage_.folder(); }

 private:
  template <class T, class... Args>
  T& add(std::string_view name, std::string_view role, Args&&... args);
  pixel_size client_size() const;
  void size_changed();
  QWebEngineProfile& web_profile();
  /// Starts Chromium with a page of nothing, unless a view has started it already.
  void warm_up_web_engine();
  static constexpr int web_engine_warm_up_ms = 100;

  // Declared before the window, so that they outlive every view and page on it.
  std::unique_ptr<qt_page_store> page_store_;
  std::unique_ptr<qt_local_only> local_only_;
  std::unique_ptr<QWebEngineProfile> profile_;
  std::unique_ptr<QWebEnginePage> warm_up_;  // on the profile, gone once it has loaded
  bool first_view_made_ = false;
  std::unique_ptr<qt_window> window_;

  std::vector<qt_control*> controls_;  // live, bottom to top

  scene_id shown_scene_ = scene_id::scene1;
  handler scene1_entry_;
  handler scene2_entry_;
  handler back_;

  handler size_change_;
  orientation_policy policy_ = orientation_policy::any;
  bool auto_rotation_ = false;
  bool single_touch_points_ = false;
  bool top_left_unscaled_ = false;

  qt_timers timers_;
  qt_storage storage_;
};

}  // namespace zetra
