// The incomplete equations: a x^2 = 0, a x^2 + c = 0 by isolating x^2, and a x^2 + b x = 0 by
// factoring out x.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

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

// LEAD, LEAD1 or LEAD2 of v (by `power`), and FOLLOW of v, written in value buffer `slot`.
std::string_view lead_term(step_log& log, std::size_t slot, const fraction& v, int power) {
  std::string& text = log.value_buffer(slot);
  append_value1(text, v, power, true, false, paren_none, false);
  return text;
}
std::string_view follow_term(step_log& log, std::size_t slot, const fraction& v) {
  std::string& text = log.value_buffer(slot);
  append_value1(text, v, 0, false, false, paren_none, false);
  return text;
}

// A positive integer held in a double (at most mg_nMax) as a 64-bit integer. Longer cells than
// the screen holds can carry NaN or values past 64 bits this far; they read as 0, an empty
// product, instead of an undefined conversion.
std::uint64_t whole_number(double x) {
  const double magnitude = std::fabs(x);
  if (!(magnitude < 18446744073709551616.0)) return 0;
  return static_cast<std::uint64_t>(magnitude);
}

// x = +-sqrt(m) when the numerator and the denominator of m are both perfect squares; r holds
// their roots.
void rational_roots(step_log& log, fraction m, const fraction& r) {
  std::string_view iu;
  if (m.numerator < 0) {
    m.numerator = -m.numerator;
    iu = " <b>i</b>";
  }
  std::string& line = log.step();
  append(line, {"x = &#177;", iu});
  open_ROOT(line);
  append_VAL(line, m);
  close_ROOT(line);
  line += " = &#177;";
  if (iu.empty() || !is_one(m)) append_VAL(line, r);
  line += iu;
  if (m.denomirator != 1) taller_root_sign(line, log.texts.step_start());
  log.append_step();

  std::string& solution = log.start_solution();
  append_root_text(solution, 1, negated(r), iu);
  solution += BR;
  append_root_text(solution, 2, r, iu);
  log.append_and_finish_solution();
}

// x = +-k sqrt(u) / d otherwise. When the denominator of m is a perfect square only the
// numerator is split; otherwise sqrt(n/d) is written sqrt(n*d)/d, and n*d (up to about 10^30)
// is split exactly in 128 bits.
void irrational_roots(step_log& log, fraction m, const fraction& r) {
  std::uint64_t k = 1;
  std::string u;
  double u_value = 1;
  if (r.denomirator != 0) {
    const sqroot s = sqrt_root(std::fabs(m.numerator));
    k = static_cast<std::uint64_t>(s.before_root);
    u = number_text(s.under_root);
    u_value = s.under_root;
  } else {
    const wide_sqroot s = sqrt_root_product(whole_number(m.numerator), whole_number(m.denomirator));
    k = s.before_root;
    u = to_digits(s.under_root);
    u_value = static_cast<double>(s.under_root);
  }
  const std::string k_text = std::to_string(k);

  std::string_view iu;
  if (m.numerator < 0) {
    m.numerator = -m.numerator;
    iu = " <b>i</b> ";
  }
  // " = +- " and the unit, with the blanks of the step single.
  const std::string_view plus_minus = iu.empty() ? " = &#177; " : " = &#177; <b>i</b> ";
  std::string& line = log.step();
  double d = m.denomirator;
  if (r.denomirator != 0) d = r.denomirator;
  const number_chars d_text(d);
  {
    // Through a buffer: the steps are many short pieces. The first root sign is the taller one
    // over a fraction.
    buffered_out out(line);
    out << "x" << ma_mg_resFormat(16) << "1,2" << ma_mg_resFormat(17) << plus_minus
        << (m.denomirator != 1 ? taller_root_open : ma_mg_resFormat(18));
    append_value1(out, m, 0, true, true, paren_none, false);
    out << ma_mg_resFormat(19);
    if (r.denomirator == 0) {
      // NUM of a whole number is its digits.
      out << plus_minus << ma_mg_resFormat(4) << ma_mg_resFormat(18) << number_chars(m.numerator)
          << "*" << number_chars(m.denomirator) << ma_mg_resFormat(19) << frac_markup_middle
          << d_text << ma_mg_resFormat(8);
    }
    if (k > 1) {
      out << plus_minus;
      if (d != 1) out << ma_mg_resFormat(4);
      out << ma_mg_resFormat(18) << k_text << "*" << k_text << "*" << u << ma_mg_resFormat(19);
      if (d != 1) out << frac_markup_middle << d_text << ma_mg_resFormat(8);
    }
  }
  log.append_step();

  // The root, over d unless d is 1.
  const auto over_d = [&](std::string& out, auto&& root) {
    if (d != 1) open_FRAC(out);
    root();
    if (d != 1) {
      FRAC_over(out);
      out += d_text;
      close_FRAC(out);
    }
  };
  std::string& R = log.texts.step_piece;
  R.clear();
  over_d(R, [&] {
    if (k > 1) R += k_text;
    open_ROOT(R);
    R += u;
    close_ROOT(R);
  });
  const double v = static_cast<double>(k) * std::sqrt(u_value) / d;
  // The step shows the solution with single blanks; the solution text itself has two before
  // the minus of the first root.
  std::string& solution = log.start_solution();
  append_surd_root(solution, "1", {"- ", R, iu}, 0 - v, iu);
  solution += BR;
  append_surd_root(solution, "2", {R, iu}, 0 + v, iu);
  log.append_solution_step();
  // The second blank stands between " =" and the minus, next to no tag and after no line break,
  // so the solution stays as clean as the step.
  solution.insert(solution.find(" = ") + 3, 1, ' ');
  log.finish_solution(true);
}

}  // namespace

void solve_square_only(step_log& log, const fraction& a) {
  if (a.numerator != 1) {
    log.join_previous_line();
    log.append({GAP5, "| : ", LEAD(a)});
    log.append("x^2 = 0");
  }
  log.append_and_finish("x = 0");
}

void solve_without_x(step_log& log, const fraction& a, const fraction& c) {
  fraction m = negated(c);
  log.join_previous_line();
  log.append_clean({GAP5, "|", follow_term(log, 0, m)});  // -c added to both sides
  std::string& line = log.step();
  append_shown_lead_value1(line, a, 2);
  append(line, {" = ", log.value(2, m)});
  log.append_step();
  if (a.numerator != 1) {
    log.join_previous_line();
    log.append_clean({GAP5, "| : ", lead_term(log, 3, a, 0)});
    m = division(m, a, false);
    std::string& quotient = log.step();
    append(quotient, {shown_square, " = ", log.value(2, m)});
    log.append_step();
  }
  const fraction r = square_root(m);
  if (r.numerator > 0 && r.denomirator != 0) {
    rational_roots(log, m, r);
  } else {
    irrational_roots(log, m, r);
  }
}

void solve_by_factoring(step_log& log, const fraction& a, const fraction& b) {
  // The factor a x + b and its leading term a x share one buffer.
  std::string& factor_text = log.value_buffer(0);
  append_value1(factor_text, a, 1, true, false, paren_none, false);
  const std::size_t a_x_size = factor_text.size();
  append_value1(factor_text, b, 0, false, false, paren_none, false);
  const std::string_view factor = factor_text;
  const std::string_view a_x = factor.substr(0, a_x_size);
  log.append_clean({"x * (", factor, ")", " = 0"});
  log.append_clean({"x = 0", GAP3, log.MSG(msg::word_or), GAP3, factor, " = 0"});
  fraction n = negated(b);
  log.append_clean({factor, " = 0", GAP5, "|", follow_term(log, 1, n)});
  log.append_clean({a_x, " = ", log.value(2, n)});
  if (a.numerator != 0 && a.numerator != 1) {
    log.join_previous_line();
    log.append_clean({GAP5, "| : ", lead_term(log, 3, a, 0)});
    n = division(n, a, true);
  }
  log.append_clean({"x = ", log.value(2, n)});

  // Ascending order.
  const fraction zero;
  const fraction& x1 = n.numerator >= 0 ? zero : n;
  const fraction& x2 = n.numerator >= 0 ? n : zero;
  std::string& solution = log.start_solution();
  append_root_text(solution, 1, x1, "");
  solution += BR;
  append_root_text(solution, 2, x2, "");
  log.append_and_finish_solution();
}

}  // namespace zetra
