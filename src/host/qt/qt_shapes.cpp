/*
 * Each shape is a widget of its own that stores what its setters are given and paints from it
 * later, when Qt asks. Lines and triangles get their points in the display's coordinates, derive
 * their geometry from them and subtract pos() again when painting. Rectangles and lines let
 * touches through from construction on; a triangle does so only while disabled, and otherwise
 * turns a press and a release inside its box into a click.
 */
#include "host/qt/qt_shapes.hpp"

#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cstdlib>

namespace zetra {

qt_rectangle::qt_rectangle(QWidget& display, std::string_view name, std::string_view role)
    : qt_control_of(display, name, role) {
  qt_pass_touches(*this, true);
}

void qt_rectangle::set_rect(const zetra::rect& box) {
  setGeometry(to_qrect(box));
}

void qt_rectangle::set_fill(rgb colour) {
  fill_ = colour;
  update();
}

void qt_rectangle::set_outline(int width, rgb colour) {
  outline_width_ = std::max(width, 0);
  outline_ = colour;
  update();
}

void qt_rectangle::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect box = rect();
  // At most half the box, so that the inner rectangle cannot turn inside out: a 10 x 4 box with an
  // outline of 3 gets w = 2, which leaves an inner height of 0 and shows the outline alone.
  const int w = std::min({outline_width_, box.width() / 2, box.height() / 2});
  if (w > 0) p.fillRect(box, to_qcolor(outline_));
  p.fillRect(box.adjusted(w, w, -w, -w), to_qcolor(fill_));
}

qt_line::qt_line(QWidget& display, std::string_view name, std::string_view role)
    : qt_control_of(display, name, role) {
  qt_pass_touches(*this, true);
}

void qt_line::set_points(point from, point to) {
  from_ = from;
  to_ = to;
  place();
}

void qt_line::set_colour(rgb colour) {
  colour_ = colour;
  update();
}

void qt_line::set_thickness(int pixels) {
  thickness_ = std::max(pixels, 0);
  place();
}

void qt_line::place() {
  // The thickness is centred on the line; the box is one thickness larger on every side.
  const int t = std::max(thickness_, 1);
  // From (10,20) to (110,20) with thickness 3 the box starts at (7,17) and measures 106 x 6. The
  // minimum of 1 for t keeps the box from being empty at thickness 0.
  const int left = std::min(from_.x, to_.x) - t;
  const int top = std::min(from_.y, to_.y) - t;
  setGeometry(left, top, std::abs(to_.x - from_.x) + 2 * t, std::abs(to_.y - from_.y) + 2 * t);
  // Needed even when the box stays the same, as when a line changes from one diagonal of it to the
  // other: setGeometry alone would not repaint then.
  update();
}

void qt_line::paintEvent(QPaintEvent*) {
  if (thickness_ == 0) return;
  QPainter p(this);
  const QPoint a = QPoint(from_.x, from_.y) - pos();
  const QPoint b = QPoint(to_.x, to_.y) - pos();
  const QColor colour = to_qcolor(colour_);
  if (a.y() == b.y() || a.x() == b.x()) {
    // Axis-parallel lines, like fraction bars, are filled boxes: sharp at any thickness.
    const int t = thickness_;
    // For a horizontal line at local y = 3 with thickness 3, the bar starts at 3 - 1 = 2 and
    // covers rows 2 to 4.
    const QRect bar =
        a.y() == b.y() ? QRect(std::min(a.x(), b.x()), a.y() - t / 2, std::abs(b.x() - a.x()), t)
                       : QRect(a.x() - t / 2, std::min(a.y(), b.y()), t, std::abs(b.y() - a.y()));
    p.fillRect(bar, colour);
    return;
  }
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(colour, thickness_, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(a, b);
}

qt_triangle::qt_triangle(QWidget& display, std::string_view name, std::string_view role)
    : qt_control_of(display, name, role) {}

void qt_triangle::set_enabled(bool enabled) {
  setEnabled(enabled);
  qt_pass_touches(*this, !enabled);
  // Forgets a touch in progress, so that its release cannot click once the triangle is enabled
  // again.
  if (!enabled) press_.cancel();
}

void qt_triangle::set_points(point a, point b, point c) {
  points_ = {a, b, c};
  const auto [min_x, max_x] = std::minmax({a.x, b.x, c.x});
  const auto [min_y, max_y] = std::minmax({a.y, b.y, c.y});
  // Both extreme pixels belong to the box, hence the + 1: corners from x = 10 to x = 20 need a
  // width of 11.
  setGeometry(min_x, min_y, max_x - min_x + 1, max_y - min_y + 1);
  update();
}

void qt_triangle::set_fill(rgb colour) {
  fill_ = colour;
  update();
}

void qt_triangle::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QPolygon shape;
  for (const point& corner : points_) shape << QPoint(corner.x, corner.y) - pos();
  p.setPen(Qt::NoPen);
  p.setBrush(to_qcolor(fill_));
  p.drawPolygon(shape);
}

void qt_triangle::mousePressEvent(QMouseEvent* event) {
  // An ignored press, such as one of another button, goes on to the parent widget.
  if (!press_.begin(*event)) event->ignore();
}

void qt_triangle::mouseReleaseEvent(QMouseEvent* event) {
  bool inside = false;
  if (press_.end(*event, *this, inside) && inside) fire(click_);
}

}  // namespace zetra
