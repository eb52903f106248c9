// The words of the section after the worked solution (graph, vertex form, factored form,
// Vieta's formulas) in every language of the catalogue. Formulas and numbers need no words;
// these are the headings and the graph's vertex label.
#pragma once

#include <string_view>

namespace zetra {

enum class extras_word {
  vertex_form_heading,
  factored_form_heading,
  vieta_heading,
  vertex_label,
};

/// The word in `language` (an index of language_records); English outside them.
std::string_view extras_text(int language, extras_word word);

}  // namespace zetra
