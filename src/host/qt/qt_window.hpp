// The display: one top-level window whose client area is the screen. Resizing it is a change of
// the full-screen size; the notification is posted to the event loop, once for a burst of
// resize events, so that a screen is never rebuilt inside Qt's resize handling.
#pragma once

#include <QSize>
#include <QWidget>
#include <functional>

namespace zetra {

class qt_window final : public QWidget {
 public:
  /// The size the window opens at.
  static constexpr int initial_width = 1136;
  static constexpr int initial_height = 640;

  qt_window();

  /// Whether the platform plugin can make an OpenGL context (xcb and wayland can; offscreen and
  /// minimal cannot).
  static bool platform_has_opengl();

  /// Runs after the client area changed size; empty: nobody listens.
  std::function<void()> resized;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void report();

  QSize reported_;
  bool posted_ = false;
};

}  // namespace zetra
