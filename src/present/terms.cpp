#include "present/terms.hpp"

#include <cmath>
#include <initializer_list>
#include <string>

#include "arith/numbers.hpp"
#include "present/markup.hpp"
#include "present/text_clean.hpp"

namespace zetra {

namespace {

// Texts are joined by appending only: g++ 12 at -O3 warns falsely (-Wrestrict) on
// `"(" + s + ")"`.
std::string cat(std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  for (const std::string_view p : parts) size += p.size();
  std::string s;
  s.reserve(size);
  for (const std::string_view p : parts) s.append(p);
  return s;
}

void parenthesise(std::string& s) {
  s = cat({"(", s, ")"});
}

// Coefficients are integers held in doubles; their shortest text is their plain digits.
std::string digits(double x) {
  return number_text(x);
}

constexpr std::string_view minus_blank = "&#8209; ";
constexpr std::string_view blank_minus_blank = " &#8209; ";
static_assert(minus_blank.substr(0, 7) == m_minus && blank_minus_blank.substr(1) == minus_blank);

std::string x_power(int power, std::string_view fallback) {
  return display_variable("x", power, fallback);
}

std::string leading_value1(const fraction& value, int power, bool zero, int paren_mode,
                           bool mixed) {
  const double n = value.numerator;
  const double d = value.denomirator;
  std::string s;
  if (is_overflow(value)) {
    s = frac_markup("NaN", "NaN");
    if (power > 0) s.append(" ").append(x_power(power, ""));
    if (paren_mode == paren_always) parenthesise(s);
    return s;
  }
  if (n == 0) return zero ? "0" : "";

  const bool negative = n < 0;
  const bool wrap_negative = negative && paren_mode == paren_negative;
  if (n == 1 && d == 1) {
    s = x_power(power, "1");
  } else if (n == -1 && d == 1) {
    s = cat({minus_blank, x_power(power, "1")});
    if (wrap_negative) parenthesise(s);
  } else if (d == 1) {
    s = cat({negative ? minus_blank : "", digits(std::fabs(n)), x_power(power, "")});
    if (wrap_negative) parenthesise(s);
  } else {
    if (negative) s = wrap_negative ? cat({"( ", minus_blank}) : std::string(minus_blank);
    const double magnitude = std::fabs(n);
    const double r = mixed && magnitude > d ? std::fmod(magnitude, d) : 0;
    if (r != 0) {
      s.append(whole_markup(digits((magnitude - r) / d)));
      s.append(frac_markup(digits(r), digits(d)));
    } else {
      s.append(frac_markup(digits(magnitude), digits(d)));
    }
    if (wrap_negative) s.append(")");
    if (power > 0) s.append(" ").append(x_power(power, ""));
  }
  if (paren_mode == paren_always) parenthesise(s);
  return s;
}

std::string following_value1(const fraction& value, int power) {
  const double n = value.numerator;
  const double d = value.denomirator;
  if (is_overflow(value) || n == 0) return "";
  if (n == 1 && d == 1) return cat({" + ", x_power(power, "1")});
  if (n == -1 && d == 1) return cat({blank_minus_blank, x_power(power, "1")});
  const std::string_view sign = n < 0 ? blank_minus_blank : " + ";
  if (d == 1) return cat({sign, digits(std::fabs(n)), x_power(power, "")});
  std::string s = cat({sign, frac_markup(digits(std::fabs(n)), digits(d))});
  if (power > 0) s.append(" ").append(x_power(power, ""));
  return s;
}

// The power part of decimal mode: the square as the superscript-two entity.
std::string power_part2(int power, std::string_view fallback) {
  if (power > 2) return cat({"x^", std::to_string(power)});
  if (power == 2) return "x&#178;";
  if (power == 1) return "x";
  return std::string(fallback);
}

}  // namespace

std::string display_variable(std::string_view name, int power, std::string_view fallback) {
  if (power > 1) return cat({name, "^", std::to_string(power)});
  if (power == 1) return std::string(name);
  return std::string(fallback);
}

std::string display_value1(const fraction& value, int power, bool leading, bool zero,
                           int paren_mode, bool mixed) {
  if (leading || zero) return leading_value1(value, power, zero, paren_mode, mixed);
  return following_value1(value, power);
}

std::string display_value2(double value, int power, bool leading, bool zero, int paren_mode) {
  if (leading || zero) {
    if (value == 0) return zero ? "0" : "";
    std::string s;
    if (value == 1) {
      s = power_part2(power, "1");
    } else if (value == -1) {
      s = cat({"-", power_part2(power, "1")});
    } else {
      s = cat({number_text(value), power_part2(power, "")});
    }
    if (paren_mode == paren_always || (paren_mode == paren_negative && value < 0)) parenthesise(s);
    return s;
  }
  if (value == 0) return "";
  if (value == 1) return cat({" + ", power_part2(power, "1")});
  if (value == -1) return cat({blank_minus_blank, power_part2(power, "1")});
  if (value < 0) return cat({blank_minus_blank, number_text(-value), power_part2(power, "")});
  return cat({" + ", number_text(value), power_part2(power, "")});
}

std::string equation_text(const fraction& a, const fraction& b, const fraction& c) {
  const bool a_zero = a.numerator == 0;
  const bool b_zero = b.numerator == 0;
  std::string s = display_value1(a, 2, true, false, paren_none, false);
  s += display_value1(b, 1, a_zero, false, paren_none, false);
  // With a and b both zero, c leads and reads "0" when it is zero as well.
  s += display_value1(c, 0, a_zero && b_zero, a_zero && b_zero, paren_none, false);
  s += " = 0";
  return collapse_space(s);
}

std::string equation_text(double a, double b, double c) {
  const bool a_zero = a == 0;
  const bool b_zero = b == 0;
  std::string s = display_value2(a, 2, true, false, paren_none);
  s += display_value2(b, 1, a_zero, false, paren_none);
  s += display_value2(c, 0, a_zero && b_zero, a_zero && b_zero, paren_none);
  s += " = 0";
  return collapse_space(s);
}

namespace {

// A coefficient as typed: the whole part unless it reads 0, then the fraction of the typed
// numerator and denominator (the numerator alone for a whole value typed without denominator).
std::string typed_part(const fraction& v, const std::array<std::string, 3>& row) {
  std::string s;
  const std::string& whole = row[0];
  if (!whole.empty() && whole != "-") {
    const double w = text_int_value(whole);
    if (w != 0) s += whole_markup(digits(std::fabs(w)));
  }
  const double k = std::fabs(text_int_value(row[1]));
  if (k != 0) {
    if (v.denomirator != 1 || !row[2].empty()) {
      s += frac_markup(digits(k), digits(std::fabs(text_int_value(row[2]))));
    } else {
      s += digits(k);
    }
  }
  return s;
}

// The operator in front of a typed b or c term.
void append_sign(std::string& t, const fraction& v) {
  if (v.numerator < 0) {
    t += blank_minus_blank;
  } else if (!t.empty()) {
    t += " + ";
  }
}

}  // namespace

void show_original(std::string& original, const fraction& a, const fraction& b, const fraction& c,
                   int form, const fraction_cells& cells) {
  const bool form3 = form != 1 && form != 2;
  std::string t;

  if (a.numerator == -1 && a.denomirator == 1) {
    t += blank_minus_blank;
  } else if (!(a.numerator == 1 && a.denomirator == 1)) {
    if (a.numerator < 0) t += blank_minus_blank;
    t += typed_part(a, cells[0]);
  }
  if (a.numerator != 0) t += " x^2";

  if (b.numerator != 0) {
    append_sign(t, b);
    t += typed_part(b, cells[1]);
    if (!form3) t += " x";
  }
  if (form3 && t.empty()) t.push_back('0');

  if (c.numerator != 0) {
    append_sign(t, c);
    t += typed_part(c, cells[form == 1 ? 2 : 1]);
    if (t.empty()) t.push_back('0');
  }
  if (t.empty()) t.push_back('0');

  t += " = 0";
  original += t;
  original = collapse_space(trim_space(original));
}

}  // namespace zetra
