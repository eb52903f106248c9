// The terminal stays quiet in normal runs: Qt's and Chromium's start-up reports (the web
// engine's context dump, missing runtime folders, GPU notes) are for the developer. ZETRA_DEBUG
// set to anything but "" or "0" keeps every message, as does a QT_LOGGING_RULES of the user's.
#pragma once

namespace zetra {

/// Whether the debug switch ZETRA_DEBUG is on.
bool qt_debug_logging();

/// Before the QApplication: in a normal run, drops Qt's debug, info and warning messages (the
/// critical and fatal ones stay) and turns Chromium's log down to its fatal errors.
void qt_quiet_logging();

}  // namespace zetra
