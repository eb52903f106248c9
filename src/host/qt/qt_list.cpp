#include "host/qt/qt_list.hpp"

#include <QAbstractItemView>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include "host/qt/qt_shapes.hpp"

namespace zetra {

namespace {

const QString plain_list = QStringLiteral("QComboBox { combobox-popup: 0; }");

QString css_colour(rgb colour) {
  return to_qcolor(colour).name(QColor::HexRgb);
}

/// Rows of the open list in the list's own height.
class row_delegate final : public QStyledItemDelegate {
 public:
  row_delegate(QObject* parent, const int& row_height)
      : QStyledItemDelegate(parent), row_height_(row_height) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (row_height_ > 0) size.setHeight(row_height_);
    return size;
  }

 private:
  const int& row_height_;
};

}  // namespace

qt_list::qt_list(QWidget& display, std::string_view name, std::string_view role)
    : qt_control_of(display, name, role) {
  setFocusPolicy(Qt::StrongFocus);
  // A plain list below the field, so that the row count and the row height hold in every style.
  setStyleSheet(plain_list);
  setItemDelegate(new row_delegate(this, row_height_));
  // The popup's window shows and hides however the list opens or closes (program, click,
  // Escape, a click elsewhere), so its show and hide events are the notifications.
  popup_ = view()->window();
  popup_->installEventFilter(this);
  QObject::connect(this, &QComboBox::activated, this, [this](int index) { user_picked(index); });
}

void qt_list::set_rect(const zetra::rect& box) {
  setGeometry(to_qrect(box));
}

void qt_list::set_enabled(bool enabled) {
  setEnabled(enabled);
}

void qt_list::set_items(const std::vector<list_item>& items) {
  items_ = items;
  if (selected_ >= static_cast<int>(items_.size())) selected_ = -1;
  clear();
  for (const list_item& item : items_) addItem(to_qstring(item.label), to_qstring(item.data));
  apply_item_looks();
  setCurrentIndex(selected_);
}

void qt_list::select(int index) {
  selected_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1;
  setCurrentIndex(selected_);
}

std::string qt_list::selected_data() const {
  return selected_ < 0 ? std::string() : items_[static_cast<std::size_t>(selected_)].data;
}

void qt_list::set_font(const zetra::font& f) {
  const QFont q = to_qfont(f);
  setFont(q);
  view()->setFont(q);
}

void qt_list::set_text_colour(rgb colour) {
  colour_ = colour;
  QPalette p = view()->palette();
  p.setColor(QPalette::Text, to_qcolor(colour));
  view()->setPalette(p);
  apply_item_looks();
  apply_style_sheet();
  update();
}

void qt_list::set_alignment(align a) {
  alignment_ = a;
  apply_item_looks();
  update();
}

void qt_list::set_colours(const list_colours& colours) {
  colours_ = colours;
  apply_style_sheet();
  update();
}

void qt_list::apply_style_sheet() {
  if (!colours_) return;
  // The open list's face, frame and highlighted row (flat, not the style's gradient); a style
  // sheet on the rows sets their height too, or they shrink to the text's.
  const list_colours& c = *colours_;
  setStyleSheet(plain_list +
                QStringLiteral(" QComboBox QAbstractItemView { background: %1; border: 1px solid "
                               "%2; outline: 0; } QComboBox QAbstractItemView::item { "
                               "min-height: %5px; color: %6; } QComboBox "
                               "QAbstractItemView::item:selected { background: %3; color: %4; }")
                    .arg(css_colour(c.face), css_colour(c.frame), css_colour(c.highlight),
                         css_colour(c.highlight_text), QString::number(row_height_),
                         css_colour(colour_)));
}

void qt_list::set_row_height(int pixels) {
  row_height_ = pixels;
  apply_style_sheet();
}

void qt_list::set_visible_rows(int rows) {
  setMaxVisibleItems(std::max(rows, 1));
}

void qt_list::open() {
  if (!retired() && !open_) showPopup();
}

void qt_list::close() {
  if (!retired() && open_) hidePopup();
}

void qt_list::apply_item_looks() {
  for (int i = 0; i < count(); ++i) {
    setItemData(i, QVariant::fromValue(to_qalign(alignment_)), Qt::TextAlignmentRole);
    setItemData(i, to_qcolor(colour_), Qt::ForegroundRole);
  }
}

void qt_list::user_picked(int index) {
  if (index == selected_ || index < 0 || index >= static_cast<int>(items_.size())) return;
  selected_ = index;
  fire(change_);
}

void qt_list::popup_shown(bool shown) {
  if (shown == open_) return;
  open_ = shown;
  fire(shown ? open_handler_ : close_handler_);
}

bool qt_list::eventFilter(QObject* watched, QEvent* event) {
  if (watched == popup_) {
    if (event->type() == QEvent::Show) popup_shown(true);
    if (event->type() == QEvent::Hide) popup_shown(false);
  }
  return QComboBox::eventFilter(watched, event);
}

bool qt_list::marked_by_triangle() const {
  const QWidget* display = parentWidget();
  if (display == nullptr) return false;
  for (const QObject* sibling : display->children()) {
    const auto* marker = dynamic_cast<const qt_triangle*>(sibling);
    if (marker != nullptr && !marker->retired() && geometry().intersects(marker->geometry())) {
      return true;
    }
  }
  return false;
}

void qt_list::paintEvent(QPaintEvent*) {
  // The platform's field and arrow, with the current item in the list's own colour and
  // alignment. A list that the screen marks with triangles of its own shows no second arrow.
  QStylePainter p(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  option.currentText.clear();
  const bool marked = marked_by_triangle();
  if (marked) option.subControls &= ~QStyle::SC_ComboBoxArrow;
  QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  if (colours_) {
    // The screen's face and a one-pixel frame; the text starts as far in as the style's would.
    p.fillRect(rect(), to_qcolor(colours_->face));
    p.setPen(to_qcolor(colours_->frame));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    field = rect().adjusted(field.left(), 1, -1, -1);
    if (!marked) {
      QStyleOption arrow;
      arrow.initFrom(this);
      const int side = std::min(height() / 2, 16);
      arrow.rect = QRect(width() - side - 4, (height() - side) / 2, side, side);
      arrow.palette.setColor(QPalette::ButtonText, to_qcolor(colours_->frame));
      arrow.palette.setColor(QPalette::WindowText, to_qcolor(colours_->frame));
      style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &p, this);
      field.setRight(arrow.rect.left() - 2);
    }
  } else {
    // A field too narrow for its text beside the platform's arrow (a small window) shows the
    // text and no arrow: the sign is what the user must see.
    const int text_width = QFontMetrics(font()).horizontalAdvance(currentText());
    if (!marked && field.width() < text_width) {
      option.subControls &= ~QStyle::SC_ComboBoxArrow;
      field = rect().adjusted(2, 0, -2, 0);
    }
    p.drawComplexControl(QStyle::CC_ComboBox, option);
  }
  p.setPen(to_qcolor(colour_));
  p.setFont(font());
  p.drawText(field, static_cast<int>(to_qalign(alignment_)), currentText());
}

void qt_list::drop_handlers() {
  open_handler_ = nullptr;
  close_handler_ = nullptr;
  change_ = nullptr;
  if (open_) hidePopup();
}

}  // namespace zetra
