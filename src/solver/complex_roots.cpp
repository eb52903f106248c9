// The complex conjugate roots of a x^2 + b x + c = 0 for a negative discriminant:
// x = -b/(2a) +- i sqrt(-D)/(2a), the imaginary part as a fraction or a simplified surd.
#include <cmath>
#include <string>
#include <utility>

#include "arith/fraction.hpp"
#include "arith/numbers.hpp"
#include "arith/sqroot.hpp"
#include "solver/quadratic.hpp"
#include "solver/step_text.hpp"

namespace zetra {

namespace {

constexpr std::string_view unit = "<b>i</b>";
constexpr std::string_view unit_times = "<b>i</b>*";

// Both root texts with the decimal values P -+ w i behind them, then the whole chunk.
void finish_roots(step_log& log, const std::string& line, std::string root1, std::string root2,
                  bool with_decimals, std::string_view P, std::string_view w) {
  if (with_decimals) {
    append(root1, {GAP3, "(x", SUB("1"), " = ", P, " - ", w, unit, ")"});
    append(root2, {GAP3, "(x", SUB("2"), " = ", P, " + ", w, unit, ")"});
  }
  log.append({line, BR, root1, BR, root2});
  log.append_and_finish(cat({root1, BR, root2}));
}

// -D a perfect square, r = sqrt(-D).
void rational_part(step_log& log, const fraction& a, const fraction& nb, const fraction& a2,
                   const fraction& nd, const fraction& r) {
  const fraction p = division(nb, a2, true);
  fraction q = division(r, a2, true);
  q.numerator = std::fabs(q.numerator);
  const std::string qt = is_one(q) ? "" : VAL(q);
  const std::string rt = is_one(r) ? "" : cat({VAL(r), " "});
  const std::string qt_spaced = is_one(q) ? "" : cat({qt, " "});
  const std::string nb_text = VAL(nb);
  const std::string p_text = VAL(p);

  std::string& line = log.step();
  append_formula_step(line, a, nb_text, unit_times, nd);
  append(line, {" = ", FRAC({nb_text, " &#177; ", rt, unit}, {VALP(a2)}), " = ", p_text, " &#177; ",
                qt_spaced, unit});
  std::string root1 = cat({"x", SUB("1"), " = ", p_text, " - ", qt, unit});
  std::string root2 = cat({"x", SUB("2"), " = ", p_text, " + ", qt, unit});
  const bool with_decimals = p.denomirator != 1 || q.denomirator != 1;
  finish_roots(log, line, std::move(root1), std::move(root2), with_decimals,
               p.denomirator != 1 ? APPROX(p) : p_text, APPROX(q));
}

// Otherwise -D = k^2 u.
void irrational_part(step_log& log, const fraction& a, const fraction& nb, const fraction& a2,
                     const fraction& D, const fraction& nd) {
  const sqroot s = sqrt_root(nd.numerator);
  const double k = s.before_root;
  const std::string u = number_text(s.under_root);
  const fraction p = division(nb, a2, true);
  fraction q = division(fraction{k, D.denomirator}, a2, true);
  q.numerator = std::fabs(q.numerator);
  const std::string nb_text = VAL(nb);
  const std::string p_text = VAL(p);

  std::string& line = log.step();
  append_formula_step(line, a, nb_text, unit_times, nd);
  append_surd_steps(line, nb_text, unit_times, VALP(a2), k, u);

  const std::string m = q.numerator > 1 ? number_text(q.numerator) : "";
  // With a denominator the unit stands before the fraction, otherwise "i*" before the surd.
  const std::string surd = q.denomirator != 1
                               ? cat({unit, FRAC({m, ROOT(u)}, {NUMP(q.denomirator)})})
                               : cat({unit_times, m, ROOT(u)});
  append(line, {" = ", p_text, " &#177; ", surd});
  std::string root1 = cat({"x", SUB("1"), " = ", p_text, " - ", surd});
  std::string root2 = cat({"x", SUB("2"), " = ", p_text, " + ", surd});
  const double w = q.numerator * std::sqrt(s.under_root) / q.denomirator;
  finish_roots(log, line, std::move(root1), std::move(root2), true,
               p.denomirator != 1 ? APPROX(p) : p_text, APPROX(w));
}

}  // namespace

void complex_roots(step_log& log, const fraction& a, const fraction& nb, const fraction& a2,
                   const fraction& D) {
  const fraction nd = negated(D);
  const fraction r = square_root(nd);
  if (r.numerator > 0 && r.denomirator != 0) {
    rational_part(log, a, nb, a2, nd, r);
  } else {
    irrational_part(log, a, nb, a2, D, nd);
  }
}

}  // namespace zetra
