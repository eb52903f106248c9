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

// The root text of x_i with its mixed number and decimal value.
std::string root_text(int i, const fraction& x) {
  const std::string index = SUB(std::to_string(i));
  std::string text = cat({"x", index, " = ", VAL(x)});
  if (x.numerator != 0 && x.denomirator != 1) {
    if (std::fabs(x.numerator) > x.denomirator) append(text, {" = ", MIXED(x)});
    append(text, {GAP3, "(x", index, " = ", APPROX(x), ")"});
  }
  return text;
}

// D = 0: x = -b / (2a).
void one_root(step_log& log, const fraction& a, const fraction& b, const fraction& nb,
              const fraction& a2) {
  const fraction x = negated(division(b, a2, true));
  // The solution is plain text with a plain minus and slash, apart from the mixed number.
  std::string solution = cat({"x = ", number(x.numerator)});
  std::string step = cat(
      {"x = ", FRAC({VAL(nb)}, {"2 * ", VALP(a)}), " = ", FRAC(VAL(nb), VALP(a2)), " = ", VAL(x)});
  if (x.denomirator != 1) {
    std::string tail;
    if (std::fabs(x.numerator) > x.denomirator) tail = cat({" = ", MIXED(x)});
    append(tail, {GAP3, "(x = ", APPROX(x), ")"});
    append(solution, {"/", number(x.denomirator), tail});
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
  const std::string a2_text = VALP(a2);
  log.append({
      "x",
      SUB("1,2"),
      " = ",
      FRAC({nb_text, " &#177; ", ROOT(VAL(D))}, {"2 * ", VALP(a)}),
      " = ",
      FRAC({nb_text, " &#177; ", VAL(r)}, {a2_text}),
      BR,  //
      "x",
      SUB("1"),
      " = ",
      FRAC({nb_text, " - ", VAL(r)}, {a2_text}),
      " = ",  //
      FRAC(VAL(n1), a2_text),
      " = ",
      VAL(x1),
      BR,  //
      "x",
      SUB("2"),
      " = ",
      FRAC({nb_text, " + ", VAL(r)}, {a2_text}),
      " = ",  //
      FRAC(VAL(n2), a2_text),
      " = ",
      VAL(x2),
  });
  std::string solution = cat({root_text(1, x1), BR, root_text(2, x2)});
  log.append(solution);
  log.finish(std::move(solution));
}

// D > 0 otherwise: x = p +- q sqrt(u) with D = k^2 u.
void irrational_roots(step_log& log, const fraction& a, const fraction& nb, const fraction& a2,
                      const fraction& D) {
  const sqroot s = sqrt_root(D.numerator * D.denomirator);
  const double k = s.before_root;
  const std::string u = number(s.under_root);
  const fraction p = division(nb, a2, true);
  const fraction q = division(fraction{k, 1}, a2, true);
  const std::string m = std::fabs(q.numerator) > 1 ? number(std::fabs(q.numerator)) : "";
  const std::string W =
      q.denomirator != 1 ? FRAC({m, ROOT(u)}, {NUMP(q.denomirator)}) : cat({m, ROOT(u)});
  const std::string nb_text = VAL(nb);
  const std::string p_text = VAL(p);
  const std::string a2_text = VALP(a2);

  std::string line =
      cat({"x", SUB("1,2"), " = ", FRAC({nb_text, " &#177; ", ROOT(VAL(D))}, {"2 * ", VALP(a)})});
  const std::string kt = k > 1 ? number(k) : "";
  if (k > 1) {
    append(line, {" = ", FRAC({nb_text, " &#177; ", ROOT({kt, "*", kt, "*", u})}, {a2_text})});
  }
  append(line, {" = ", FRAC({nb_text, " &#177; ", kt, ROOT(u)}, {a2_text})});
  append(line, {" = ", p_text, " &#177; ", W});

  const double pr = p.numerator / p.denomirator;
  const double qr = q.numerator * std::sqrt(s.under_root) / q.denomirator;
  const std::string root1 = cat({"x", SUB("1"), " = ", p_text, " - ", W, GAP3, "(x", SUB("1"),
                                 " = ", APPROX(pr - std::fabs(qr)), ")"});
  const std::string root2 = cat({"x", SUB("2"), " = ", p_text, " + ", W, GAP3, "(x", SUB("2"),
                                 " = ", APPROX(pr + std::fabs(qr)), ")"});
  log.append({line, BR, root1, BR, root2});
  std::string solution = cat({root1, BR, root2});
  log.append(solution);
  log.finish(std::move(solution));
}

// Each value that left the exact range shows as the overflow value.
fraction shown(const fraction& f) {
  return is_overflow(f) ? overflow_fraction() : f;
}

}  // namespace

void solve_general(step_log& log, const fraction& a, const fraction& b, const fraction& c) {
  const fraction b2 = shown(multiplication(b, b, true));
  fraction ac4 = multiplication(a, c, true);
  ac4.numerator = round_half_up(ac4.numerator * 4);
  ac4 = shown(ac4);
  const fraction D = shown(subtraction(b2, ac4, true));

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
