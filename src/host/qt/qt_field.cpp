#include "host/qt/qt_field.hpp"

#include <QApplication>
#include <QPalette>
#include <algorithm>

namespace zetra {

namespace {

// A character is one code point: a character outside the Basic Multilingual Plane is a pair.
qsizetype char_count(const QString& s) {
  return static_cast<qsizetype>(s.toUcs4().size());
}

QString first_chars(const QString& s, qsizetype count) {
  const QList<uint> points = s.toUcs4();
  if (points.size() <= count) return s;
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), count);
}

}  // namespace

QValidator::State qt_field_filter::validate(QString& input, int& pos) const {
  if (passive) return Acceptable;
  // The edit replaced what lies between the common start and the common end of the two texts.
  qsizetype head = 0;
  const qsizetype shorter = std::min(before.size(), input.size());
  while (head < shorter && before[head] == input[head]) ++head;
  qsizetype tail = 0;
  while (tail < shorter - head &&
         before[before.size() - 1 - tail] == input[input.size() - 1 - tail]) {
    ++tail;
  }
  // Never split a surrogate pair at the edges of the inserted run.
  if (head > 0 && input[head - 1].isHighSurrogate()) --head;
  if (tail > 0 && input[input.size() - tail].isLowSurrogate()) --tail;

  const QString inserted = input.mid(head, input.size() - head - tail);
  const QString kept_before = input.left(head);
  const QString kept_after = input.right(tail);
  qsizetype room = -1;
  if (max_length > 0) {
    const qsizetype used = char_count(kept_before) + char_count(kept_after);
    room = std::max<qsizetype>(max_length - used, 0);
  }
  QString admitted;
  qsizetype count = 0;
  for (const uint point : inserted.toUcs4()) {
    if (room >= 0 && count == room) break;
    // The allowed set is ASCII, so a character beyond it is never allowed.
    if (!allowed.isEmpty() && (point > 0x7f || !allowed.contains(QChar(point)))) continue;
    admitted += QString::fromUcs4(reinterpret_cast<const char32_t*>(&point), 1);
    ++count;
  }
  input = kept_before + admitted + kept_after;
  pos = static_cast<int>(kept_before.size() + admitted.size());
  return Acceptable;
}

qt_field::qt_field(QWidget& display, std::string_view name, std::string_view role)
    : qt_control_of(display, name, role), filter_(new qt_field_filter(this)) {
  // The filter enforces the maximum length, after dropping the characters it refuses.
  setMaxLength(32767);
  setValidator(filter_);
  setFocusPolicy(Qt::StrongFocus);
  // Every change, by the user or by set_text, is the start of the next edit. The widget's own
  // text, not the signal's: when the edit handler writes the cell back, Qt still sends the edit's
  // textChanged after set_text's, with the text from before the write.
  QObject::connect(this, &QLineEdit::textChanged, this,
                   [this] { filter_->before = QLineEdit::text(); });
  QObject::connect(this, &QLineEdit::textEdited, this, [this] { user_edited(); });
  QObject::connect(this, &QLineEdit::returnPressed, this, [this] { fire(submit_); });
  apply_palette();
}

void qt_field::user_edited() {
  const QString now = QLineEdit::text();
  if (now == last_) return;
  last_ = now;
  fire(change_);
}

void qt_field::set_rect(const zetra::rect& box) {
  setGeometry(to_qrect(box));
}

void qt_field::set_text(std::string_view text) {
  QString next = to_qstring(text);
  if (filter_->max_length > 0) next = first_chars(next, filter_->max_length);
  last_ = next;
  const QString now = QLineEdit::text();
  // The screen writes a cell back after each edit; an unchanged text keeps the caret and undo.
  if (next == now) return;
  // Keep the caret as far from the end as it was, so that a normalised edit does not jump it.
  const qsizetype from_end = now.size() - cursorPosition();
  filter_->passive = true;
  setText(next);
  filter_->passive = false;
  if (hasFocus()) {
    setCursorPosition(static_cast<int>(std::max<qsizetype>(next.size() - from_end, 0)));
  }
}

std::string qt_field::text() const {
  return to_std_string(QLineEdit::text());
}

void qt_field::set_allowed_characters(std::string_view characters) {
  filter_->allowed = to_qstring(characters);
}

void qt_field::set_max_length(int characters) {
  filter_->max_length = characters;
}

void qt_field::set_font(const zetra::font& f) {
  setFont(to_qfont(f));
}

void qt_field::set_text_colour(rgb colour) {
  colour_ = colour;
  apply_palette();
}

void qt_field::set_alignment(align a) {
  setAlignment(to_qalign(a));
}

void qt_field::set_border(bool shown) {
  border_ = shown;
  setFrame(shown);
  apply_palette();
}

void qt_field::apply_palette() {
  QPalette p = palette();
  p.setColor(QPalette::Text, to_qcolor(colour_));
  // Without a border the field is drawn on what lies beneath it (the cell frame).
  if (!border_)
    p.setColor(QPalette::Base, Qt::transparent);
  else
    p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
  setPalette(p);
}

}  // namespace zetra
