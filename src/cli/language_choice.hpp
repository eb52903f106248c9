// The language of a call: from the --language value or from the locale environment.
#pragma once

#include <string_view>

namespace zetra {

/// The language index a --language value selects: ASCII digits whose value is 0..17 are the
/// index itself ("007" is 7); any other text ("18", "de", "de_DE", "") is a device language code,
/// chosen by exact match as at start-up (language_from_device_code).
int language_from_option(std::string_view value);

/// The language part of a locale name: the text before the first "_", "." or "@"
/// ("de_DE.UTF-8" gives "de", "sr@latin" gives "sr", "C" stays "C").
std::string_view locale_language(std::string_view locale);

/// The default language of the tool: the language part of the first of LC_ALL, LC_MESSAGES and
/// LANG that is set and not empty, as a device language code; English when none is. Null
/// stands for an unset variable. "C" and "POSIX" select English by the same rule.
int language_from_locale(const char* lc_all, const char* lc_messages, const char* lang);

}  // namespace zetra
