// The names a screen reader says for controls whose label does not say what they are (the
// history button's clock glyph, the parts of a fraction), in the catalogue's 18 languages.
#pragma once

#include <string_view>

namespace zetra {

enum class accessible_text { history, whole_part, numerator, denominator };

/// The text in `language` (0..17); English for a language outside the range.
std::string_view accessible_name(int language, accessible_text text);

}  // namespace zetra
