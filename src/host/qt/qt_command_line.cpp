/*
 * Scans the raw arguments for a text-only request without needing an application object, then
 * parses the running application's arguments in full, where an empty result means carry on.
 */
#include "host/qt/qt_command_line.hpp"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <string_view>

namespace zetra {

bool wants_text_only(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // What follows "--" is positional, so "-- --help" is no request for help.
    if (arg == "--") break;
    if (arg == "-h" || arg == "--help" || arg == "--help-all" || arg == "-v" ||
        arg == "--version") {
      return true;
    }
  }
  return false;
}

std::optional<int> read_command_line() {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Solves quadratic equations exactly and shows the worked solution step by "
                     "step.\nOn the command line: zetra-solve (see zetra-solve --help)."));
  parser.addHelpOption();
  parser.addVersionOption();
  const QString program = QCoreApplication::applicationName();
  // parse() only reports failure, where process() would exit by itself. An error wins over help:
  // "--help --bogus" returns 2.
  if (!parser.parse(QCoreApplication::arguments())) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(program), qPrintable(parser.errorText()));
    return 2;
  }
  // The help option also defines "help-all". Tested before the version, so "-v -h" prints the
  // help.
  if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
    std::fputs(qPrintable(parser.helpText()), stdout);
    return 0;
  }
  if (parser.isSet(QStringLiteral("version"))) {
    std::printf("%s %s\n", qPrintable(program), qPrintable(QCoreApplication::applicationVersion()));
    return 0;
  }
  // No operands are taken; just the first is named.
  if (!parser.positionalArguments().isEmpty()) {
    std::fprintf(stderr, "%s: unexpected argument '%s'\n", qPrintable(program),
                 qPrintable(parser.positionalArguments().constFirst()));
    return 2;
  }
  return std::nullopt;
}

}  // namespace zetra
