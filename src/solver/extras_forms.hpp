// The vertex form by completing the square, the factored form and Vieta's check, as page
// markup: steps in the page's grey, each final form in the solution block.
#pragma once

#include <string>

#include "solver/quadratic_facts.hpp"

namespace zetra {

/// y = a x^2 + b x + c, the completing-the-square steps, h and k, then y = a(x - h)^2 + k.
void append_vertex_form(std::string& out, const quadratic_facts& f);
/// y = a(x - x1)(x - x2) (a(x - x1)^2 when D = 0), over the complex numbers for complex roots.
void append_factored_form(std::string& out, const quadratic_facts& f);
/// x1 + x2 and -b/a, x1 * x2 and c/a, each computed on its own, then the identities.
void append_vieta_check(std::string& out, const quadratic_facts& f);

/// The page's root text of x1 (i = 1) or x2 (i = 2) without its decimal value: "-2 - 2√38/5".
std::string exact_root_text(const quadratic_facts& f, int i);

}  // namespace zetra
