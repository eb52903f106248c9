#include "host/qt/qt_device.hpp"

#include <QDesktopServices>
#include <QLocale>
#include <QSysInfo>
#include <QUrl>

#include "host/qt/qt_convert.hpp"

namespace zetra {

std::string qt_os_description() {
  return to_std_string(QSysInfo::prettyProductName());
}

std::string qt_language_code() {
  // "de_DE" -> "de"; the language part alone, as the language choice expects.
  return to_std_string(QLocale::system().name().section(QLatin1Char('_'), 0, 0));
}

void qt_open_address(std::string_view address) {
  const QUrl url(to_qstring(address), QUrl::StrictMode);
  if (!url.isValid() || url.isRelative()) return;
  QDesktopServices::openUrl(url);
}

}  // namespace zetra
