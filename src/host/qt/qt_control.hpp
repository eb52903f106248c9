// What every control of the Qt host shares. Each control is one object: the Qt widget that shows
// it and the port control the screens hold. Removing a control retires it: the widget is hidden,
// its handlers are dropped and Qt deletes it once the event loop is back, so that a handler may
// remove the very control that is running it. A retired control raises nothing more.
#pragma once

#include <QWidget>
#include <string>
#include <string_view>

#include "host/controls.hpp"
#include "host/qt/qt_convert.hpp"

namespace zetra {

/// The widget's property that holds the control's role; its object name is the control's name.
inline constexpr char qt_role_property[] = "zetra_role";

class qt_control {
 public:
  qt_control(std::string_view name, std::string_view role) : name_(name), role_(role) {}
  virtual ~qt_control() = default;
  qt_control(const qt_control&) = delete;
  qt_control& operator=(const qt_control&) = delete;

  virtual QWidget& widget() = 0;
  virtual control& port() = 0;

  /// Hides the widget, drops its handlers and schedules its deletion.
  void retire() {
    if (retired_) return;
    retired_ = true;
    drop_handlers();
    QWidget& w = widget();
    w.hide();
    w.setObjectName(QString());
    w.deleteLater();
  }
  bool retired() const { return retired_; }

 protected:
  /// Releases every handler the screen set (they may hold references to the screen).
  virtual void drop_handlers() = 0;

  /// Runs a copy of `h` unless the control is retired, and tells whether the control is still
  /// live afterwards: the handler may remove it.
  bool fire(const handler& h) const {
    if (retired_) return false;
    const handler copy = h;
    if (copy) copy();
    return !retired_;
  }

  std::string name_;
  std::string role_;

 private:
  bool retired_ = false;
};

/// Joins a Qt widget class and a port control class into one control.
template <class Widget, class Port>
class qt_control_of : public Widget, public Port, public qt_control {
 public:
  qt_control_of(QWidget& display, std::string_view name, std::string_view role)
      : Widget(&display), qt_control(name, role) {
    this->setObjectName(to_qstring(name));
    this->setProperty(qt_role_property, to_qstring(role));
  }

  const std::string& name() const override { return name_; }
  const std::string& role() const override { return role_; }
  void set_visible(bool visible) override {
    if (!retired()) Widget::setVisible(visible);
  }
  void set_accessible_name(std::string_view name) override {
    Widget::setAccessibleName(to_qstring(name));
  }
  QWidget& widget() override { return *this; }
  control& port() override { return *this; }
};

}  // namespace zetra
