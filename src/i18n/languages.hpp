// The catalogue's languages as records, in language-index order: each with its code and the
// device language codes that select it at start. Also how a locale environment names a
// device language code, as GNU programs read it.
#pragma once

#include <array>
#include <string_view>

#include "i18n/catalogue.hpp"

namespace zetra {

/// One language of the catalogue. Its index is its position in language_records.
struct language_record {
  std::string_view code;  ///< the catalogue's own code ("cs", "en", ..., "no", "zh")
  /// Every device language code that selects it at start, its own code first: the codes a
  /// device really reports for the same language ("cz" for Czech; "nb" and "nn", the usual
  /// Norwegian locale names, for "no"). At most three.
  std::array<std::string_view, 3> device_codes;
};

extern const std::array<language_record, mg_language_number> language_records;

/// The language index for a device language code: the record that lists it, compared as a
/// whole text, letter case included ("cs" and "cz" give 0, "nb" 15, "zh" 17); any other code
/// gives 1 (English).
int language_from_device_code(std::string_view code);

/// The language part of a locale name: the text before the first "_", ".", "@" or "-"
/// ("de_DE.UTF-8" gives "de", "sr@latin" gives "sr", "pt-BR" gives "pt", "C" stays "C").
std::string_view locale_language(std::string_view locale);

/// The device language code a locale environment names, as GNU programs choose the language
/// of their messages: the locale is the first of LC_ALL, LC_MESSAGES and LANG that is set and
/// not empty. When that locale is not "C" or "POSIX", the first entry of the colon-separated
/// LANGUAGE list whose language part the catalogue knows wins; otherwise the locale's own
/// language part. Empty when no locale is set. Null stands for an unset variable.
std::string_view environment_device_code(const char* language, const char* lc_all,
                                         const char* lc_messages, const char* lang);

}  // namespace zetra
