// The desktop application's own command-line options: --help and --version, with Qt's own
// options (such as -platform) left to Qt and every other option reported.
#pragma once

#include <optional>

namespace zetra {

/// True when the command line asks only for text (--help, -h, --help-all, --version, -v): it is
/// answered without a display.
bool wants_text_only(int argc, char** argv);

/// Reads the options of the running Qt application. Prints the help or the version on standard
/// output, or an unknown option on standard error, and returns the exit status (0, or 2 for a
/// usage error) when the program should end there; nullopt when it should run.
std::optional<int> read_command_line();

}  // namespace zetra
