#include "host/qt/qt_logging.hpp"

#include <QByteArray>
#include <QtGlobal>

#include "host/qt/qt_chromium_flags.hpp"

namespace zetra {

namespace {

QtMessageHandler qt_default_handler = nullptr;

void serious_only(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) qt_default_handler(type, context, message);
}

}  // namespace

bool qt_debug_logging() {
  const QByteArray on = qgetenv("ZETRA_DEBUG");
  return !on.isEmpty() && on != "0";
}

void qt_quiet_logging() {
  if (qt_debug_logging() || qEnvironmentVariableIsSet("QT_LOGGING_RULES")) return;
  qt_default_handler = qInstallMessageHandler(serious_only);
  // Chromium logs on its own channel; a --log-level the user gave stands.
  qt_add_chromium_flag("--log-level", "--log-level=3");
}

}  // namespace zetra
