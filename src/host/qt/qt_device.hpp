// What the Qt host tells about the device and asks of the desktop: the operating-system
// description, the language code, and opening an address in the system browser.
#pragma once

#include <string>
#include <string_view>

namespace zetra {

/// QSysInfo's product name and version, e.g. "Debian GNU/Linux 12 (bookworm)".
std::string qt_os_description();
/// The two-letter language of the system locale ("de" for de_DE); "C" for the C locale.
std::string qt_language_code();
/// Asks the desktop to open a web address; anything that is not a valid address is ignored.
void qt_open_address(std::string_view address);

}  // namespace zetra
