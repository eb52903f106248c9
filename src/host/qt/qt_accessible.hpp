// What a screen reader sees of the host's own widgets: a push button is a push button (not a
// filler) named by its accessible name or else by its label, with a press action.
#pragma once

namespace zetra {

/// Installs the accessibility factory for the host's buttons; once per process is enough.
void qt_install_accessibility();

}  // namespace zetra
