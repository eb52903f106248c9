/*
 * Looks up the headings and the vertex label of the section after the solution in a constant table
 * with one row per language. The language index is first mapped to a valid row, then the
 * enumerator's numeric value picks the text inside that row.
 */
#include "i18n/extras_words.hpp"

#include <array>
#include <cstddef>

#include "i18n/languages.hpp"

namespace zetra {

namespace {

// One block per language, in the order of the language records: the vertex-form heading, the
// factored-form heading, the Vieta heading and the vertex label. Headings end in ":" as the
// steps heading does.
constexpr std::array<text_block<4>, mg_language_number> blocks = {{
    {"cs", {"Vrcholový tvar:", "Rozklad na součin:", "Vietovy vzorce:", "vrchol"}},
    {"en", {"Vertex form:", "Factored form:", "Vieta's formulas:", "vertex"}},
    {"ru", {"Вершинная форма:", "Разложение на множители:", "Теорема Виета:", "вершина"}},
    {"de", {"Scheitelpunktform:", "Linearfaktorform:", "Satz von Vieta:", "Scheitelpunkt"}},
    {"fr", {"Forme canonique:", "Forme factorisée:", "Relations de Viète:", "sommet"}},
    {"es", {"Forma canónica:", "Forma factorizada:", "Fórmulas de Vieta:", "vértice"}},
    {"pt", {"Forma canônica:", "Forma fatorada:", "Relações de Viète:", "vértice"}},
    {"da", {"Toppunktsform:", "Faktoriseret form:", "Vietas formler:", "toppunkt"}},
    {"nl", {"Topvorm:", "Ontbonden vorm:", "Formules van Vieta:", "top"}},
    {"it", {"Forma canonica:", "Forma fattorizzata:", "Formule di Viète:", "vertice"}},
    {"fi", {"Huippumuoto:", "Tekijämuoto:", "Vietan kaavat:", "huippu"}},
    {"el", {"Κανονική μορφή:", "Παραγοντοποιημένη μορφή:", "Τύποι του Vieta:", "κορυφή"}},
    {"tr",
     {"Tepe noktası biçimi:", "Çarpanlara ayrılmış biçim:", "Vieta formülleri:", "tepe noktası"}},
    {"ja", {"頂点形式:", "因数分解形:", "解と係数の関係:", "頂点"}},
    {"ko", {"꼭짓점 형태:", "인수분해 형태:", "근과 계수의 관계:", "꼭짓점"}},
    {"no", {"Toppunktform:", "Faktorisert form:", "Vietas formler:", "toppunkt"}},
    {"sv", {"Vertexform:", "Faktoriserad form:", "Vietas formler:", "vertex"}},
    {"zh", {"顶点式:", "因式分解式:", "韦达定理:", "顶点"}},
}};
// Compares only the number, order and codes of the blocks; the four texts inside one must be kept
// in extras_word order by hand, since a swapped pair still compiles.
static_assert(one_block_per_language(blocks), "one block of extras words per language");

}  // namespace

std::string_view extras_text(int language, extras_word word) {
  // language_row turns an index such as -1 or 18 into row 1, English, but word is used unchecked:
  // vieta_heading is 2 and reads the third text.
  return blocks[language_row(language)][static_cast<std::size_t>(word)];
}

}  // namespace zetra
