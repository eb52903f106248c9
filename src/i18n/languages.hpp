// The catalogue's languages as records, in language-index order: each with its code, the device
// language codes that select it at start and its name in the settings screen's list. Every
// table of texts (the catalogue, the newer texts) holds one block per record, named by the
// record's code and checked at compile time, so that adding a language is one record here and
// one block in each table. Also how a locale environment names a device language code, as GNU
// programs read it.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace zetra {

/// One language of the catalogue. Its index is its position in language_records.
struct language_record {
  std::string_view code;  ///< the catalogue's own code ("cs", "en", ..., "no", "zh")
  /// Every device language code that selects it at start, its own code first: the codes a
  /// device really reports for the same language ("cz" for Czech; "nb" and "nn", the usual
  /// Norwegian locale names, for "no"). At most three.
  std::array<std::string_view, 3> device_codes;
  /// Its own name as the language list shows it, trailing blanks included.
  std::string_view label;
};

inline constexpr auto language_records = std::to_array<language_record>({
    {"cs", {"cs", "cz"}, "Čeština"},
    {"en", {"en"}, "English"},
    {"ru", {"ru"}, "Русский"},
    {"de", {"de"}, "Deutsch"},
    {"fr", {"fr"}, "Français"},
    {"es", {"es"}, "Español"},
    {"pt", {"pt"}, "Português"},
    {"da", {"da"}, "Dansk"},
    {"nl", {"nl"}, "Nederlands"},
    {"it", {"it"}, "Italiano"},
    {"fi", {"fi"}, "Suomi"},
    {"el", {"el"}, "Ελληνικά"},
    {"tr", {"tr"}, "Türkçe"},
    {"ja", {"ja"}, "日本語 "},
    {"ko", {"ko"}, "한국어 "},
    {"no", {"no", "nb", "nn"}, "Norsk (bokmål)"},
    {"sv", {"sv"}, "Svenska"},
    {"zh", {"zh"}, "简体中文"},
});

/// The number of languages: the rows of the catalogue.
inline constexpr int mg_language_number = static_cast<int>(language_records.size());

/// The language a text falls back to outside the range: English.
inline constexpr int fallback_language = 1;

/// The table row of `language`: itself when it indexes language_records, else the fallback's.
constexpr std::size_t language_row(int language) {
  return static_cast<std::size_t>(
      language >= 0 && language < mg_language_number ? language : fallback_language);
}

/// One language's block of `n` texts in a table of texts, named by the language's code.
template <std::size_t n>
struct text_block {
  std::string_view code;
  std::array<std::string_view, n> texts;

  constexpr std::string_view operator[](std::size_t i) const { return texts[i]; }
};

/// True when `blocks` holds exactly one block per language, in the records' order, each named
/// by its language's code (member `code`): a table of texts that misses a language, or holds
/// one twice or out of place, fails this.
template <class Blocks>
constexpr bool one_block_per_language(const Blocks& blocks) {
  if (blocks.size() != language_records.size()) return false;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    if (blocks[i].code != language_records[i].code) return false;
  }
  return true;
}

/// The language index for a device language code: the record that lists it, compared as a
/// whole text, letter case included ("cs" and "cz" give 0, "nb" 15, "zh" 17); any other code
/// gives 1 (English).
int language_from_device_code(std::string_view code);

/// The language part of a locale name: the text before the first "_", ".", "@" or "-"
/// ("de_DE.UTF-8" gives "de", "sr@latin" gives "sr", "pt-BR" gives "pt", "C" stays "C").
std::string_view locale_language(std::string_view locale);

/// The device language code a locale environment names, as GNU programs choose the language
/// of their messages: the locale is the first of LC_ALL, LC_MESSAGES and LANG that is set and
/// not empty. When that locale is not "C" or "POSIX", the first entry of the colon-separated
/// LANGUAGE list whose language part the catalogue knows wins; otherwise the locale's own
/// language part. Empty when no locale is set. Null stands for an unset variable.
std::string_view environment_device_code(const char* language, const char* lc_all,
                                         const char* lc_messages, const char* lang);

}  // namespace zetra
