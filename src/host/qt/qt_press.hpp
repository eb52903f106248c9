// The press logic the Qt host's pressable controls share: a press on the widget starts a touch,
// a release after it ends the touch, and a release inside the widget is a click. Touches reach
// the widgets as the mouse events Qt makes of them.
#pragma once

#include <QMouseEvent>
#include <QWidget>

namespace zetra {

class qt_press {
 public:
  /// A press of the primary button (or a touch) on the widget: true when a touch begins.
  bool begin(QMouseEvent& event) {
    if (event.button() != Qt::LeftButton) return false;
    event.accept();
    down_ = true;
    return true;
  }
  /// The release that ends the touch: false when no touch began here; `inside` tells whether it
  /// counts as a click.
  bool end(QMouseEvent& event, const QWidget& widget, bool& inside) {
    if (event.button() != Qt::LeftButton || !down_) return false;
    event.accept();
    down_ = false;
    inside = widget.rect().contains(event.position().toPoint());
    return true;
  }
  bool down() const { return down_; }
  void cancel() { down_ = false; }

 private:
  bool down_ = false;
};

/// A disabled pressable control, like an input-transparent one, lets touches through to the
/// control beneath it, as it would on a touch display.
inline void qt_pass_touches(QWidget& widget, bool pass) {
  widget.setAttribute(Qt::WA_TransparentForMouseEvents, pass);
}

}  // namespace zetra
