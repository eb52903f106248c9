// The first half of the quadratic solution: the entry guard, clearing the denominators with
// their least common multiple, dividing out the common factor of the numerators, and the
// choice of the case.
#include <array>
#include <cassert>
#include <cmath>
#include <string>

#include "arith/fraction.hpp"
#include "arith/numbers.hpp"
#include "present/terms.hpp"
#include "solver/quadratic.hpp"
#include "solver/step_text.hpp"

namespace zetra {

namespace {

// Items joined by ",", as the LCM and GCD lines list them.
std::string listed(const std::array<double, 3>& values, const std::array<bool, 3>& shown) {
  std::string list;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (!shown[i]) continue;
    if (!list.empty()) list += ",";
    list += number_chars(values[i]);
  }
  return list;
}

#ifndef NDEBUG
// The last line of a log that ends with a line break, without that break.
std::string_view last_line(std::string_view log) {
  constexpr std::string_view br = BR;
  if (!log.ends_with(br)) return {};
  log.remove_suffix(br.size());
  const std::size_t start = log.rfind(br);
  return start == std::string_view::npos ? log : log.substr(start + br.size());
}
#endif

// Both bounds at once: NaN (from an overflowed coefficient) fails them as well.
bool in_range(double x) {
  return x >= 1 && x <= mg_nMax;
}

// The least common multiple of the denominators of the nonzero coefficients.
double common_denominator(const fraction& a, const fraction& b, const fraction& c) {
  if (!is_zero(a) && !is_zero(b)) {
    double L = NOK(a.denomirator, b.denomirator);
    if (!is_zero(c)) L = NOK(L, c.denomirator);
    return L;
  }
  if (!is_zero(a) && !is_zero(c)) return NOK(a.denomirator, c.denomirator);
  if (!is_zero(b) && !is_zero(c)) return NOK(b.denomirator, c.denomirator);
  if (!is_zero(a)) return a.denomirator;
  return 1;
}

// The greatest common divisor of the magnitudes of the nonzero numerators.
double common_factor(const fraction& a, const fraction& b, const fraction& c) {
  // An overflowed coefficient has no divisor; NOD(0, |c|) alone would still give |c|.
  if (is_overflow(a) || is_overflow(b) || is_overflow(c)) return 0;
  const double na = std::fabs(a.numerator);
  const double nb = std::fabs(b.numerator);
  const double nc = std::fabs(c.numerator);
  if (na != 0 && nb != 0) {
    double G = NOD(na, nb);
    if (nc != 0) G = NOD(G, nc);
    return G;
  }
  if (na != 0 && nc != 0) return NOD(na, nc);
  if (nb != 0 && nc != 0) return NOD(nb, nc);
  return 1;  // a single nonzero coefficient is never divided
}

}  // namespace

quadro_end quadro_exact(solve_texts& texts, int language, fraction a, fraction b, fraction c) {
  step_log log{texts, language};
  if (a.denomirator <= 0 || b.denomirator <= 0 || c.denomirator <= 0) {
    log.reject();
    return quadro_end::rejected;
  }
  // The lines that name a common factor and the equation it applies to, and the equation lines,
  // each written clean with the equation as the log shows it. A factor line follows the line of
  // its equation, whose shown text is still the log's last chunk. The equation lines leave the
  // working equations alone: m_equation1 keeps the driver's text until they are set at the end.
  const auto factor_line = [&log](msg name, const std::string& list, std::string_view factor,
                                  std::string_view operation) {
    assert(log.texts.m_result_new() == last_line(log.texts.mg_result) &&
           "the factor line follows the line of its equation");
    std::string& line = log.step();
    append(line, {log.MSG(name), "(", list, ") = ", factor, BR});
    // The equation's text lies in the log the step is built in: copied there by its place.
    log.texts.repeat_last_chunk();
    append(line, {GAP5, operation, factor});
    log.append_step();
  };
  // The equation a x^2 + b x + c = 0 as a line, written as the log shows it; `equation` takes
  // the line's text.
  const auto equation_line = [&log](const fraction& a, const fraction& b, const fraction& c,
                                    std::string& equation) {
    append_shown_equation_text(log.step(), a, b, c);
    log.append_step();
    equation.assign(log.texts.m_result_new());
  };

  // Clearing the denominators. Nothing to clear in x^2 + c = 0 (c may stay a fraction there).
  bool multiplied = false;
  std::string& el = texts.step_equations[0];
  el.clear();
  if (!(is_one(a) && is_zero(b))) {
    const double L = round_half_up(common_denominator(a, b, c));
    if (!in_range(L)) {
      log.reject();
      return quadro_end::rejected;
    }
    if (L != 1) {
      const std::array<double, 3> denominators{a.denomirator, b.denomirator, c.denomirator};
      const std::array<bool, 3> listed_ones{!is_zero(a) && a.denomirator != 1,
                                            !is_zero(b) && b.denomirator != 1,
                                            !is_zero(c) && c.denomirator != 1};
      const int k = listed_ones[0] + listed_ones[1] + listed_ones[2];
      const std::string l_text = number_text(L);
      if (k >= 2) {
        factor_line(msg::lcm, listed(denominators, listed_ones), l_text, "| * ");
      } else if (k == 1) {
        log.join_previous_line();
        log.append_clean({GAP5, "| * ", l_text});
      }
      const fraction multiplier{L, 1};
      a = multiplication(a, multiplier, true);
      b = multiplication(b, multiplier, true);
      c = multiplication(c, multiplier, true);
      equation_line(a, b, c, el);
      multiplied = true;
    }
  }

  // Dividing out the common factor.
  bool divided = false;
  std::string& eg = texts.step_equations[1];
  eg.clear();
  const double G = round_half_up(common_factor(a, b, c));
  if (!in_range(G)) {
    // The working equations as the equation line with the denominators cleared leaves them.
    if (multiplied) {
      texts.m_equation1 = texts.m_result_new();
      texts.m_equation2 = texts.m_result_new();
    }
    log.reject();
    return quadro_end::rejected;
  }
  if (G != 1) {
    const std::array<double, 3> magnitudes{std::fabs(a.numerator), std::fabs(b.numerator),
                                           std::fabs(c.numerator)};
    const std::string g_text = number_text(G);
    if (magnitudes[0] == magnitudes[1] && magnitudes[1] == magnitudes[2]) {
      log.join_previous_line();
      log.append_clean({GAP5, "| : ", g_text});
    } else {
      const std::array<bool, 3> nonzero{magnitudes[0] != 0, magnitudes[1] != 0, magnitudes[2] != 0};
      factor_line(msg::gcd, listed(magnitudes, nonzero), g_text, "| :");
    }
    const fraction divisor{G, 1};
    a = division(a, divisor, true);
    b = division(b, divisor, true);
    c = division(c, divisor, true);
    equation_line(a, b, c, eg);
    divided = true;
  }
  // The working and the normalised equation, as the overflow report shows them.
  if (divided) texts.m_equation1 = eg;
  texts.m_equation2.clear();  // its storage is kept from solve to solve
  append(texts.m_equation2, {BR, divided ? eg : el, BR});
  texts.facts.normalised = solve_facts::coefficients{a, b, c};

  if (is_zero(a)) {
    line_exact(log, b, c);
  } else if (is_zero(b) && is_zero(c)) {
    solve_square_only(log, a);
  } else if (is_zero(b)) {
    solve_without_x(log, a, c);
  } else if (is_zero(c)) {
    solve_by_factoring(log, a, b);
  } else {
    solve_general(log, a, b, c);
  }
  return quadro_end::finished;
}

}  // namespace zetra
