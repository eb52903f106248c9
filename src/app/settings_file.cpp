#include "app/settings_file.hpp"

#include <optional>

#include "arith/numbers.hpp"
#include "i18n/catalogue.hpp"
#include "i18n/themes.hpp"
#include "present/text_clean.hpp"

namespace zetra {

namespace {

constexpr std::string_view theme_key = "btncolor_";
constexpr std::string_view language_key = "mg_language_";
constexpr std::string_view form_key = "mg_format_";
constexpr std::string_view format2_key = "mg_format2_";

struct entry_bounds {
  std::size_t underscore;  // the last "_" before the closing ";"
  std::size_t semicolon;
};

// The first occurrence of the key, the first ";" after it and the last "_" at or before that.
// The key's own "_" is always there, so only the ";" can be missing.
std::optional<entry_bounds> find_entry(std::string_view text, std::string_view key) {
  const std::size_t start = text.find(key);
  if (start == std::string_view::npos) return std::nullopt;
  const std::size_t semicolon = text.find(';', start + key.size());
  if (semicolon == std::string_view::npos) return std::nullopt;
  return entry_bounds{text.rfind('_', semicolon), semicolon};
}

std::string_view between(std::string_view text, std::size_t after, std::size_t before) {
  return text.substr(after + 1, before - after - 1);
}

}  // namespace

std::string settings_text(std::int32_t theme, std::int32_t textcolor, std::int32_t language,
                          std::int32_t form, std::int32_t mode) {
  std::string text;
  text += theme_key;
  text += std::to_string(theme) + "_" + std::to_string(textcolor) + ";";
  text += language_key;
  text += std::to_string(language) + ";";
  text += form_key;
  text += std::to_string(form) + ";";
  text += format2_key;
  text += std::to_string(mode) + ";";
  return text;
}

std::string settings_text(const settings_values& values) {
  return settings_text(values.mg_bgcolor, values.mg_textcolor, values.mg_language, values.mg_format,
                       values.mg_format2);
}

std::int32_t settings_number(std::string_view text) {
  text = trim_space(text);
  // text_value reads a cell text, which has no "+"; a value here may start with one "+" in
  // place of the "-", never with both.
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with('-')) return 0;
  }
  // Not a number (NaN) and beyond the range of a double (infinite) both store as 0.
  return to_int32(text_value(text));
}

void read_settings_text(std::string_view text, settings_values& values) {
  if (const auto entry = find_entry(text, theme_key)) {
    // The value is "<theme>_<second>": the theme stands between the last two "_".
    const std::size_t before =
        entry->underscore == 0 ? std::string_view::npos : text.rfind('_', entry->underscore - 1);
    const std::size_t theme_start = before == std::string_view::npos ? 0 : before + 1;
    const std::int32_t theme =
        settings_number(text.substr(theme_start, entry->underscore - theme_start));
    if (theme >= 0 && theme < theme_count) values.mg_bgcolor = theme;
  }
  if (const auto entry = find_entry(text, language_key)) {
    const std::int32_t language =
        settings_number(between(text, entry->underscore, entry->semicolon));
    if (language >= 0 && language < mg_language_number) values.mg_language = language;
  }
  if (const auto entry = find_entry(text, form_key)) {
    values.mg_format = settings_number(between(text, entry->underscore, entry->semicolon));
  }
}

void settings_read_failed(settings_values& values) {
  values.mg_bgcolor = 0;
}

}  // namespace zetra
