// The complex conjugate roots of a x^2 + b x + c = 0 for a negative discriminant:
// x = -b/(2a) +- i sqrt(-D)/(2a), the imaginary part as a fraction or a simplified surd.
#include <cmath>
#include <string>
#include <utility>

#include "arith/fraction.hpp"
#include "arith/numbers.hpp"
#include "arith/sqroot.hpp"
#include "present/buffered_out.hpp"
#include "present/markup.hpp"
#include "solver/quadratic.hpp"
#include "solver/step_text.hpp"

namespace zetra {

namespace {

constexpr std::string_view unit = "<b>i</b>";
constexpr std::string_view unit_times = "<b>i</b>*";

// Appends to the step being built in `line`, which holds the steps up to p +- v, the two roots
// p -+ v, each with its decimal values P -+ w i behind it when asked for, and finishes with them.
void finish_roots(step_log& log, std::string& line, std::string_view p_text, std::string_view v,
                  bool with_decimals, std::string_view P, std::string_view w) {
  std::string& solution = log.start_solution();
  {
    // Through a buffer: the roots are many short pieces.
    buffered_out out(solution);
    const auto root = [&](std::string_view i, std::string_view sign) {
      out << "x" << ma_mg_resFormat(16) << i << ma_mg_resFormat(17) << " = " << p_text << sign << v;
      if (with_decimals) {
        out << GAP3 << "(x" << ma_mg_resFormat(16) << i << ma_mg_resFormat(17) << " = " << P << sign
            << w << unit << ")";
      }
    };
    root("1", " - ");
    out << BR;
    root("2", " + ");
  }
  append(line, {BR, solution});
  log.append_step();
  log.append_and_finish_solution();
}

// -D a perfect square, r = sqrt(-D).
void rational_part(step_log& log, const fraction& a, const fraction& nb, const fraction& a2,
                   const fraction& nd, const fraction& r) {
  const fraction p = division(nb, a2, true);
  fraction q = division(r, a2, true);
  q.numerator = std::fabs(q.numerator);
  const std::string_view nb_text = log.value(0, nb);
  const std::string_view p_text = log.value(1, p);
  // v = q i, with q left out when it is 1.
  std::string& v = log.texts.step_piece;
  v.clear();
  if (!is_one(q)) append_VAL(v, q);
  const std::size_t q_size = v.size();
  v += unit;

  std::string& line = log.step();
  append_formula_step(line, a, nb_text, unit_times, nd);
  line += " = ";
  open_FRAC(line);
  append(line, {nb_text, " &#177; "});
  if (!is_one(r)) {
    append_VAL(line, r);
    line += " ";
  }
  line += unit;
  FRAC_over(line);
  append_VALP(line, a2);
  close_FRAC(line);
  append(line, {" = ", p_text, " &#177; ", std::string_view(v).substr(0, q_size),
                q_size != 0 ? " " : "", unit});
  const bool with_decimals = p.denomirator != 1 || q.denomirator != 1;
  finish_roots(log, line, p_text, v, with_decimals, p.denomirator != 1 ? APPROX(p) : p_text,
               APPROX(q));
}

// Otherwise -D = k^2 u.
void irrational_part(step_log& log, const fraction& a, const fraction& nb, const fraction& a2,
                     const fraction& D, const fraction& nd) {
  const sqroot s = sqrt_root(nd.numerator);
  const double k = s.before_root;
  const number_chars u(s.under_root);
  const fraction p = division(nb, a2, true);
  fraction q = division(fraction{k, D.denomirator}, a2, true);
  q.numerator = std::fabs(q.numerator);
  const std::string_view nb_text = log.value(0, nb);
  const std::string_view p_text = log.value(1, p);

  std::string& line = log.step();
  append_formula_step(line, a, nb_text, unit_times, nd);
  append_surd_steps(line, nb_text, unit_times, log.value(2, a2, true), k, u);

  const number_chars m_digits(q.numerator);
  const std::string_view m = q.numerator > 1 ? m_digits.view() : "";
  // With a denominator the unit stands before the fraction, otherwise "i*" before the surd.
  std::string& surd = log.texts.step_piece;
  surd.clear();
  append_surd(surd, unit, unit_times, m, u, q.denomirator);
  append(line, {" = ", p_text, " &#177; ", surd});
  const double w = q.numerator * std::sqrt(s.under_root) / q.denomirator;
  finish_roots(log, line, p_text, surd, true, p.denomirator != 1 ? APPROX(p) : p_text, APPROX(w));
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
