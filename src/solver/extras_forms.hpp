// The vertex form by completing the square, the factored form and Vieta's check, as page
// markup: steps in the page's grey, each final form in the solution block.
#pragma once

#include <string>
#include <string_view>

#include "solver/quadratic_facts.hpp"

namespace zetra {

/// The headings of the parts, in the section's language.
struct forms_headings {
  std::string_view vertex_form, factored_form, vieta;
};

/// Appends the parts after the graph, each in a division of its own class under its heading:
/// the vertex form by completing the square (y = a x^2 + b x + c, the steps, h and k, then
/// y = a(x - h)^2 + k), the factored form (y = a(x - x1)(x - x2), a(x - x1)^2 when D = 0, over
/// the complex numbers for complex roots) and Vieta's check (x1 + x2 and -b/a, x1 * x2 and c/a,
/// each computed on its own, then the identities).
void append_forms(std::string& out, const quadratic_facts& f, const forms_headings& headings);

/// The page's root text of x1 (i = 1) or x2 (i = 2) without its decimal value: "-2 - 2√38/5".
std::string exact_root_text(const quadratic_facts& f, int i);

}  // namespace zetra
