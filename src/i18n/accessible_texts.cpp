#include "i18n/accessible_texts.hpp"

#include <array>
#include <cstddef>

#include "i18n/catalogue.hpp"

namespace zetra {

namespace {

// Rows in language-index order; columns in the order of accessible_text.
constexpr std::array<std::array<std::string_view, 4>, mg_language_number> texts = {{
    {"Historie", "celá část", "čitatel", "jmenovatel"},
    {"History", "whole part", "numerator", "denominator"},
    {"История", "целая часть", "числитель", "знаменатель"},
    {"Verlauf", "ganzzahliger Teil", "Zähler", "Nenner"},
    {"Historique", "partie entière", "numérateur", "dénominateur"},
    {"Historial", "parte entera", "numerador", "denominador"},
    {"Histórico", "parte inteira", "numerador", "denominador"},
    {"Historik", "heltalsdel", "tæller", "nævner"},
    {"Geschiedenis", "geheel deel", "teller", "noemer"},
    {"Cronologia", "parte intera", "numeratore", "denominatore"},
    {"Historia", "kokonaisosa", "osoittaja", "nimittäjä"},
    {"Ιστορικό", "ακέραιο μέρος", "αριθμητής", "παρονομαστής"},
    {"Geçmiş", "tam kısım", "pay", "payda"},
    {"履歴", "整数部分", "分子", "分母"},
    {"기록", "정수 부분", "분자", "분모"},
    {"Historikk", "heltallsdel", "teller", "nevner"},
    {"Historik", "heltalsdel", "täljare", "nämnare"},
    {"历史记录", "整数部分", "分子", "分母"},
}};

constexpr int english = 1;

}  // namespace

std::string_view accessible_name(int language, accessible_text text) {
  if (language < 0 || language >= mg_language_number) language = english;
  return texts[static_cast<std::size_t>(language)][static_cast<std::size_t>(text)];
}

}  // namespace zetra
