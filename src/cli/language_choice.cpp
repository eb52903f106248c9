#include "cli/language_choice.hpp"

#include <cstddef>

#include "i18n/languages.hpp"
#include "present/characters.hpp"

namespace zetra {

namespace {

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
    // Leading zeros add nothing; once the number reaches the language count no later digit
    // brings it back, so it stops there and long numbers cannot overflow.
    int number = 0;
    for (const char c : value) {
      number = number * 10 + (c - '0');
      if (number >= mg_language_number) break;
    }
    if (number < mg_language_number) return number;
  }
  return language_from_device_code(value);
}

int language_from_locale(const char* language, const char* lc_all, const char* lc_messages,
                         const char* lang) {
  return language_from_device_code(environment_device_code(language, lc_all, lc_messages, lang));
}

}  // namespace zetra
