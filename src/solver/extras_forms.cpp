#include "solver/extras_forms.hpp"

#include <cmath>
#include <string_view>

#include "arith/numbers.hpp"
#include "present/terms.hpp"
#include "solver/step_text.hpp"

namespace zetra {

namespace {

constexpr std::string_view unit = "<b>i</b>";
// The exponent 2 as the markup conversion writes it; the section's texts are written in
// markup directly, so they need no conversion.
constexpr std::string_view squared = "<sup>2</sup>";
constexpr std::string_view solution_open = "<div class=\"font1\">";
constexpr std::string_view solution_close = "</div>";

bool same(const fraction& x, const fraction& y) {
  return x.numerator == y.numerator && x.denomirator == y.denomirator;
}

// v x as a following term: " + 3/2 x", " &#8209; x".
std::string follow1(const fraction& v) {
  return display_value1(v, 1, false, false, paren_none, false);
}

// v x^2 as a leading term: "3x<sup>2</sup>", "&#8209; x<sup>2</sup>".
std::string lead2(const fraction& v) {
  return cat({display_value1(v, 1, true, false, paren_none, false), squared});
}

// The coefficient a in front of a parenthesis: nothing for 1, the minus alone for -1.
std::string coefficient(const fraction& a) {
  if (is_one(a)) return "";
  if (a.numerator == -1 && a.denomirator == 1) return cat({m_minus, " "});
  return LEAD(a);
}

// VAL(v), and the mixed number after it when v is an improper fraction.
std::string value_and_mixed(const fraction& v) {
  std::string text = VAL(v);
  if (v.denomirator != 1 && std::fabs(v.numerator) > v.denomirator) append(text, {" = ", MIXED(v)});
  return text;
}

// The surd q sqrt(u) as the page writes it: m√u over q's denominator, m left out when 1.
std::string surd(const fraction& q, double u) {
  const std::string m = q.numerator > 1 ? number_text(q.numerator) : "";
  const std::string root = cat({m, ROOT(number_text(u))});
  return q.denomirator != 1 ? FRAC(root, NUMP(q.denomirator)) : root;
}

// The imaginary part q i sqrt(u) as the page writes it: "2<b>i</b>", "<b>i</b>", "<b>i</b>√3/2",
// "<b>i</b>*√2".
std::string imaginary(const quadratic_facts& f) {
  if (f.u == 1) return is_one(f.q) ? std::string(unit) : cat({VAL(f.q), unit});
  if (f.q.denomirator != 1) return cat({unit, surd(f.q, f.u)});
  return cat({unit, "*", surd(f.q, f.u)});
}

// The part after p of a root: q sqrt(u), or q i sqrt(u).
std::string irrational_part(const quadratic_facts& f) {
  return f.kind == root_kind::complex_pair ? imaginary(f) : surd(f.q, f.u);
}

// The root with the minus (sign < 0) or the plus.
std::string signed_root(const quadratic_facts& f, int sign) {
  const std::string part = irrational_part(f);
  if (is_zero(f.p)) return sign < 0 ? cat({m_minus, " ", part}) : part;
  return cat({VAL(f.p), sign < 0 ? " - " : " + ", part});
}

// The factor x - x_i.
std::string factor(const quadratic_facts& f, int i) {
  if (f.rational_roots()) {
    const fraction& x = i == 1 ? f.x1 : f.x2;
    if (is_zero(x)) return "x";
    return cat({"(x", FOLLOW(negated(x)), ")"});
  }
  // x - (p -+ r) = x - p +- r
  const bool first = i == 1;
  return cat({"(x", FOLLOW(negated(f.p)), first ? " + " : " - ", irrational_part(f), ")"});
}

std::string x_sub(std::string_view i) {
  return cat({"x", SUB(i)});
}

void append_line(std::string& out, std::string_view line) {
  out += line;
  out += "<br>";
}

void append_solution_block(std::string& out, std::string_view line) {
  out += solution_open;
  out += line;
  out += solution_close;
}

}  // namespace

std::string exact_root_text(const quadratic_facts& f, int i) {
  if (f.rational_roots()) return VAL(i == 1 ? f.x1 : f.x2);
  return signed_root(f, i == 1 ? -1 : 1);
}

void append_vertex_form(std::string& out, const quadratic_facts& f) {
  const std::string A = coefficient(f.a);
  const std::string c_term = FOLLOW(f.c);
  append_line(out, cat({"y = ", lead2(f.a), follow1(f.b), c_term}));
  if (!is_zero(f.b)) {
    if (!is_one(f.a)) {
      const fraction b_over_a = division(f.b, f.a, true);
      append_line(out, cat({"y = ", A, "(x", squared, follow1(b_over_a), ")", c_term}));
    }
    const std::string square = cat({"(x", FOLLOW(f.half_b), ")", squared});
    if (is_one(f.a)) {
      append_line(out, cat({"y = ", square, FOLLOW(negated(f.square)), c_term}));
    } else {
      append_line(out, cat({"y = ", A, "(", square, FOLLOW(negated(f.square)), ")", c_term}));
      append_line(out, cat({"y = ", A, square, FOLLOW(negated(f.b2_4a)), c_term}));
    }
  }
  const fraction nb = negated(f.b);
  append_line(out, cat({"h = ", FRAC(cat({m_minus, "b"}), "2 * a"), " = ",
                        FRAC(VAL(nb), cat({"2 * ", VALP(f.a)})), " = ", value_and_mixed(f.h)}));
  append_line(out, cat({"k = c ", m_minus, " ", FRAC("b&#178;", "4 * a"), " = ", VAL(f.c), " ",
                        m_minus, " ", FRAC(cat({VALB(f.b), "&#178;"}), cat({"4 * ", VALP(f.a)})),
                        " = ", value_and_mixed(f.k)}));
  const std::string shifted =
      is_zero(f.h) ? lead2(f.a) : cat({A, "(x", FOLLOW(negated(f.h)), ")", squared});
  append_solution_block(out, cat({"y = ", shifted, FOLLOW(f.k)}));
}

void append_factored_form(std::string& out, const quadratic_facts& f) {
  const std::string A = coefficient(f.a);
  const std::string minus = cat({" ", m_minus, " "});
  if (f.kind == root_kind::one_real) {
    append_line(out, cat({"y = a(x", minus, x_sub("1"), ")", squared}));
    const std::string x = is_zero(f.p) ? "x" : cat({"(x", FOLLOW(negated(f.p)), ")"});
    append_solution_block(out, cat({"y = ", A, x, squared}));
    return;
  }
  append_line(out, cat({"y = a(x", minus, x_sub("1"), ")(x", minus, x_sub("2"), ")"}));
  append_solution_block(out, cat({"y = ", A, factor(f, 1), factor(f, 2)}));
}

void append_vieta_check(std::string& out, const quadratic_facts& f) {
  const auto bracketed = [&f](int i) {
    if (f.rational_roots()) return VALP(i == 1 ? f.x1 : f.x2);
    return cat({"(", exact_root_text(f, i), ")"});
  };
  const std::string x1 = bracketed(1);
  const std::string x2 = bracketed(2);
  const std::string sum_lhs = cat({x_sub("1"), " + ", x_sub("2")});
  const std::string product_lhs = cat({x_sub("1"), " * ", x_sub("2")});
  const std::string minus_b_a = FRAC(cat({m_minus, "b"}), "a");
  const std::string c_a = FRAC("c", "a");

  append_line(out, cat({sum_lhs, " = ", x1, " + ", x2, " = ", VAL(f.sum)}));
  append_line(out, cat({minus_b_a, " = ", FRAC(VAL(negated(f.b)), VALP(f.a)), " = ",
                        VAL(f.minus_b_over_a)}));

  std::string product = cat({product_lhs, " = ", x1, " * ", x2, " = "});
  if (!f.rational_roots()) {
    // (p - r)(p + r) = p^2 - r^2, and r^2 = -q^2 u for r = q i sqrt(u).
    const std::string r = f.u == 1 ? VAL(f.q) : surd(f.q, f.u);
    const bool complex = f.kind == root_kind::complex_pair;
    const fraction second = complex ? f.q2u : negated(f.q2u);
    if (is_zero(f.p)) {
      append(product, {complex ? "" : cat({m_minus, " "}), "(", r, ")", squared, " = "});
    } else {
      // A fraction squared needs its parentheses as much as a negative number does.
      const std::string base = f.p.denomirator != 1 ? VALB(f.p) : VALP(f.p);
      append(product, {base, squared, complex ? " + " : cat({" ", m_minus, " "}), "(", r, ")",
                       squared, " = ", VAL(f.p_square), FOLLOW(second), " = "});
    }
  }
  append_line(out, cat({product, VAL(f.product)}));
  append_line(out, cat({c_a, " = ", FRAC(VAL(f.c), VALP(f.a)), " = ", VAL(f.c_over_a)}));

  const std::string_view sum_relation = same(f.sum, f.minus_b_over_a) ? " = " : " &#8800; ";
  const std::string_view product_relation = same(f.product, f.c_over_a) ? " = " : " &#8800; ";
  append_solution_block(
      out, cat({sum_lhs, sum_relation, minus_b_a, "<br>", product_lhs, product_relation, c_a}));
}

}  // namespace zetra
