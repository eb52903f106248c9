// zetra: the desktop application. The Qt host makes the window and runs the event loop; the
// application object lives on it from start to the window's close.
#include <optional>

#include "app/document_class.hpp"
#include "host/qt/qt_application.hpp"

int main(int argc, char** argv) {
  zetra::qt_application desktop(argc, argv);
  if (const std::optional<int> status = desktop.finished()) return *status;
  zetra::document_class document(desktop.host());
  document.start();
  return desktop.run();
}
