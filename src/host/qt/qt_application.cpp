#include "host/qt/qt_application.hpp"

#include <QApplication>
#include <QCoreApplication>
#include <optional>

#include "host/qt/qt_command_line.hpp"
#include "host/qt/qt_host.hpp"
#include "zetra_version.hpp"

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

void name_application() {
  QCoreApplication::setApplicationName(QStringLiteral("zetra"));
  QCoreApplication::setApplicationVersion(
      QString::fromUtf8(zetra_version.data(), static_cast<qsizetype>(zetra_version.size())));
}

struct named {
  // Before the host: its storage folder follows the application's name.
  named() {
    name_application();
    QApplication::setApplicationDisplayName(QStringLiteral("Zetra"));
    // Desktops match the window to its menu entry, and so to its icon and name, by this.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.zetra.Zetra"));
  }
};

}  // namespace

struct qt_application::parts {
  parts(int& argc, char** argv) : app(argc, argv) {}
  prepared before_app;
  QApplication app;
  named names;
  std::optional<qt_host> display;
};

qt_application::qt_application(int& argc, char** argv) {
  // Help and version need no display: a terminal without one answers them too.
  if (wants_text_only(argc, argv)) {
    const QCoreApplication text_only(argc, argv);
    name_application();
    finished_ = read_command_line();
    return;
  }
  parts_ = std::make_unique<parts>(argc, argv);
  finished_ = read_command_line();
  if (finished_) return;
  parts_->display.emplace();
  parts_->display->window().show();
}

qt_application::~qt_application() = default;

zetra::host& qt_application::host() {
  return *parts_->display;
}

qt_host& qt_application::qt() {
  return *parts_->display;
}

int qt_application::run() {
  return QApplication::exec();
}

}  // namespace zetra
