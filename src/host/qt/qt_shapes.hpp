// The painted shapes: filled rectangles with an outline inside their box, straight lines and
// filled triangles. Rectangles and lines take no touches; a triangle takes taps inside its
// bounding box.
#pragma once

#include <QWidget>
#include <array>
#include <string_view>

#include "host/controls.hpp"
#include "host/qt/qt_control.hpp"
#include "host/qt/qt_press.hpp"

namespace zetra {

class qt_rectangle final : public qt_control_of<QWidget, rectangle> {
 public:
  qt_rectangle(QWidget& display, std::string_view name, std::string_view role);
  void set_rect(const zetra::rect& box) override;
  void set_fill(rgb colour) override;
  void set_outline(int width, rgb colour) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void drop_handlers() override {}

 private:
  rgb fill_ = 0xffffff;
  int outline_width_ = 0;
  rgb outline_ = 0x000000;
};

class qt_line final : public qt_control_of<QWidget, line> {
 public:
  qt_line(QWidget& display, std::string_view name, std::string_view role);
  void set_points(point from, point to) override;
  void set_colour(rgb colour) override;
  void set_thickness(int pixels) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void drop_handlers() override {}

 private:
  /// The widget covers the line with its thickness.
  void place();
  point from_;
  point to_;
  rgb colour_ = 0x000000;
  int thickness_ = 1;
};

class qt_triangle final : public qt_control_of<QWidget, triangle> {
 public:
  qt_triangle(QWidget& display, std::string_view name, std::string_view role);
  void set_enabled(bool enabled) override;
  void on_click(handler h) override { click_ = std::move(h); }
  void set_points(point a, point b, point c) override;
  void set_fill(rgb colour) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void drop_handlers() override { click_ = nullptr; }

 private:
  std::array<point, 3> points_{};
  rgb fill_ = 0x000000;
  qt_press press_;
  handler click_;
};

}  // namespace zetra
