// The display: one top-level window whose client area is the screen. Resizing it is a change of
// the full-screen size; the notification is posted to the event loop, once for a burst of
// resize events, so that a screen is never rebuilt inside Qt's resize handling.
#pragma once

#include <QSize>
#include <QWidget>
#include <functional>
#include <vector>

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
  /// Runs when Escape reaches the window: no open list took it.
  std::function<void()> back_requested;

  /// The controls Tab visits, in reading order: the shown and enabled children that take the
  /// focus by Tab, line by line from the top (controls whose heights overlap share a line),
  /// left to right within a line, and top to bottom where they stand one above the other.
  std::vector<QWidget*> focus_chain() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void report();

  QSize reported_;
  bool posted_ = false;
};

}  // namespace zetra
