// The section after the page body: the graph of the equation, the vertex form, the factored
// form and Vieta's check, in the language of the solve and the colours of a theme.
#pragma once

#include <string>

#include "present/solve_facts.hpp"

namespace zetra {

/// The normalised equation a x^2 + b x + c = 0 the cases of the solution start from.
using normalised_equation = solve_facts::coefficients;

/// Appends the section for the normalised equation to `out`: for a x^2 + b x + c with a
/// nonzero the graph and the three forms; for b x + c with b nonzero the graph of the line and
/// its root; nothing where no equation is left (0 = c) or a value leaves the exact range.
void append_extras_section(std::string& out, const normalised_equation& equation, int language,
                           int theme_index);

}  // namespace zetra
