// The desktop application's process: the Qt application object, the host with its window, and
// the event loop. Its header holds no Qt type, so that the program's main stays free of Qt.
#pragma once

#include <memory>
#include <optional>

#include "host/host.hpp"

namespace zetra {

class qt_host;

class qt_application {
 public:
  /// Prepares Qt WebEngine, makes the Qt application from the command line (Qt's own options,
  /// such as -platform) and the host with its window, which is shown at 1136 x 640. --help and
  /// --version are answered, and unknown options reported, instead: see finished().
  qt_application(int& argc, char** argv);
  ~qt_application();
  qt_application(const qt_application&) = delete;
  qt_application& operator=(const qt_application&) = delete;

  /// The exit status when the command line was answered without a window (help, version, a
  /// usage error); then nothing else may be called. nullopt when the window is up.
  std::optional<int> finished() const { return finished_; }

  zetra::host& host();
  qt_host& qt();
  /// Runs the event loop until the window is closed; the process's exit status.
  int run();

 private:
  struct parts;
  std::unique_ptr<parts> parts_;
  std::optional<int> finished_;
};

}  // namespace zetra
