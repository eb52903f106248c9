#include "host/qt/qt_accessible.hpp"

#include <QAccessible>
#include <QAccessibleWidget>

#include "host/qt/qt_button.hpp"

namespace zetra {

namespace {

class button_accessible final : public QAccessibleWidget {
 public:
  explicit button_accessible(qt_button* button)
      : QAccessibleWidget(button, QAccessible::Button), button_(button) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      const QString name = button_->accessibleName();
      return name.isEmpty() ? button_->label().trimmed() : name;
    }
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction()) button_->tap();
  }

 private:
  qt_button* button_;
};

QAccessibleInterface* host_widgets(const QString&, QObject* object) {
  if (auto* button = dynamic_cast<qt_button*>(object)) return new button_accessible(button);
  return nullptr;
}

}  // namespace

void qt_install_accessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(host_widgets);
    return true;
  }();
  static_cast<void>(installed);
}

}  // namespace zetra
