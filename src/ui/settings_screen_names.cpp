/*
 * Converts between the settings controls' texts and numbers, and derives link addresses.
 * swatch_theme undoes swatch by cutting out the digits; item_number then checks them, as it does
 * the data of both lists.
 */
#include "ui/settings_screen_names.hpp"

#include <charconv>

#include "i18n/themes.hpp"
#include "present/forms.hpp"

namespace zetra::settings_names {

std::string swatch(int theme) {
  std::string name = "btncolor_";
  name += std::to_string(theme);
  name += "_0";
  return name;
}

}  // namespace zetra::settings_names

namespace zetra {

int format_index(int form) {
  return effective_form(form) - 1;
}

std::optional<int> item_number(std::string_view text, int low, int high) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Refuses trailing characters, so "3x" gives nullopt although from_chars reads the 3.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < low || value > high) return std::nullopt;
  return value;
}

std::optional<int> swatch_theme(std::string_view name) {
  const std::size_t last = name.rfind('_');
  if (last == std::string_view::npos || last == 0) return std::nullopt;
  const std::size_t before = name.rfind('_', last - 1);
  if (before == std::string_view::npos) return std::nullopt;
  // In "btncolor_4_0" last is 10 and before is 8, which leaves the one character "4".
  return item_number(name.substr(before + 1, last - before - 1), 0, theme_count - 1);
}

std::string derived_address(std::string_view home, std::string_view host) {
  constexpr std::string_view www = "/www.";
  std::string address;
  std::size_t from = 0;
  for (std::size_t at = home.find(www); at != std::string_view::npos; at = home.find(www, from)) {
    address += home.substr(from, at - from);
    address += '/';
    address += host;
    address += '.';
    // Goes on after the whole match, whose slash and dot are already written.
    from = at + www.size();
  }
  address += home.substr(from);
  return address;
}

}  // namespace zetra
