// The text of the settings file: one line of four ";"-closed entries holding the theme, the
// language, the equation form and the entry mode. Storage access lives with the caller.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zetra {

/// The settings file's name in the application's private storage folder.
inline constexpr std::string_view settings_file_name = "zetra_dat.txt";

/// The values the settings file carries, with their start values.
struct settings_values {
  std::int32_t mg_bgcolor = 1;
  std::int32_t mg_textcolor = 1;
  std::int32_t mg_language = 1;
  std::int32_t mg_format = 1;
  std::int32_t mg_format2 = 1;
};

/// "btncolor_<theme>_<textcolor>;mg_language_<language>;mg_format_<form>;mg_format2_<mode>;"
/// with every number in plain decimal.
std::string settings_text(std::int32_t theme, std::int32_t textcolor, std::int32_t language,
                          std::int32_t form, std::int32_t mode);
/// The same, from a set of values.
std::string settings_text(const settings_values& values);

/// A value text as a number: surrounding ASCII white space ignored, an optional sign, digits
/// with at most one "." (at least one digit), truncated toward zero and wrapped to 32 bits;
/// any other text, and the empty text, gives 0.
std::int32_t settings_number(std::string_view text);

/// Takes the theme, the language and the form from a settings text into `values`. Each key is
/// looked up on its own (first occurrence, then the first ";" after it); a key that is missing
/// or has no ";" after it changes nothing. A theme outside 0..6 or a language that is no index
/// of language_records keeps the value held before; every form number is taken. The second theme
/// number and the entry mode are not read back.
void read_settings_text(std::string_view text, settings_values& values);

/// What a settings file that exists but cannot be read does: the theme becomes 0, the language
/// and the form stay.
void settings_read_failed(settings_values& values);

}  // namespace zetra
