/*
 * A QLabel set up through small setters, two groups of which share a result. The vertical and
 * horizontal alignment depends on three stored settings and the passing of touches on two, so each
 * setter stores its own value and has the whole recomputed, which makes the order of the calls
 * irrelevant. Mouse events go to QLabel first, for selecting text, and then to press_, which
 * decides on the click.
 */
#include "host/qt/qt_text_box.hpp"

#include <QPalette>

namespace zetra {

qt_text_box::qt_text_box(QWidget& display, std::string_view name, std::string_view role)
    : qt_control_of(display, name, role) {
  setTextFormat(Qt::PlainText);
  setWordWrap(false);
  setTextInteractionFlags(Qt::NoTextInteraction);
  setOpenExternalLinks(false);
  setFocusPolicy(Qt::NoFocus);
  update_alignment();
}

void qt_text_box::set_enabled(bool enabled) {
  enabled_ = enabled;
  update_touches();
}

void qt_text_box::set_rect(const zetra::rect& box) {
  setGeometry(to_qrect(box));
}

void qt_text_box::set_text(std::string_view text, text_format format) {
  // The format is set before the text, so that new text is not first laid out in the old format.
  setTextFormat(format == text_format::html ? Qt::RichText : Qt::PlainText);
  setText(to_qstring(text));
}

void qt_text_box::set_font(const zetra::font& f) {
  setFont(to_qfont(f));
}

void qt_text_box::set_text_colour(rgb colour) {
  QPalette p = palette();
  p.setColor(QPalette::WindowText, to_qcolor(colour));
  p.setColor(QPalette::Text, to_qcolor(colour));
  setPalette(p);
}

void qt_text_box::set_alignment(align a) {
  alignment_ = a;
  update_alignment();
}

void qt_text_box::set_multiline(bool multiline) {
  multiline_ = multiline;
  setWordWrap(multiline);
  update_alignment();
}

void qt_text_box::set_vertically_centred(bool centred) {
  vertically_centred_ = centred;
  update_alignment();
}

void qt_text_box::update_alignment() {
  const Qt::Alignment horizontal = to_qalign(alignment_) & Qt::AlignHorizontal_Mask;
  // Only several lines that are not to be centred start at the top; a single line is centred
  // whatever vertically_centred_ says.
  const bool top = multiline_ && !vertically_centred_;
  setAlignment(horizontal | (top ? Qt::AlignTop : Qt::AlignVCenter));
}

void qt_text_box::set_selectable(bool selectable) {
  setTextInteractionFlags(selectable ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                     : Qt::NoTextInteraction);
}

void qt_text_box::set_input_transparent(bool transparent) {
  transparent_ = transparent;
  update_touches();
}

void qt_text_box::update_touches() {
  qt_pass_touches(*this, transparent_ || !enabled_);
  // A press begun before the change is dropped, so its release does not click.
  if (transparent_ || !enabled_) press_.cancel();
}

void qt_text_box::mousePressEvent(QMouseEvent* event) {
  QLabel::mousePressEvent(event);  // selection, when the text is selectable
  // Comes after QLabel's handler, which may ignore the event: begin() accepts it, so a left press
  // stays with this widget.
  press_.begin(*event);
}

void qt_text_box::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  bool inside = false;
  if (press_.end(*event, *this, inside) && inside) fire(click_);
}

}  // namespace zetra
