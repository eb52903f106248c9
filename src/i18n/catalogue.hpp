// The message catalogue: every message in every language of i18n/languages.hpp, and the
// language list of the settings screen. The start-up choice of the language is in
// i18n/languages.hpp too.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "i18n/languages.hpp"
#include "i18n/message_ids.hpp"

namespace zetra {

/// One language's messages, by message number, named by the language's code.
using message_block = text_block<message_count>;

/// ma_mg_message[language][message]: every text exactly as shown or written, trailing blanks
/// and colour wrappers included.
extern const std::array<message_block, mg_language_number> ma_mg_message;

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
