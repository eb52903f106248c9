#include "host/qt/qt_accessible.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <unordered_map>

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

// The live buttons, by their QObject: the factory is asked about every object, also ones of Qt
// WebEngine's being made or destroyed, where a dynamic_cast would read a half-made object.
std::unordered_map<const QObject*, qt_button*>& live_buttons() {
  static std::unordered_map<const QObject*, qt_button*> buttons;
  return buttons;
}

QAccessibleInterface* host_widgets(const QString&, QObject* object) {
  const auto found = live_buttons().find(object);
  return found == live_buttons().end() ? nullptr : new button_accessible(found->second);
}

}  // namespace

void qt_accessible_button_made(qt_button& button) {
  live_buttons()[&button] = &button;
}

void qt_accessible_button_gone(qt_button& button) {
  live_buttons().erase(&button);
}

void qt_install_accessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(host_widgets);
    return true;
  }();
  static_cast<void>(installed);
}

}  // namespace zetra
