// The drop-down list: a QComboBox that paints its closed field and its open list in the
// screen's typeface, colour and alignment, with the screen's row height and number of rows.
// It raises the open and close notifications whenever its popup shows or hides, however that
// happens, and the change notification when the user picks an item other than the selected one.
#pragma once

#include <QComboBox>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/controls.hpp"
#include "host/qt/qt_control.hpp"

namespace zetra {

class qt_list final : public qt_control_of<QComboBox, drop_down> {
 public:
  qt_list(QWidget& display, std::string_view name, std::string_view role);

  void set_rect(const zetra::rect& box) override;
  void set_enabled(bool enabled) override;
  void set_items(const std::vector<list_item>& items) override;
  void select(int index) override;
  int selected_index() const override { return selected_; }
  std::string selected_data() const override;
  void set_font(const zetra::font& f) override;
  void set_text_colour(rgb colour) override;
  void set_alignment(align a) override;
  void set_colours(const list_colours& colours) override;
  void set_row_height(int pixels) override;
  void set_visible_rows(int rows) override;
  void open() override;
  void close() override;
  bool is_open() const override { return open_; }
  void on_open(handler h) override { open_handler_ = std::move(h); }
  void on_close(handler h) override { close_handler_ = std::move(h); }
  void on_change(handler h) override { change_ = std::move(h); }

  int row_height() const { return row_height_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void drop_handlers() override;

 private:
  void user_picked(int index);
  void popup_shown(bool shown);
  void apply_item_looks();
  /// The style sheet of a list with colours of its own.
  void apply_style_sheet();
  /// Whether a triangle of the screen lies on the list, as its open or closed marker.
  bool marked_by_triangle() const;

  std::vector<list_item> items_;
  int selected_ = -1;
  QWidget* popup_ = nullptr;
  bool open_ = false;
  rgb colour_ = 0x000000;
  align alignment_ = align::left;
  std::optional<list_colours> colours_;
  int row_height_ = 0;
  handler open_handler_;
  handler close_handler_;
  handler change_;
};

}  // namespace zetra
