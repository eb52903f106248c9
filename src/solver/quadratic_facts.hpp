// The exact facts behind the section after the worked solution: the vertex, the roots as
// p -+ q sqrt(u), and both sides of Vieta's formulas, all in the exact arithmetic of the page.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

#include "arith/fraction.hpp"

namespace zetra {

enum class root_kind {
  two_real,      ///< D > 0: x = p -+ q sqrt(u)
  one_real,      ///< D = 0: x = p (q is 0)
  complex_pair,  ///< D < 0: x = p -+ q i sqrt(u)
};

struct quadratic_facts {
  fraction a, b, c;  ///< the normalised coefficients; a is nonzero
  fraction half_b;   ///< b/(2a), the term that completes the square
  fraction square;   ///< (b/(2a))^2
  fraction b2_4a;    ///< b^2/(4a) = a (b/(2a))^2
  fraction h, k;     ///< the vertex: h = -b/(2a), k = c - b^2/(4a)
  fraction D;        ///< b^2 - 4ac
  root_kind kind = root_kind::two_real;
  fraction p, q;  ///< the roots' rational part -b/(2a) and coefficient |sqrt(|D|)/(2a)| / sqrt(u)
  double u = 1;   ///< square-free radicand; 1 when the roots are rational (or complex rational)
  bool first_larger = false;  ///< the page's x1 is p + q sqrt(u) (rational roots with a < 0)
  fraction x1, x2;            ///< the page's x1 and x2 when the roots are rational (real and u = 1)
  fraction p_square;          ///< p^2
  fraction q2u;               ///< q^2 u
  fraction sum;               ///< x1 + x2 from the roots: 2p (the surd parts cancel)
  fraction product;         ///< x1 x2 from the roots: p^2 - q^2 u, or p^2 + q^2 u for complex roots
  fraction minus_b_over_a;  ///< -b/a
  fraction c_over_a;        ///< c/a
  /// Every numerator and denominator above is a whole number below 2^31 in magnitude, every
  /// denominator positive (small whole coefficients); false says nothing.
  bool small_terms = false;

  /// Real roots without a surd: x1 and x2 hold them.
  bool rational_roots() const { return kind != root_kind::complex_pair && u == 1; }
};

/// The numerator and the denominator of v are whole numbers below 2^31 in magnitude and the
/// denominator is positive: its text is a few digits from a table.
inline bool has_small_terms(const fraction& v) {
  const double n = v.numerator;
  const double d = v.denomirator;
  return std::fabs(n) < 2147483648.0 && d >= 1 && d < 2147483648.0 &&
         n == static_cast<double>(static_cast<std::int32_t>(n)) &&
         d == static_cast<double>(static_cast<std::int32_t>(d));
}

/// The facts of a x^2 + b x + c = 0 for normalised coefficients with a nonzero; nothing when a
/// value leaves the exact range (the page then shows its overflow report or huge numbers).
std::optional<quadratic_facts> quadratic_facts_of(const fraction& a, const fraction& b,
                                                  const fraction& c);

/// The same facts built by the page's fraction steps alone; quadratic_facts_of takes integer
/// arithmetic where the coefficients are small whole numbers and agrees with this everywhere.
std::optional<quadratic_facts> quadratic_facts_by_fraction_steps(const fraction& a,
                                                                 const fraction& b,
                                                                 const fraction& c);

/// The exact root of the linear equation b x + c = 0 (b nonzero): -c/b; nothing on overflow.
std::optional<fraction> linear_root(const fraction& b, const fraction& c);

}  // namespace zetra
