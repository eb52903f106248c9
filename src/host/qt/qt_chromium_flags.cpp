#include "host/qt/qt_chromium_flags.hpp"

#include <QByteArray>
#include <QtGlobal>

namespace zetra {

namespace {

constexpr char flags_variable[] = "QTWEBENGINE_CHROMIUM_FLAGS";

}  // namespace

void qt_add_chromium_flag(std::string_view name, std::string_view flag) {
  QByteArray flags = qgetenv(flags_variable);
  if (flags.contains(QByteArray::fromRawData(name.data(), static_cast<qsizetype>(name.size())))) {
    return;
  }
  if (!flags.isEmpty()) flags += ' ';
  flags.append(flag.data(), static_cast<qsizetype>(flag.size()));
  qputenv(flags_variable, flags);
}

void qt_chromium_flags_for_views() {
  // Chromium makes a page's frames on the ticks of a 60 Hz clock of its own, so a new page
  // waits for the next tick to be laid out and again for one to be drawn, and under load a
  // late step waits a whole tick more. The result pages have no animation and no script that
  // asks for frames: a frame is made only when a page changes or scrolls, and without the limit
  // it is made as soon as the one before is done. The Qt Quick widget the page is drawn into
  // still takes at most one frame per frame of its own window.
  qt_add_chromium_flag("--disable-frame-rate-limit", "--disable-frame-rate-limit");
}

}  // namespace zetra
