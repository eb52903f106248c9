/*
 * Looks up a control's spoken name in a constant table, first by language row, then by text. The
 * compile-time check guards the table's rows, and the lookup builds no string: the view it returns
 * points at constant data that lasts as long as the program.
 */
#include "i18n/accessible_texts.hpp"

#include <array>
#include <cstddef>

#include "i18n/languages.hpp"

namespace zetra {

namespace {

// One block per language, in the order of the language records; the texts in the order of
// accessible_text.
constexpr std::array<text_block<4>, mg_language_number> blocks = {{
    {"cs", {"Historie", "celá část", "čitatel", "jmenovatel"}},
    {"en", {"History", "whole part", "numerator", "denominator"}},
    {"ru", {"История", "целая часть", "числитель", "знаменатель"}},
    {"de", {"Verlauf", "ganzzahliger Teil", "Zähler", "Nenner"}},
    {"fr", {"Historique", "partie entière", "numérateur", "dénominateur"}},
    {"es", {"Historial", "parte entera", "numerador", "denominador"}},
    {"pt", {"Histórico", "parte inteira", "numerador", "denominador"}},
    {"da", {"Historik", "heltalsdel", "tæller", "nævner"}},
    {"nl", {"Geschiedenis", "geheel deel", "teller", "noemer"}},
    {"it", {"Cronologia", "parte intera", "numeratore", "denominatore"}},
    {"fi", {"Historia", "kokonaisosa", "osoittaja", "nimittäjä"}},
    {"el", {"Ιστορικό", "ακέραιο μέρος", "αριθμητής", "παρονομαστής"}},
    {"tr", {"Geçmiş", "tam kısım", "pay", "payda"}},
    {"ja", {"履歴", "整数部分", "分子", "分母"}},
    {"ko", {"기록", "정수 부분", "분자", "분모"}},
    {"no", {"Historikk", "heltallsdel", "teller", "nevner"}},
    {"sv", {"Historik", "heltalsdel", "täljare", "nämnare"}},
    {"zh", {"历史记录", "整数部分", "分子", "分母"}},
}};
// An array accepts fewer initialisers than its size and fills the rest with empty blocks, so the
// size alone would not reveal a forgotten language.
static_assert(one_block_per_language(blocks), "one block of accessible names per language");

}  // namespace

// The enumerator's value is the position inside a block: numerator is 2, which in the "de" block
// gives "Zähler". A new text therefore needs its string at the same position in each block.
std::string_view accessible_name(int language, accessible_text text) {
  return blocks[language_row(language)][static_cast<std::size_t>(text)];
}

}  // namespace zetra
