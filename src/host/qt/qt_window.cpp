#include "host/qt/qt_window.hpp"

#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QPalette>
#include <QTimer>

namespace zetra {

qt_window::qt_window() {
  setWindowTitle(QStringLiteral("Zetra"));
  resize(initial_width, initial_height);
  reported_ = size();
  // White until the first screen is up, like the splash.
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
  setAutoFillBackground(true);
  // The HTML views draw through OpenGL. A window that gets its first such child while shown is
  // made anew by Qt, which flickers and loses the keyboard focus; a hidden one from the start
  // makes the window right the first time. A platform without OpenGL (offscreen, minimal)
  // cannot flush such a window, and its views draw in software anyway.
  if (platform_has_opengl()) {
    auto* gl_child = new QOpenGLWidget(this);
    gl_child->hide();
  }
}

bool qt_window::platform_has_opengl() {
  QOpenGLContext probe;
  return probe.create();
}

void qt_window::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (posted_) return;
  posted_ = true;
  QTimer::singleShot(0, this, [this] { report(); });
}

void qt_window::report() {
  posted_ = false;
  if (size() == reported_) return;
  reported_ = size();
  if (resized) resized();
}

}  // namespace zetra
