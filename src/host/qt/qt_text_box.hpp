// The read-only text: a QLabel with plain or rich text, single- or multi-line, selectable or
// not. A single line stands centred in the height of its box, several lines start at its top.
// It takes taps unless it is input-transparent or disabled; then a touch reaches the control
// beneath it.
#pragma once

#include <QLabel>
#include <string_view>

#include "host/controls.hpp"
#include "host/qt/qt_control.hpp"
#include "host/qt/qt_press.hpp"

namespace zetra {

class qt_text_box final : public qt_control_of<QLabel, text_box> {
 public:
  qt_text_box(QWidget& display, std::string_view name, std::string_view role);

  void set_enabled(bool enabled) override;
  void on_click(handler h) override { click_ = std::move(h); }
  void set_rect(const zetra::rect& box) override;
  void set_text(std::string_view text, text_format format) override;
  void set_font(const zetra::font& f) override;
  void set_text_colour(rgb colour) override;
  void set_alignment(align a) override;
  void set_multiline(bool multiline) override;
  void set_vertically_centred(bool centred) override;
  void set_selectable(bool selectable) override;
  void set_input_transparent(bool transparent) override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void drop_handlers() override { click_ = nullptr; }

 private:
  void update_touches();
  void update_alignment();

  align alignment_ = align::left;
  bool multiline_ = false;
  bool vertically_centred_ = false;
  bool enabled_ = true;
  bool transparent_ = false;
  qt_press press_;
  handler click_;
};

}  // namespace zetra
