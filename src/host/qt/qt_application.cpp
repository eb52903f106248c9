#include "host/qt/qt_application.hpp"

#include <QApplication>

#include "host/qt/qt_host.hpp"

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer: Qt WebEngine's Chromium frees some objects through a base class of
// another size, and Qt and fontconfig keep allocations until exit; neither is this program's.
extern "C" const char* __asan_default_options() {
  return "new_delete_type_mismatch=0:detect_leaks=0";
}
#endif

namespace zetra {

namespace {

struct prepared {
  prepared() { qt_host::prepare_application(); }
};

struct named {
  // Before the host: its storage folder follows the application's name.
  named() {
    QApplication::setApplicationName(QStringLiteral("zetra"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zetra"));
  }
};

}  // namespace

struct qt_application::parts {
  parts(int& argc, char** argv) : app(argc, argv) {}
  prepared before_app;
  QApplication app;
  named names;
  qt_host display;
};

qt_application::qt_application(int& argc, char** argv)
    : parts_(std::make_unique<parts>(argc, argv)) {
  parts_->display.window().show();
}

qt_application::~qt_application() = default;

zetra::host& qt_application::host() {
  return parts_->display;
}

qt_host& qt_application::qt() {
  return parts_->display;
}

int qt_application::run() {
  return QApplication::exec();
}

}  // namespace zetra
