// The general equation a x^2 + b x + c = 0: the coefficients, the discriminant with each
// product, and the real roots (one, two rational, two irrational), or the overflow report.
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

// D = 0: x = -b / (2a).
void one_root(step_log& log, const fraction& a, const fraction& b, const fraction& nb,
              const fraction& a2) {
  const fraction x = negated(division(b, a2, true));
  // The solution is plain text with a plain minus and slash, apart from the mixed number.
  std::string solution = cat({"x = ", number_text(x.numerator)});
  std::string step = cat(
      {"x = ", FRAC({VAL(nb)}, {"2 * ", VALP(a)}), " = ", FRAC(VAL(nb), VALP(a2)), " = ", VAL(x)});
  if (x.denomirator != 1) {
    std::string tail;
    if (std::fabs(x.numerator) > x.denomirator) tail = cat({" = ", MIXED(x)});
    append(tail, {GAP3, "(x = ", APPROX(x), ")"});
    append(solution, {"/", number_text(x.denomirator), tail});
    step += tail;
  }
  log.append(step);
  log.finish(std::move(solution));
}

// D > 0 a perfect square, r = sqrt(D).
void rational_roots(step_log& log, const fraction& a, const fraction& nb, const fraction& a2,
                    const fraction& D, const fraction& r) {
  const fraction n1 = subtraction(nb, r, true);
  const fraction x1 = division(n1, a2, true);
  const fraction n2 = summa(nb, r, true);
  const fraction x2 = division(n2, a2, true);
  const std::string nb_text = VAL(nb);
  const std::string r_text = VAL(r);
  const std::string a2_text = VALP(a2);
  // x_i = (-b -+ r) / 2a = n_i / 2a, then its value.
  const auto root_steps = [&](std::string_view i, std::string_view sign, const fraction& n,
                              const fraction& x) {
    return cat({"x", SUB(i), " = ", FRAC({nb_text, sign, r_text}, {a2_text}), " = ",
                FRAC(VAL(n), a2_text), " = ", VAL(x)});
  };
  log.append({formula_step(a, nb_text, "", D), " = ",
              FRAC({nb_text, " &#177; ", r_text}, {a2_text}), BR, root_steps("1", " - ", n1, x1),
              BR, root_steps("2", " + ", n2, x2)});
  log.append_and_finish(cat({root_text(1, x1, ""), BR, root_text(2, x2, "")}));
}

// D > 0 otherwise: x = p +- q sqrt(u) with D = k^2 u.
void irrational_roots(step_log& log, const fraction& a, const fraction& nb, const fraction& a2,
                      const fraction& D) {
  const sqroot s = sqrt_root(D.numerator * D.denomirator);
  const double k = s.before_root;
  const std::string u = number_text(s.under_root);
  const fraction p = division(nb, a2, true);
  const fraction q = division(fraction{k, 1}, a2, true);
  const std::string m = std::fabs(q.numerator) > 1 ? number_text(std::fabs(q.numerator)) : "";
  const std::string W =
      q.denomirator != 1 ? FRAC({m, ROOT(u)}, {NUMP(q.denomirator)}) : cat({m, ROOT(u)});
  const std::string nb_text = VAL(nb);
  const std::string p_text = VAL(p);

  std::string line = formula_step(a, nb_text, "", D);
  append_surd_steps(line, nb_text, "", VALP(a2), k, u);
  append(line, {" = ", p_text, " &#177; ", W});

  const double pr = p.numerator / p.denomirator;
  const double qr = q.numerator * std::sqrt(s.under_root) / q.denomirator;
  const std::string root1 = cat({"x", SUB("1"), " = ", p_text, " - ", W, GAP3, "(x", SUB("1"),
                                 " = ", APPROX(pr - std::fabs(qr)), ")"});
  const std::string root2 = cat({"x", SUB("2"), " = ", p_text, " + ", W, GAP3, "(x", SUB("2"),
                                 " = ", APPROX(pr + std::fabs(qr)), ")"});
  log.append({line, BR, root1, BR, root2});
  log.append_and_finish(cat({root1, BR, root2}));
}

// Each value that left the exact range shows as the overflow value.
fraction shown(const fraction& f) {
  return is_overflow(f) ? overflow_fraction() : f;
}

}  // namespace

std::string formula_step(const fraction& a, std::string_view nb_text, std::string_view unit,
                         const fraction& radicand) {
  return cat({"x", SUB("1,2"), " = ",
              FRAC({nb_text, " &#177; ", unit, ROOT(VAL(radicand))}, {"2 * ", VALP(a)})});
}

void append_surd_steps(std::string& line, std::string_view nb_text, std::string_view unit,
                       std::string_view a2_text, double k, std::string_view u) {
  const std::string kt = k > 1 ? number_text(k) : "";
  if (k > 1) {
    append(line,
           {" = ", FRAC({nb_text, " &#177; ", unit, ROOT({kt, "*", kt, "*", u})}, {a2_text})});
  }
  append(line, {" = ", FRAC({nb_text, " &#177; ", unit, kt, ROOT(u)}, {a2_text})});
}

void solve_general(step_log& log, const fraction& a, const fraction& b, const fraction& c) {
  const fraction b2 = shown(multiplication(b, b, true));
  fraction ac4 = multiplication(a, c, true);
  ac4.numerator = round_half_up(ac4.numerator * 4);
  ac4 = shown(ac4);
  const fraction D = shown(subtraction(b2, ac4, true));
  log.texts.facts.discriminant = D;

  const std::string lines = cat({
      "a = ",
      VAL(a),
      GAP5,
      "b = ",
      VAL(b),
      GAP5,
      "c = ",
      VAL(c),
      BR,  //
      "D = b&#178; - 4 * a * c",
      BR,  //
      "D = ",
      VALB(b),
      "&#178; - 4 * ",
      VALP(a),
      " * ",
      VALP(c),
      " = ",
      VAL(b2),
      ac4.numerator >= 0 ? " - " : " + ",
      VAL(ac4.numerator >= 0 ? ac4 : negated(ac4)),  //
      " = ",
      VAL(D),
      BR,
  });

  // A product or difference beyond the exact range: both equations, the three lines, and
  // "NaN" in place of the roots. The solution text stays empty.
  if (is_overflow(D) || is_overflow(b2) || is_overflow(ac4)) {
    log.append({log.texts.m_equation1, BR, log.texts.m_equation2, BR, BR, lines, "NaN", BR});
    log.finish("");
    return;
  }

  const fraction nb = negated(b);
  fraction a2{a.numerator * 2, a.denomirator};
  reduce(a2);
  if (D.numerator > 0) {
    log.append({lines, "D &#62; 0 =&#62; x", SUB("1,2"), " = ",
                FRAC({"-b &#177; ", ROOT("D")}, {"2 * a"})});
    const fraction r = square_root(D);
    if (r.numerator > 0 && r.denomirator != 0) {
      rational_roots(log, a, nb, a2, D, r);
    } else {
      irrational_roots(log, a, nb, a2, D);
    }
  } else if (D.numerator == 0) {
    log.append({lines, "D = 0 =&#62; x = ", FRAC("-b", "2 * a")});
    one_root(log, a, b, nb, a2);
  } else {
    log.append({lines, "D &#60; 0 =&#62; x", SUB("1,2"), " = ",
                FRAC({"-b &#177; i * ", ROOT("-D")}, {"2 * a"})});
    complex_roots(log, a, nb, a2, D);
  }
}

}  // namespace zetra
