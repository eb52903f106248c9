// The incomplete equations: a x^2 = 0, a x^2 + c = 0 by isolating x^2, and a x^2 + b x = 0 by
// factoring out x.
#include <cmath>
#include <cstdint>
#include <string>

#include "arith/fraction.hpp"
#include "arith/numbers.hpp"
#include "arith/sqroot.hpp"
#include "solver/quadratic.hpp"
#include "solver/step_text.hpp"

namespace zetra {

namespace {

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
std::string rational_roots(step_log& log, fraction m, const fraction& r) {
  std::string_view iu;
  if (m.numerator < 0) {
    m.numerator = -m.numerator;
    iu = " <b>i</b>";
  }
  std::string line = cat({"x = &#177;", iu, ROOT(VAL(m)), " = &#177;"});
  if (!iu.empty() && is_one(m)) {
    line += iu;
  } else {
    append(line, {VAL(r), iu});
  }
  if (m.denomirator != 1) taller_root_sign(line);
  log.append(line);

  return cat({root_text(1, negated(r), iu), BR, root_text(2, r, iu)});
}

// x = +-k sqrt(u) / d otherwise. When the denominator of m is a perfect square only the
// numerator is split; otherwise sqrt(n/d) is written sqrt(n*d)/d, and n*d (up to about 10^30)
// is split exactly in 128 bits.
std::string irrational_roots(step_log& log, fraction m, const fraction& r) {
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
  std::string line = cat({"x", SUB("1,2"), " = ", " &#177; ", iu, ROOT(VAL(m))});
  if (m.denomirator != 1) taller_root_sign(line);
  double d = m.denomirator;
  if (r.denomirator != 0) {
    d = r.denomirator;
  } else {
    append(line, {" = ", " &#177; ", iu,
                  FRAC(ROOT({NUM(m.numerator), "*", NUM(m.denomirator)}), number_text(d))});
  }
  const std::string d_text = number_text(d);
  if (k > 1) {
    const std::string square_factor = ROOT({k_text, "*", k_text, "*", u});
    append(line, {" = ", " &#177; ", iu, d != 1 ? FRAC(square_factor, d_text) : square_factor});
  }
  log.append(line);

  std::string R = cat({k > 1 ? k_text : std::string(), ROOT(u)});
  if (d != 1) R = FRAC(R, d_text);
  const double v = static_cast<double>(k) * std::sqrt(u_value) / d;
  const std::string root1 = cat(
      {"x", SUB("1"), " = ", " - ", R, iu, GAP3, "(x", SUB("1"), " = ", APPROX(0 - v), iu, ")"});
  const std::string root2 =
      cat({"x", SUB("2"), " = ", R, iu, GAP3, "(x", SUB("2"), " = ", APPROX(0 + v), iu, ")"});
  return cat({root1, BR, root2});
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
  log.append({GAP5, "|", FOLLOW(m)});  // -c added to both sides
  log.append({LEAD2(a), "  = ", VAL(m)});
  if (a.numerator != 1) {
    log.join_previous_line();
    log.append({GAP5, "| : ", LEAD(a)});
    m = division(m, a, false);
    log.append({"x^2 = ", VAL(m)});
  }
  const fraction r = square_root(m);
  log.append_and_finish(r.numerator > 0 && r.denomirator != 0 ? rational_roots(log, m, r)
                                                              : irrational_roots(log, m, r));
}

void solve_by_factoring(step_log& log, const fraction& a, const fraction& b) {
  const std::string factor = cat({LEAD1(a), FOLLOW(b)});
  log.append({"x * (", factor, ")", " = 0"});
  log.append({"x = 0", GAP3, log.MSG(26), GAP3, factor, " = 0"});
  fraction n = negated(b);
  log.append({factor, " = 0", GAP5, "|", FOLLOW(n)});
  log.append({LEAD1(a), " = ", VAL(n)});
  if (a.numerator != 0 && a.numerator != 1) {
    log.join_previous_line();
    log.append({GAP5, "| : ", LEAD(a)});
    n = division(n, a, true);
  }
  log.append({"x = ", VAL(n)});

  // Ascending order.
  const fraction zero;
  const fraction& x1 = n.numerator >= 0 ? zero : n;
  const fraction& x2 = n.numerator >= 0 ? n : zero;
  log.append_and_finish(cat({root_text(1, x1, ""), BR, root_text(2, x2, "")}));
}

}  // namespace zetra
