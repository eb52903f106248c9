// The switches the application gives Chromium through QTWEBENGINE_CHROMIUM_FLAGS, which Qt
// WebEngine reads when it starts. A switch the user set there stands.
#pragma once

#include <string_view>

namespace zetra {

/// Before the first Qt WebEngine object: adds `flag` to Chromium's switches unless they already
/// name the switch `name` (the flag's own name, before any "=").
void qt_add_chromium_flag(std::string_view name, std::string_view flag);

/// Before the first Qt WebEngine object: the switches the result view is shown best with.
void qt_chromium_flags_for_views();

}  // namespace zetra
