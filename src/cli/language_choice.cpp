#include "cli/language_choice.hpp"

#include <cstddef>

#include "i18n/catalogue.hpp"
#include "present/text_clean.hpp"

namespace zetra {

namespace {

constexpr int english = 1;

bool all_digits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (!is_digit(c)) return false;
  }
  return true;
}

}  // namespace

int language_from_option(std::string_view value) {
  if (all_digits(value)) {
    std::string_view digits = value;
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    // At most two significant digits can name an index; longer numbers never fit in 0..17.
    if (digits.size() <= 2) {
      int number = 0;
      for (const char c : digits) number = number * 10 + (c - '0');
      if (number < mg_language_number) return number;
    }
  }
  return language_from_device_code(value);
}

std::string_view locale_language(std::string_view locale) {
  const std::size_t end = locale.find_first_of("_.@");
  return end == std::string_view::npos ? locale : locale.substr(0, end);
}

int language_from_locale(const char* lc_all, const char* lc_messages, const char* lang) {
  for (const char* value : {lc_all, lc_messages, lang}) {
    // An empty variable counts as unset, as in the C library's own locale lookup.
    if (value != nullptr && *value != '\0') {
      return language_from_device_code(locale_language(value));
    }
  }
  return english;
}

}  // namespace zetra
