// The section's exact facts, checked in independent 128-bit rational arithmetic over the golden
// solves and a few thousand random entries: the vertex form expands back to the normalised
// equation, the roots p -+ q sqrt(u) solve it, Vieta's identities hold, and the roots are the
// page's own.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "solve_records.hpp"
#include "solver/extras_forms.hpp"
#include "solver/quadratic_facts.hpp"
#include "solver/solve_session.hpp"

namespace zetra {
namespace {

__extension__ typedef __int128 i128;

// An exact rational with overflow detection; any overflow makes the value unusable.
struct rational {
  i128 n = 0;
  i128 d = 1;
  bool ok = true;
};

i128 gcd(i128 a, i128 b) {
  if (a < 0) a = -a;
  if (b < 0) b = -b;
  while (b != 0) {
    const i128 t = a % b;
    a = b;
    b = t;
  }
  return a;
}

rational make(i128 n, i128 d, bool ok = true) {
  if (!ok || d == 0) return {0, 1, false};
  if (d < 0) {
    n = -n;
    d = -d;
  }
  const i128 g = gcd(n, d);
  return g > 1 ? rational{n / g, d / g, true} : rational{n, d, true};
}

rational of(const fraction& f) {
  return make(static_cast<i128>(f.numerator), static_cast<i128>(f.denomirator));
}

rational mul(const rational& x, const rational& y) {
  i128 n, d;
  const bool overflow =
      __builtin_mul_overflow(x.n, y.n, &n) || __builtin_mul_overflow(x.d, y.d, &d);
  return make(n, d, x.ok && y.ok && !overflow);
}

rational add(const rational& x, const rational& y) {
  i128 a, b, n, d;
  const bool overflow = __builtin_mul_overflow(x.n, y.d, &a) ||
                        __builtin_mul_overflow(y.n, x.d, &b) || __builtin_add_overflow(a, b, &n) ||
                        __builtin_mul_overflow(x.d, y.d, &d);
  return make(n, d, x.ok && y.ok && !overflow);
}

rational neg(const rational& x) {
  return {-x.n, x.d, x.ok};
}

rational whole(i128 n) {
  return {n, 1, true};
}

bool equal(const rational& x, const rational& y) {
  return x.ok && y.ok && x.n == y.n && x.d == y.d;
}

// Checks every identity for one normalised equation; returns false when the checker itself
// would overflow (the case is then not counted).
bool check_facts(const quadratic_facts& f) {
  const rational a = of(f.a), b = of(f.b), c = of(f.c);
  const rational h = of(f.h), k = of(f.k), p = of(f.p), q = of(f.q);
  const rational u = whole(static_cast<i128>(f.u));

  // a (x - h)^2 + k = a x^2 - 2ah x + (a h^2 + k)
  const rational linear = neg(mul(whole(2), mul(a, h)));
  const rational constant = add(mul(a, mul(h, h)), k);
  // The roots p -+ q sqrt(u) (times i for complex roots) solve a x^2 + b x + c = 0: the rational
  // part a (p^2 +- q^2 u) + b p + c and the surd part (2ap + b) q both vanish.
  const rational q2u = mul(mul(q, q), u);
  const bool complex = f.kind == root_kind::complex_pair;
  const rational rational_part =
      add(add(mul(a, add(mul(p, p), complex ? neg(q2u) : q2u)), mul(b, p)), c);
  const rational surd_part = mul(add(mul(whole(2), mul(a, p)), b), q);
  const rational sum = add(p, p);
  const rational product = add(mul(p, p), complex ? q2u : neg(q2u));
  const rational minus_b_over_a = mul(neg(b), make(a.d, a.n));
  const rational c_over_a = mul(c, make(a.d, a.n));
  for (const rational* r : {&linear, &constant, &rational_part, &surd_part, &sum, &product,
                            &minus_b_over_a, &c_over_a}) {
    if (!r->ok) return false;
  }

  EXPECT_TRUE(equal(linear, b)) << "the vertex form's x term";
  EXPECT_TRUE(equal(constant, c)) << "the vertex form's constant";
  EXPECT_TRUE(equal(rational_part, whole(0))) << "the roots solve the equation";
  EXPECT_TRUE(equal(surd_part, whole(0))) << "the roots' surd parts cancel";
  EXPECT_TRUE(equal(sum, minus_b_over_a)) << "x1 + x2 = -b/a";
  EXPECT_TRUE(equal(product, c_over_a)) << "x1 x2 = c/a";
  EXPECT_TRUE(equal(of(f.sum), sum)) << "the section's own sum";
  EXPECT_TRUE(equal(of(f.product), product)) << "the section's own product";
  EXPECT_TRUE(equal(of(f.minus_b_over_a), minus_b_over_a));
  EXPECT_TRUE(equal(of(f.c_over_a), c_over_a));
  // Every value the section writes is in lowest terms: the page never shows 10/24.
  for (const fraction* v : {&f.h, &f.k, &f.q, &f.x1, &f.x2, &f.sum, &f.product, &f.minus_b_over_a,
                            &f.c_over_a, &f.half_b, &f.square, &f.b2_4a, &f.p_square, &f.q2u}) {
    EXPECT_EQ(gcd(static_cast<i128>(v->numerator), static_cast<i128>(v->denomirator)), 1)
        << v->numerator << "/" << v->denomirator;
  }
  // u is free of square factors: the surd is simplified as far as the page simplifies it.
  for (double s = 2; s * s <= f.u; ++s) EXPECT_NE(std::fmod(f.u, s * s), 0) << f.u;
  EXPECT_EQ(f.kind == root_kind::one_real, f.q.numerator == 0);
  return true;
}

// The decimal value the page gives for x_i in its solution text, if it gives one.
std::optional<double> page_approximation(const std::string& solution, int i) {
  const std::string key = "(x<sub>" + std::to_string(i) + "</sub> = ";
  const std::size_t at = solution.find(key);
  if (at == std::string::npos) return std::nullopt;
  return std::strtod(solution.c_str() + at + key.size(), nullptr);
}

// The section's x1 and x2 are the page's: same exact text for rational roots, same decimal
// value for surds.
void check_same_roots(const quadratic_facts& f, const std::string& solution) {
  if (f.kind != root_kind::two_real) return;
  for (int i = 1; i <= 2; ++i) {
    SCOPED_TRACE(i);
    if (f.rational_roots()) {
      EXPECT_NE(solution.find("x<sub>" + std::to_string(i) + "</sub> = " + exact_root_text(f, i)),
                std::string::npos)
          << solution;
    } else {
      const std::optional<double> shown = page_approximation(solution, i);
      ASSERT_TRUE(shown.has_value()) << solution;
      const double x = f.p.numerator / f.p.denomirator +
                       (i == 1 ? -1 : 1) * f.q.numerator / f.q.denomirator * std::sqrt(f.u);
      EXPECT_NEAR(*shown, x, 1e-7 * std::max(1.0, std::fabs(x))) << solution;
    }
  }
}

struct tally {
  int checked = 0;
  int quadratic = 0;
};

void check_solve(const entry_input& entry, int language, tally& t) {
  solve_session session(language);
  session.builds_pages = false;
  if (session.btn_solve2Click(entry) != solve_outcome::solved) return;
  if (!session.texts.facts.normalised) return;
  const solve_facts::coefficients& e = *session.texts.facts.normalised;
  if (e.a.numerator == 0) return;
  ++t.quadratic;
  const std::optional<quadratic_facts> f = quadratic_facts_of(e.a, e.b, e.c);
  if (!f) return;
  if (!check_facts(*f)) return;
  check_same_roots(*f, session.texts.m_solution);
  ++t.checked;
}

// quadratic_facts_of works small whole coefficients in integers; it must give exactly what the
// page's fraction steps give (a zero's sign aside, which no text shows).
void expect_same_facts(const quadratic_facts& x, const quadratic_facts& y) {
  const auto same = [](const fraction& f, const fraction& g) {
    return f.numerator == g.numerator && f.denomirator == g.denomirator;
  };
  const std::pair<const fraction*, const fraction*> fields[] = {
      {&x.a, &y.a},
      {&x.b, &y.b},
      {&x.c, &y.c},
      {&x.half_b, &y.half_b},
      {&x.square, &y.square},
      {&x.b2_4a, &y.b2_4a},
      {&x.h, &y.h},
      {&x.k, &y.k},
      {&x.D, &y.D},
      {&x.p, &y.p},
      {&x.q, &y.q},
      {&x.x1, &y.x1},
      {&x.x2, &y.x2},
      {&x.p_square, &y.p_square},
      {&x.q2u, &y.q2u},
      {&x.sum, &y.sum},
      {&x.product, &y.product},
      {&x.minus_b_over_a, &y.minus_b_over_a},
      {&x.c_over_a, &y.c_over_a},
  };
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    EXPECT_TRUE(same(*fields[i].first, *fields[i].second))
        << "field " << i << ": " << fields[i].first->numerator << "/"
        << fields[i].first->denomirator << " vs " << fields[i].second->numerator << "/"
        << fields[i].second->denomirator;
  }
  // Small terms, where claimed, hold for every field: the forms then write each value from
  // the digit table unchecked.
  if (x.small_terms) {
    for (const auto& field : fields) {
      const fraction& v = *field.first;
      EXPECT_TRUE(std::fabs(v.numerator) < 2147483648.0 && v.numerator == std::trunc(v.numerator))
          << v.numerator;
      EXPECT_TRUE(v.denomirator >= 1 && v.denomirator < 2147483648.0 &&
                  v.denomirator == std::trunc(v.denomirator))
          << v.denomirator;
    }
  }
  EXPECT_EQ(x.kind, y.kind);
  EXPECT_EQ(x.u, y.u);
  EXPECT_EQ(x.first_larger, y.first_larger);
}

TEST(ExtrasExact, WholeCoefficientsGiveThePagesFractionSteps) {
  constexpr double top = 8388608;  // the largest magnitude worked in integers
  std::vector<std::array<double, 3>> rows = {
      {1, -3, 2},     {-1, 3, -2}, {4, 12, 9},      {1, 2, 5},        {3, 0, -2},
      {2, -3, 0},     {1, 0, 0},   {-7, 0, 0},      {-25, -100, 52},  {7, 13, -11},
      {-4, 4, -1},    {6, 1, -1},  {top, top, top}, {-top, top, top}, {top, -top, -top},
      {top, 1, -top}, {1, top, 1}, {top + 1, 1, 1},  // past the integer range: both are the
                                                     // fraction steps
  };
  // The largest coefficients whose facts have small terms throughout.
  rows.insert(rows.end(), {{16383, 16383, -16383}, {-16383, 16383, 16383}});
  std::mt19937 random(23);
  for (int n = 0; n < 3000; ++n) {
    const int magnitude = std::uniform_int_distribution<int>(1, 23)(random);
    std::uniform_int_distribution<std::int64_t> pick(-(std::int64_t{1} << magnitude),
                                                     std::int64_t{1} << magnitude);
    rows.push_back({static_cast<double>(pick(random)), static_cast<double>(pick(random)),
                    static_cast<double>(pick(random))});
    if (rows.back()[0] == 0) rows.back()[0] = 1;
  }
  for (const auto& [a, b, c] : rows) {
    SCOPED_TRACE(std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c));
    const std::optional<quadratic_facts> shortcut =
        quadratic_facts_of(fraction{a, 1}, fraction{b, 1}, fraction{c, 1});
    const std::optional<quadratic_facts> steps =
        quadratic_facts_by_fraction_steps(fraction{a, 1}, fraction{b, 1}, fraction{c, 1});
    ASSERT_EQ(shortcut.has_value(), steps.has_value());
    if (shortcut) expect_same_facts(*shortcut, *steps);
    // The line b x + c = 0 with the same numbers: its root as the page's division gives it.
    fraction root = division(fraction{-c, 1}, fraction{b == 0 ? 1 : b, 1}, true);
    reduce(root);
    const std::optional<fraction> line = linear_root(fraction{b == 0 ? 1 : b, 1}, fraction{c, 1});
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->numerator, root.numerator);
    EXPECT_EQ(line->denomirator, root.denomirator);
  }
}

TEST(ExtrasExact, HoldOverTheGoldenSolves) {
  tally t;
  for (const solve_record& record : load_records()) {
    SCOPED_TRACE(record.name);
    check_solve(record.entry, record.language, t);
  }
  EXPECT_GT(t.checked, 20);
  // Only the overflow report's huge coefficients may leave the exact range.
  EXPECT_GE(t.checked + 3, t.quadratic);
}

TEST(ExtrasExact, HoldOverRandomEntries) {
  std::mt19937 random(20261225);
  const auto pick = [&random](int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(random);
  };
  tally t;
  for (int n = 0; n < 4000; ++n) {
    entry_input entry;
    entry.form = n % 10 == 0 ? 2 : n % 10 == 1 ? 3 : 1;
    entry.operators = {pick(0, 1) ? "+" : "-", pick(0, 1) ? "+" : "-"};
    if (n % 2 == 0) {
      entry.mode = mode_decimals;
      for (auto& row : entry.cells) {
        const int value = pick(-999, 999);
        // Whole numbers and numbers with one or two decimals, as a user types them.
        const int decimals = pick(0, 2);
        std::string text = std::to_string(std::abs(value));
        if (decimals > 0) {
          while (text.size() <= static_cast<std::size_t>(decimals)) text.insert(0, "0");
          text.insert(text.size() - static_cast<std::size_t>(decimals), ".");
        }
        row[0] = (value < 0 ? "-" : "") + text;
      }
    } else {
      entry.mode = mode_fractions;
      for (auto& row : entry.cells) {
        row[0] = pick(0, 3) == 0 ? "" : std::to_string(pick(-9, 9));
        row[1] = std::to_string(pick(0, 12));
        row[2] = std::to_string(pick(1, 12));
      }
    }
    SCOPED_TRACE(entry.cells[0][0] + " " + entry.cells[1][0] + " " + entry.cells[2][0]);
    check_solve(entry, 1, t);
  }
  EXPECT_GT(t.checked, 3000);
  EXPECT_EQ(t.checked, t.quadratic) << "small coefficients never leave the exact range";
}

}  // namespace
}  // namespace zetra
