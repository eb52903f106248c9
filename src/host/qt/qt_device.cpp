#include "host/qt/qt_device.hpp"

#include <QDesktopServices>
#include <QLocale>
#include <QSysInfo>
#include <QUrl>

#include "host/qt/qt_convert.hpp"
#include "i18n/languages.hpp"

namespace zetra {

std::string qt_os_description() {
  return to_std_string(QSysInfo::prettyProductName());
}

std::string qt_language_code() {
  // Where the locale variables are set (Unix), as GNU programs and zetra-solve read them:
  // LANGUAGE's first language the catalogue knows, else LC_ALL, LC_MESSAGES, LANG. Qt's own
  // system locale follows LC_NUMERIC there, which is not the language of the messages.
  const QByteArray language = qgetenv("LANGUAGE");
  const QByteArray lc_all = qgetenv("LC_ALL");
  const QByteArray lc_messages = qgetenv("LC_MESSAGES");
  const QByteArray lang = qgetenv("LANG");
  const auto c_string = [](const QByteArray& value) {
    return value.isNull() ? nullptr : value.constData();
  };
  const std::string_view code = environment_device_code(c_string(language), c_string(lc_all),
                                                        c_string(lc_messages), c_string(lang));
  if (!code.empty()) return std::string(code);
  // Elsewhere the platform's language: "de_DE" -> "de", the language part alone.
  return to_std_string(QLocale::system().name().section(QLatin1Char('_'), 0, 0));
}

void qt_open_address(std::string_view address) {
  const QUrl url(to_qstring(address), QUrl::StrictMode);
  if (!url.isValid() || url.isRelative()) return;
  QDesktopServices::openUrl(url);
}

}  // namespace zetra
