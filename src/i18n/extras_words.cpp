#include "i18n/extras_words.hpp"

#include <array>

#include "i18n/catalogue.hpp"

namespace zetra {

namespace {

// Per language, in language-index order: the vertex-form heading, the factored-form heading,
// the Vieta heading and the vertex label. Headings end in ":" as the steps heading does.
constexpr std::array<std::array<std::string_view, 4>, mg_language_number> words = {{
    {{"Vrcholový tvar:", "Rozklad na součin:", "Vietovy vzorce:", "vrchol"}},
    {{"Vertex form:", "Factored form:", "Vieta's formulas:", "vertex"}},
    {{"Вершинная форма:", "Разложение на множители:", "Теорема Виета:", "вершина"}},
    {{"Scheitelpunktform:", "Linearfaktorform:", "Satz von Vieta:", "Scheitelpunkt"}},
    {{"Forme canonique:", "Forme factorisée:", "Relations de Viète:", "sommet"}},
    {{"Forma canónica:", "Forma factorizada:", "Fórmulas de Vieta:", "vértice"}},
    {{"Forma canônica:", "Forma fatorada:", "Relações de Viète:", "vértice"}},
    {{"Toppunktsform:", "Faktoriseret form:", "Vietas formler:", "toppunkt"}},
    {{"Topvorm:", "Ontbonden vorm:", "Formules van Vieta:", "top"}},
    {{"Forma canonica:", "Forma fattorizzata:", "Formule di Viète:", "vertice"}},
    {{"Huippumuoto:", "Tekijämuoto:", "Vietan kaavat:", "huippu"}},
    {{"Κανονική μορφή:", "Παραγοντοποιημένη μορφή:", "Τύποι του Vieta:", "κορυφή"}},
    {{"Tepe noktası biçimi:", "Çarpanlara ayrılmış biçim:", "Vieta formülleri:", "tepe noktası"}},
    {{"頂点形式:", "因数分解形:", "解と係数の関係:", "頂点"}},
    {{"꼭짓점 형태:", "인수분해 형태:", "근과 계수의 관계:", "꼭짓점"}},
    {{"Toppunktform:", "Faktorisert form:", "Vietas formler:", "toppunkt"}},
    {{"Vertexform:", "Faktoriserad form:", "Vietas formler:", "vertex"}},
    {{"顶点式:", "因式分解式:", "韦达定理:", "顶点"}},
}};

}  // namespace

std::string_view extras_text(int language, extras_word word) {
  if (language < 0 || language >= mg_language_number) language = 1;
  return words[static_cast<std::size_t>(language)][static_cast<std::size_t>(word)];
}

}  // namespace zetra
