/*
 * Turns mouse and key input into the button's notifications and paints its current look. Mouse and
 * keyboard share one path: touch_begin, then touch_end, which raises the click only for a release
 * inside. Program code run by a notification may remove the button, so the result of fire is
 * checked before the button is used again.
 */
#include "host/qt/qt_button.hpp"

#include "host/qt/qt_accessible.hpp"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

namespace zetra {

qt_button::qt_button(QWidget& display, std::string_view name, std::string_view role)
    : qt_control_of(display, name, role) {
  // No focus until the button takes a tap (a background button never does); then Tab reaches
  // it, a click does not take the focus from a cell.
  setFocusPolicy(Qt::NoFocus);
  qt_accessible_button_made(*this);
}

// The accessibility factory finds buttons by address, so the entry must go before that address can
// belong to another object.
qt_button::~qt_button() {
  qt_accessible_button_gone(*this);
}

void qt_button::takes_taps() {
  // The policy is only ever widened here: setting an empty handler later does not take the button
  // out of the Tab chain.
  if (click_ || touch_begin_) setFocusPolicy(Qt::TabFocus);
}

void qt_button::set_enabled(bool enabled) {
  setEnabled(enabled);
  qt_pass_touches(*this, !enabled);
  if (!enabled) press_.cancel();
  update();
}

void qt_button::set_rect(const zetra::rect& box) {
  setGeometry(to_qrect(box));
}

void qt_button::set_label(std::string_view label) {
  label_ = to_qstring(label);
  update();
}

void qt_button::set_looks(const button_look& normal, const button_look& pressed) {
  normal_ = normal;
  pressed_look_ = pressed;
  update();
}

void qt_button::set_label_style(const label_style& style) {
  style_ = style;
  update();
}

void qt_button::reset_pressed() {
  pressed_ = false;
  update();
}

void qt_button::take_focus() {
  setFocus(Qt::OtherFocusReason);
}

void qt_button::tap() {
  // The accessibility press action calls tap directly, without the checks Qt makes for real input,
  // so they are made here.
  if (!isEnabled() || !isVisible() || retired()) return;
  if (touch_begin()) touch_end(true);
}

bool qt_button::touch_begin() {
  pressed_ = true;
  update();
  return fire(touch_begin_);
}

void qt_button::touch_end(bool inside) {
  // False means the click handler removed the button, so touch_end_ must not be touched any more.
  if (inside && !fire(click_)) return;
  fire(touch_end_);
}

void qt_button::pointer_left() {
  // A drag outside and a later leave event can both arrive here; the flag lets one press raise the
  // notification once.
  if (!pressed_) return;
  pressed_ = false;
  update();
  fire(pointer_left_);
}

void qt_button::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const button_look& look = pressed_ ? pressed_look_ : normal_;
  const QRect box = rect();
  p.fillRect(box, to_qcolor(look.face, look.face_opacity_percent));

  // The outline lies inside the box; it never takes more than half of either side.
  const int w = std::min({look.outline_width, box.width() / 2, box.height() / 2});
  if (w > 0) {
    const QColor outline = to_qcolor(look.outline);
    p.fillRect(QRect(0, 0, box.width(), w), outline);
    p.fillRect(QRect(0, box.height() - w, box.width(), w), outline);
    // The side strips stop short of the top and bottom ones, so no corner is painted twice: a 100
    // by 40 box with outline 3 gets two strips of 100 by 3 and two of 3 by 34.
    p.fillRect(QRect(0, w, w, box.height() - 2 * w), outline);
    p.fillRect(QRect(box.width() - w, w, w, box.height() - 2 * w), outline);
  }

  // The keyboard focus, once the keyboard moved it: a dotted frame inside the outline.
  if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
    const int inset = std::max(w, 1) + 2;
    QPen pen(to_qcolor(style_.enabled_colour));
    pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle, hence the
    // extra 1 on those sides.
    p.drawRect(box.adjusted(inset, inset, -inset - 1, -inset - 1));
  }

  if (label_.isEmpty()) return;
  p.setFont(to_qfont(style_.font));
  p.setPen(to_qcolor(isEnabled() ? style_.enabled_colour : style_.disabled_colour));
  const int margin = std::max(w, 0) + 2;
  p.drawText(box.adjusted(margin, 0, -margin, 0), static_cast<int>(to_qalign(style_.alignment)),
             label_);
}

void qt_button::mousePressEvent(QMouseEvent* event) {
  if (!isEnabled() || !press_.begin(*event)) {
    // An ignored mouse event goes on to the parent widget.
    event->ignore();
    return;
  }
  touch_begin();
}

void qt_button::mouseReleaseEvent(QMouseEvent* event) {
  bool inside = false;
  if (!press_.end(*event, *this, inside)) {
    event->ignore();
    return;
  }
  touch_end(inside);
}

void qt_button::mouseMoveEvent(QMouseEvent* event) {
  // While the button is held the pointer is grabbed, so leaving shows as a move outside.
  if (press_.down() && !rect().contains(event->position().toPoint())) pointer_left();
}

void qt_button::leaveEvent(QEvent*) {
  pointer_left();
}

void qt_button::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A held key repeats its press event; only the first one taps, and the repeats are
      // swallowed.
      if (!event->isAutoRepeat()) tap();
      break;
    default:
      event->ignore();
  }
}

void qt_button::drop_handlers() {
  click_ = nullptr;
  touch_begin_ = nullptr;
  touch_end_ = nullptr;
  pointer_left_ = nullptr;
}

}  // namespace zetra
