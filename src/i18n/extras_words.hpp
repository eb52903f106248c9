// The words of the section after the worked solution (graph, vertex form, factored form,
// Vieta's formulas) in the 18 languages of the catalogue. Formulas and numbers need no words;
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

/// The word in `language` (0..17); English outside that range.
std::string_view extras_text(int language, extras_word word);

}  // namespace zetra
