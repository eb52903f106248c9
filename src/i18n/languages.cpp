#include "i18n/languages.hpp"

#include <cstddef>

namespace zetra {

namespace {

// -1 when no record lists the code.
int listed_language(std::string_view code) {
  if (code.empty()) return -1;
  for (std::size_t i = 0; i < language_records.size(); ++i) {
    for (const std::string_view known : language_records[i].device_codes) {
      if (code == known) return static_cast<int>(i);
    }
  }
  return -1;
}

bool is_c_locale(std::string_view language_part) {
  return language_part == "C" || language_part == "POSIX";
}

}  // namespace

int language_from_device_code(std::string_view code) {
  const int listed = listed_language(code);
  return listed < 0 ? fallback_language : listed;
}

std::string_view locale_language(std::string_view locale) {
  const std::size_t end = locale.find_first_of("_.@-");
  return end == std::string_view::npos ? locale : locale.substr(0, end);
}

std::string_view environment_device_code(const char* language, const char* lc_all,
                                         const char* lc_messages, const char* lang) {
  std::string_view locale;
  for (const char* value : {lc_all, lc_messages, lang}) {
    // An empty variable counts as unset, as in the C library's own locale lookup.
    if (value != nullptr && *value != '\0') {
      locale = value;
      break;
    }
  }
  if (locale.empty()) return {};
  const std::string_view own = locale_language(locale);
  // GNU gettext ignores LANGUAGE in the C locale: the messages stay untranslated there.
  if (is_c_locale(own) || language == nullptr) return own;
  std::string_view list = language;
  while (!list.empty()) {
    const std::size_t colon = list.find(':');
    const std::string_view entry = locale_language(list.substr(0, colon));
    if (listed_language(entry) >= 0) return entry;
    list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
  }
  return own;
}

}  // namespace zetra
