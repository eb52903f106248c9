#include "i18n/catalogue.hpp"

namespace zetra {

std::string_view message(int language, msg id) {
  const int number = static_cast<int>(id);
  // A bad index from a hand-edited settings file must not read past the table.
  if (language < 0 || language >= mg_language_number || number < 0 || number >= message_count) {
    return {};
  }
  return ma_mg_message[language_row(language)][static_cast<std::size_t>(number)];
}

namespace {

// The decimal texts of the language indices, which the list's entries point into.
constexpr int most_index_digits = 3;
static_assert(mg_language_number <= 1000, "an index text holds at most three digits");

struct index_text {
  std::array<char, most_index_digits> digits{};
  std::size_t size = 0;
};

constexpr auto index_texts = [] {
  std::array<index_text, mg_language_number> texts{};
  for (int i = 0; i < mg_language_number; ++i) {
    index_text& text = texts[static_cast<std::size_t>(i)];
    char reversed[most_index_digits]{};
    int n = i;
    do {
      reversed[text.size++] = static_cast<char>('0' + n % 10);
      n /= 10;
    } while (n > 0);
    for (std::size_t k = 0; k < text.size; ++k) text.digits[k] = reversed[text.size - 1 - k];
  }
  return texts;
}();

}  // namespace

constexpr std::array<language_item, mg_language_number> mg_lang_data = [] {
  std::array<language_item, mg_language_number> items{};
  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i] = {language_records[i].label,
                std::string_view(index_texts[i].digits.data(), index_texts[i].size)};
  }
  return items;
}();

}  // namespace zetra
