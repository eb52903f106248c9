#include "i18n/catalogue.hpp"

namespace zetra {

std::string_view message(int language, msg id) {
  const int number = static_cast<int>(id);
  // A bad index from a hand-edited settings file must not read past the table.
  if (language < 0 || language >= mg_language_number || number < 0 || number >= message_count) {
    return {};
  }
  return ma_mg_message[language][number];
}

const std::array<language_item, mg_language_number> mg_lang_data = {{
    {"Čeština", "0"},
    {"English", "1"},
    {"Русский", "2"},
    {"Deutsch", "3"},
    {"Français", "4"},
    {"Español", "5"},
    {"Português", "6"},
    {"Dansk", "7"},
    {"Nederlands", "8"},
    {"Italiano", "9"},
    {"Suomi", "10"},
    {"Ελληνικά", "11"},
    {"Türkçe", "12"},
    {"日本語 ", "13"},
    {"한국어 ", "14"},
    {"Norsk (bokmål)", "15"},
    {"Svenska", "16"},
    {"简体中文", "17"},
}};

}  // namespace zetra
