// The plain-text rendering of a result-page body for a terminal.
#pragma once

#include <string>
#include <string_view>

namespace zetra {

/// Renders a page body as plain text, one line per line of the page, each ended by "\n": the
/// entered equation, the solution (indented), the steps heading, the steps (indented). Built-up
/// fractions read n/d, with a compound numerator or denominator in parentheses; mixed numbers
/// "1 1/2"; roots √38 and √(2*3); subscripts x₁ x₂ x₁,₂; the exponent 2 "²" and others "^n";
/// "&#8209;" the minus sign "−", with no blank after a minus that stands for a sign; runs of
/// non-breaking spaces at most three blanks. No tags, no entities and no empty lines remain.
/// With `colour`, ANSI colours mark the solution (bold green), error messages (red) and
/// result-coloured messages such as the heading (cyan).
std::string render_text(std::string_view body, bool colour);

}  // namespace zetra
