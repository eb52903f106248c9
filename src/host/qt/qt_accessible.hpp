// What a screen reader sees of the host's own widgets: a push button is a push button (not a
// filler) named by its accessible name or else by its label, with a press action.
#pragma once

namespace zetra {

class qt_button;

/// The host's buttons announce themselves while they live, so that the factory knows them.
void qt_accessible_button_made(qt_button& button);
void qt_accessible_button_gone(qt_button& button);

/// Installs the accessibility factory for the host's buttons; once per process is enough.
void qt_install_accessibility();

}  // namespace zetra
