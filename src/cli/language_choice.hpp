// The language of a call: from the --language value or from the locale environment.
#pragma once

#include <string_view>

namespace zetra {

/// The language index a --language value selects: ASCII digits whose value is a language index
/// are the index itself ("007" is 7); any other text (the language count, "de", "de_DE", "") is
/// a device language code, chosen by exact match as at start-up (language_from_device_code).
int language_from_option(std::string_view value);

/// The default language of the tool: the device language code the locale environment names
/// (environment_device_code: LANGUAGE's first known entry, else the language part of the first
/// of LC_ALL, LC_MESSAGES and LANG that is set and not empty); English when none is set. Null
/// stands for an unset variable. "C" and "POSIX" select English by the same rule.
int language_from_locale(const char* language, const char* lc_all, const char* lc_messages,
                         const char* lang);

}  // namespace zetra
