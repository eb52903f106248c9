// The quadratic solution: normalisation to coprime integers, then one case each for the linear
// equation, the incomplete equations and the general one. Only the solver's own files include
// this header.
#pragma once

#include <string>
#include <string_view>

#include "arith/fraction.hpp"
#include "present/solve_texts.hpp"
#include "solver/step_text.hpp"

namespace zetra {

/// How the quadratic solution ended.
enum class quadro_end {
  finished,  ///< the log holds the finished page body
  rejected,  ///< the normalisation left the exact range: the log holds message 1 alone
};

/// Solves a x^2 + b x + c = 0 for the driver's exact coefficients, writing every step after the
/// driver's first line, and leaves the page body (or message 1) in the log. Reads the driver's
/// equation text from m_equation1.
quadro_end quadro_exact(solve_texts& texts, int language, fraction a, fraction b, fraction c);

// The cases, each called with the normalised coefficients; each finishes the page.

/// b x + c = 0 (a is zero).
void line_exact(step_log& log, fraction b, const fraction& c);
/// a x^2 = 0.
void solve_square_only(step_log& log, const fraction& a);
/// a x^2 + c = 0, c nonzero: isolating x^2.
void solve_without_x(step_log& log, const fraction& a, const fraction& c);
/// a x^2 + b x = 0, b nonzero: factoring out x.
void solve_by_factoring(step_log& log, const fraction& a, const fraction& b);
/// a x^2 + b x + c = 0, all nonzero integers: through the discriminant.
void solve_general(step_log& log, const fraction& a, const fraction& b, const fraction& c);

// Steps the real and the complex roots share; `unit` is empty for real roots and the imaginary
// unit with its "*" for complex ones.

/// Appends to `out` x_{1,2} = (nb +- unit sqrt(radicand)) / (2 * a), with nb = -b.
void append_formula_step(std::string& out, const fraction& a, std::string_view nb_text,
                         std::string_view unit, const fraction& radicand);
/// Appends to `line` the steps that take k out of the root of k^2 u: the product k*k*u under the
/// root when k > 1, then (nb +- unit k sqrt(u)) / 2a, with a2_text the value of 2a.
void append_surd_steps(std::string& line, std::string_view nb_text, std::string_view unit,
                       std::string_view a2_text, double k, std::string_view u);
/// Appends to `out` the surd of the last step and of both roots, m sqrt(u) over `denominator`
/// (m empty for a factor 1), as a built-up fraction unless the denominator is 1; `unit` stands
/// before the fraction, `unit_times` before a surd without one.
void append_surd(std::string& out, std::string_view unit, std::string_view unit_times,
                 std::string_view m, std::string_view u, double denominator);

/// The two complex roots for a negative discriminant D, with nb = -b and a2 = 2a.
void complex_roots(step_log& log, const fraction& a, const fraction& nb, const fraction& a2,
                   const fraction& D);

}  // namespace zetra
