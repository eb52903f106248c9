// The general equation a x^2 + b x + c = 0: the coefficients, the discriminant with each
// product, and the real roots (one, two rational, two irrational), or the overflow report.
#include <cmath>
#include <string>
#include <utility>

#include "arith/fraction.hpp"
#include "arith/numbers.hpp"
#include "arith/sqroot.hpp"
#include "present/buffered_out.hpp"
#include "present/markup.hpp"
#include "present/terms.hpp"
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
  const std::string_view nb_text = log.value(0, nb);
  const std::string_view r_text = log.value(1, r);
  const std::string_view a2_text = log.value(2, a2, true);
  std::string& step_text = log.step();
  append_formula_step(step_text, a, nb_text, "", D);
  {
    // Through a buffer: the steps are many short pieces.
    buffered_out step(step_text);
    // x_i = (-b -+ r) / 2a = n_i / 2a, then its value.
    const auto root_steps = [&](std::string_view i, std::string_view sign, const fraction& n,
                                const fraction& x) {
      step << "x" << ma_mg_resFormat(16) << i << ma_mg_resFormat(17) << " = " << ma_mg_resFormat(4)
           << nb_text << sign << r_text << frac_markup_middle << a2_text << ma_mg_resFormat(8)
           << " = " << ma_mg_resFormat(4);
      append_value1(step, n, 0, true, true, paren_none, false);
      step << frac_markup_middle << a2_text << ma_mg_resFormat(8) << " = ";
      append_value1(step, x, 0, true, true, paren_none, false);
    };
    step << " = " << ma_mg_resFormat(4) << nb_text << " &#177; " << r_text << frac_markup_middle
         << a2_text << ma_mg_resFormat(8) << BR;
    root_steps("1", " - ", n1, x1);
    step << BR;
    root_steps("2", " + ", n2, x2);
  }
  log.append_step();
  std::string& solution = log.start_solution();
  append_root_text(solution, 1, x1, "");
  solution += BR;
  append_root_text(solution, 2, x2, "");
  log.append_and_finish_solution();
}

// D > 0 otherwise: x = p +- q sqrt(u) with D = k^2 u.
void irrational_roots(step_log& log, const fraction& a, const fraction& nb, const fraction& a2,
                      const fraction& D) {
  const sqroot s = sqrt_root(D.numerator * D.denomirator);
  const double k = s.before_root;
  const number_chars u(s.under_root);
  const fraction p = division(nb, a2, true);
  const fraction q = division(fraction{k, 1}, a2, true);
  const number_chars m_digits(std::fabs(q.numerator));
  const std::string_view m = std::fabs(q.numerator) > 1 ? m_digits.view() : "";
  // W, the surd with its factor and denominator, stands in the last step and in both roots.
  std::string& W = log.texts.step_piece;
  W.clear();
  append_surd(W, "", "", m, u, q.denomirator);
  const std::string_view nb_text = log.value(0, nb);
  const std::string_view p_text = log.value(1, p);

  const double pr = p.numerator / p.denomirator;
  const double qr = q.numerator * std::sqrt(s.under_root) / q.denomirator;
  std::string& solution = log.start_solution();
  append_surd_root(solution, "1", {p_text, " - ", W}, pr - std::fabs(qr), "");
  solution += BR;
  append_surd_root(solution, "2", {p_text, " + ", W}, pr + std::fabs(qr), "");

  std::string& line = log.step();
  append_formula_step(line, a, nb_text, "", D);
  append_surd_steps(line, nb_text, "", log.value(2, a2, true), k, u);
  append(line, {" = ", p_text, " &#177; ", W, BR, solution});
  log.append_step();
  log.append_and_finish_solution();
}

// Each value that left the exact range shows as the overflow value.
fraction shown(const fraction& f) {
  return is_overflow(f) ? overflow_fraction() : f;
}

}  // namespace

void append_formula_step(std::string& out, const fraction& a, std::string_view nb_text,
                         std::string_view unit, const fraction& radicand) {
  // Through a buffer: the formula is many short pieces.
  buffered_out o(out);
  o << "x" << ma_mg_resFormat(16) << "1,2" << ma_mg_resFormat(17) << " = " << ma_mg_resFormat(4)
    << nb_text << " &#177; " << unit << ma_mg_resFormat(18);
  append_value1(o, radicand, 0, true, true, paren_none, false);
  o << ma_mg_resFormat(19) << frac_markup_middle << "2 * ";
  append_value1(o, a, 0, true, true, paren_negative, false);
  o << ma_mg_resFormat(8);
}

void append_surd_steps(std::string& line, std::string_view nb_text, std::string_view unit,
                       std::string_view a2_text, double k, std::string_view u) {
  const number_chars k_digits(k);
  const std::string_view kt = k > 1 ? k_digits.view() : "";
  // Through a buffer: the steps are many short pieces.
  buffered_out out(line);
  const auto fraction_over_2a = [&](auto&& radicand, std::string_view factor) {
    out << " = " << ma_mg_resFormat(4) << nb_text << " &#177; " << unit << factor
        << ma_mg_resFormat(18);
    radicand();
    out << ma_mg_resFormat(19) << frac_markup_middle << a2_text << ma_mg_resFormat(8);
  };
  if (k > 1) fraction_over_2a([&] { out << kt << "*" << kt << "*" << u; }, "");
  fraction_over_2a([&] { out << u; }, kt);
}

void append_surd(std::string& out, std::string_view unit, std::string_view unit_times,
                 std::string_view m, std::string_view u, double denominator) {
  const bool built_up = denominator != 1;
  out += built_up ? unit : unit_times;
  if (built_up) open_FRAC(out);
  out += m;
  open_ROOT(out);
  out += u;
  close_ROOT(out);
  if (built_up) {
    FRAC_over(out);
    // A positive denominator reads as its digits; NUMP for any other, without a string of its own
    // for the common case.
    if (denominator > 0) {
      out += number_chars(denominator).view();
    } else {
      out += NUMP(denominator);
    }
    close_FRAC(out);
  }
}

void solve_general(step_log& log, const fraction& a, const fraction& b, const fraction& c) {
  const fraction b2 = shown(multiplication(b, b, true));
  fraction ac4 = multiplication(a, c, true);
  ac4.numerator = round_half_up(ac4.numerator * 4);
  ac4 = shown(ac4);
  const fraction D = shown(subtraction(b2, ac4, true));
  log.texts.facts.discriminant = D;

  // A product or difference beyond the exact range: both equations, the three lines, and
  // "NaN" in place of the roots. The solution text stays empty.
  const bool overflow = is_overflow(D) || is_overflow(b2) || is_overflow(ac4);
  {
    // Through a buffer: the lines are many short pieces.
    buffered_out step(log.step());
    const auto value = [&step](const fraction& v, int paren_mode) {
      append_value1(step, v, 0, true, true, paren_mode, false);
    };
    // Each coefficient is worked out once: the discriminant's line repeats its text.
    const auto first_value = [&step, &value](const fraction& v) {
      const std::size_t from = step.size();
      value(v, paren_none);
      return std::pair{from, step.size()};
    };
    const auto value_again = [&step](const fraction& v, std::pair<std::size_t, std::size_t> at,
                                     int paren_mode) {
      repeat_value1(step, v, at.first, at.second, paren_mode);
    };
    if (overflow) step << log.texts.m_equation1 << BR << log.texts.m_equation2 << BR << BR;
    step << "a = ";
    const auto a_text = first_value(a);
    step << GAP5 << "b = ";
    const auto b_text = first_value(b);
    step << GAP5 << "c = ";
    const auto c_text = first_value(c);
    step << BR << "D = b&#178; - 4 * a * c" << BR << "D = ";
    value_again(b, b_text, paren_always);
    step << "&#178; - 4 * ";
    value_again(a, a_text, paren_negative);
    step << " * ";
    value_again(c, c_text, paren_negative);
    step << " = ";
    value(b2, paren_none);
    step << (ac4.numerator >= 0 ? " - " : " + ");
    value(ac4.numerator >= 0 ? ac4 : negated(ac4), paren_none);
    step << " = ";
    value(D, paren_none);
    step << BR;
    if (overflow) {
      step << "NaN" << BR;
    } else if (D.numerator == 0) {
      step << "D = 0 =&#62; x = " << ma_mg_resFormat(4) << "-b" << frac_markup_middle << "2 * a"
           << ma_mg_resFormat(8);
    } else {
      // The formula of the case, as -b and a stand for any coefficients.
      const bool real = D.numerator > 0;
      step << (real ? "D &#62; 0 =&#62; x" : "D &#60; 0 =&#62; x") << ma_mg_resFormat(16) << "1,2"
           << ma_mg_resFormat(17) << " = " << ma_mg_resFormat(4) << "-b &#177; "
           << (real ? "" : "i * ") << ma_mg_resFormat(18) << (real ? "D" : "-D")
           << ma_mg_resFormat(19) << frac_markup_middle << "2 * a" << ma_mg_resFormat(8);
    }
  }
  if (overflow) {
    log.append_raw_step();
    log.finish("");
    return;
  }

  const fraction nb = negated(b);
  fraction a2{a.numerator * 2, a.denomirator};
  reduce(a2);
  log.append_step();
  if (D.numerator > 0) {
    const fraction r = square_root(D);
    if (r.numerator > 0 && r.denomirator != 0) {
      rational_roots(log, a, nb, a2, D, r);
    } else {
      irrational_roots(log, a, nb, a2, D);
    }
  } else if (D.numerator == 0) {
    one_root(log, a, b, nb, a2);
  } else {
    complex_roots(log, a, nb, a2, D);
  }
}

}  // namespace zetra
