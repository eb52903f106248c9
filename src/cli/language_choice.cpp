#include "cli/language_choice.hpp"

#include <array>
#include <cstddef>

#include "i18n/languages.hpp"
#include "present/characters.hpp"

namespace zetra {

namespace {

// The device codes of two lowercase letters, each at the letters' place in a square of them:
// the codes a --language value names nearly always. A place holds the index of the first
// language that lists its code, as language_from_device_code's search finds it, or -1.
constexpr std::size_t letters = 26;

constexpr bool lowercase_pair(std::string_view code) {
  return code.size() == 2 && code[0] >= 'a' && code[0] <= 'z' && code[1] >= 'a' && code[1] <= 'z';
}

constexpr std::size_t pair_place(std::string_view code) {
  return static_cast<std::size_t>(code[0] - 'a') * letters +
         static_cast<std::size_t>(code[1] - 'a');
}

constexpr auto languages_of_pairs = [] {
  std::array<signed char, letters * letters> languages{};
  languages.fill(-1);
  for (std::size_t i = 0; i < language_records.size(); ++i) {
    const language_record record = language_records[i];
    for (const std::string_view code : record.device_codes) {
      if (lowercase_pair(code) && languages[pair_place(code)] < 0) {
        languages[pair_place(code)] = static_cast<signed char>(i);
      }
    }
  }
  return languages;
}();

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
  if (lowercase_pair(value)) {
    const int listed = languages_of_pairs[pair_place(value)];
    return listed < 0 ? fallback_language : listed;
  }
  return language_from_device_code(value);
}

int language_from_locale(const char* language, const char* lc_all, const char* lc_messages,
                         const char* lang) {
  return language_from_device_code(environment_device_code(language, lc_all, lc_messages, lang));
}

}  // namespace zetra
