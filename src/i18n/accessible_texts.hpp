// The names a screen reader says for controls whose label does not say what they are (the
// history button's clock glyph, the parts of a fraction), in every language of the catalogue.
#pragma once

#include <string_view>

namespace zetra {

enum class accessible_text { history, whole_part, numerator, denominator };

/// The text in `language` (an index of language_records); English for a language outside them.
std::string_view accessible_name(int language, accessible_text text);

}  // namespace zetra
