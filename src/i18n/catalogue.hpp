// The message catalogue: 28 messages in 18 languages and the language list of the settings
// screen. The start-up choice of the language is in i18n/languages.hpp.
#pragma once

#include <array>
#include <string_view>

#include "i18n/message_ids.hpp"

namespace zetra {

inline constexpr int mg_language_number = 18;

/// ma_mg_message[language][message]: every text exactly as shown or written, trailing blanks
/// and colour wrappers included.
extern const std::array<std::array<std::string_view, message_count>, mg_language_number>
    ma_mg_message;

/// Message `id` in `language`; both must be in range (callers keep them so). Outside the
/// range it gives an empty text.
std::string_view message(int language, msg id);

/// One entry of the language drop-down: the language's own name and its index as text.
struct language_item {
  std::string_view label;
  std::string_view data;
};
extern const std::array<language_item, mg_language_number> mg_lang_data;

}  // namespace zetra
