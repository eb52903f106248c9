// The single-line input field: a QLineEdit whose validator keeps, of what the user types,
// pastes or drops, only the allowed characters and no more than the room the maximum length
// leaves. Each user edit that changes the text raises the change notification; set_text does
// not, and is neither filtered nor counted as an edit.
#pragma once

#include <QLineEdit>
#include <QValidator>
#include <string>
#include <string_view>

#include "host/controls.hpp"
#include "host/qt/qt_control.hpp"

namespace zetra {

/// The filter of one field. The text before the edit tells which characters the edit brought
/// in, so that only those are filtered and counted against the maximum length.
class qt_field_filter final : public QValidator {
 public:
  explicit qt_field_filter(QObject* parent) : QValidator(parent) {}
  State validate(QString& input, int& pos) const override;

  QString allowed;       ///< empty: every character
  int max_length = 0;    ///< 0 or less: no limit
  QString before;        ///< the text before the edit
  bool passive = false;  ///< set_text is under way: nothing is filtered
};

class qt_field final : public qt_control_of<QLineEdit, text_field> {
 public:
  qt_field(QWidget& display, std::string_view name, std::string_view role);

  void set_rect(const zetra::rect& box) override;
  void set_text(std::string_view text) override;
  std::string text() const override;
  void set_allowed_characters(std::string_view characters) override;
  void set_max_length(int characters) override;
  void set_font(const zetra::font& f) override;
  void set_text_colour(rgb colour) override;
  void set_alignment(align a) override;
  void set_border(bool shown) override;
  void on_change(handler h) override { change_ = std::move(h); }
  /// Enter or Return in the field.
  void on_submit(handler h) override { submit_ = std::move(h); }

 protected:
  void drop_handlers() override {
    change_ = nullptr;
    submit_ = nullptr;
  }

 private:
  void user_edited();
  void apply_palette();

  qt_field_filter* filter_;
  QString last_;  ///< the text the screen last saw
  rgb colour_ = 0x000000;
  bool border_ = true;
  handler change_;
  handler submit_;
};

}  // namespace zetra
