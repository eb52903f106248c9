// The push button: a widget that paints its face, outline and label in the looks the screen
// sets, shows the pressed look from a touch until the pointer leaves it or the program resets
// it, and raises touch begin, click and touch end.
#pragma once

#include <QWidget>
#include <functional>
#include <string_view>

#include "host/controls.hpp"
#include "host/qt/qt_control.hpp"
#include "host/qt/qt_press.hpp"

namespace zetra {

class qt_button final : public qt_control_of<QWidget, push_button> {
 public:
  qt_button(QWidget& display, std::string_view name, std::string_view role);
  ~qt_button() override;

  void set_enabled(bool enabled) override;
  void on_click(handler h) override {
    click_ = std::move(h);
    takes_taps();
  }
  void set_rect(const zetra::rect& box) override;
  void set_label(std::string_view label) override;
  void set_looks(const button_look& normal, const button_look& pressed) override;
  void set_label_style(const label_style& style) override;
  void reset_pressed() override;
  void take_focus() override;
  void on_touch_begin(handler h) override {
    touch_begin_ = std::move(h);
    takes_taps();
  }
  void on_touch_end(handler h) override { touch_end_ = std::move(h); }
  void on_pointer_left(handler h) override { pointer_left_ = std::move(h); }

  /// A whole tap as the user makes it (press and release inside), for the keyboard and tests.
  void tap();
  bool pressed() const { return pressed_; }
  const QString& label() const { return label_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void drop_handlers() override;

 private:
  /// The pressed look, the touch-begin notification; false when the button is gone after it.
  bool touch_begin();
  /// The click when `inside`, then the touch-end notification.
  void touch_end(bool inside);
  void pointer_left();
  /// A button with a click or touch-begin handler joins the Tab chain.
  void takes_taps();

  QString label_;
  button_look normal_;
  button_look pressed_look_;
  label_style style_;
  bool pressed_ = false;
  qt_press press_;
  handler click_;
  handler touch_begin_;
  handler touch_end_;
  handler pointer_left_;
};

}  // namespace zetra
