#include "present/terms.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "arith/numbers.hpp"
#include "present/buffered_out.hpp"
#include "present/characters.hpp"
#include "present/forms.hpp"
#include "present/markup.hpp"
#include "present/text_clean.hpp"

namespace zetra {

namespace {

constexpr std::string_view minus_blank = "&#8209; ";
constexpr std::string_view blank_minus_blank = " &#8209; ";
static_assert(minus_blank.substr(0, 7) == m_minus && blank_minus_blank.substr(1) == minus_blank);

// Every term is written piece by piece through a buffer into the text it belongs to; the
// functions returning a term of its own wrap these.

// Inlined: the name and the fallback are literals at every call, whose copies then become moves.
// `shown`: the power as the log shows it, a superscript, instead of in plain notation.
[[gnu::always_inline]] inline void append_variable(buffered_out& out, std::string_view name,
                                                   int power, std::string_view fallback,
                                                   bool shown = false) {
  if (power == 2) {
    out << name << (shown ? std::string_view("<sup>2</sup>") : "^2");  // nearly every power
  } else if (power > 1) {
    out << name << (shown ? std::string_view("<sup>") : "^") << number_chars(power);
    if (shown) out << "</sup>";
  } else if (power == 1) {
    out << name;
  } else {
    out << fallback;
  }
}
static_assert(std::string_view("<sup>2</sup>").substr(0, 5) == res_format2[12] &&
              std::string_view("<sup>2</sup>").substr(6) == res_format2[13]);

[[gnu::always_inline]] inline void append_x_power(buffered_out& out, int power,
                                                  std::string_view fallback, bool shown = false) {
  append_variable(out, "x", power, fallback, shown);
}

// Coefficients are integers held in doubles; their shortest text is their plain digits.
void append_digits(buffered_out& out, double x) {
  out << number_chars(x);
}

void append_fraction_of_digits(buffered_out& out, double n, double d) {
  append_frac_markup(out, number_chars(n), number_chars(d));
}

void append_leading_value1(buffered_out& out, const fraction& value, int power, bool zero,
                           int paren_mode, bool mixed, bool shown = false) {
  const double n = value.numerator;
  const double d = value.denomirator;
  const bool always = paren_mode == paren_always;
  if (is_overflow(value)) {
    if (always) out << '(';
    append_frac_markup(out, std::string_view("NaN"), std::string_view("NaN"));
    if (power > 0) {
      out << ' ';
      append_x_power(out, power, "", shown);
    }
    if (always) out << ')';
    return;
  }
  if (n == 0) {
    if (zero) out << '0';
    return;
  }

  const bool negative = n < 0;
  const bool wrap_negative = negative && paren_mode == paren_negative;
  if (always) out << '(';
  if (n == 1 && d == 1) {
    append_x_power(out, power, "1", shown);
  } else if (d == 1) {
    if (wrap_negative) out << '(';
    if (negative) out << minus_blank;
    if (n != -1) append_digits(out, std::fabs(n));
    append_x_power(out, power, n == -1 ? "1" : "", shown);
    if (wrap_negative) out << ')';
  } else {
    if (negative) out << (wrap_negative ? "( &#8209; " : minus_blank);
    const double magnitude = std::fabs(n);
    const double r = mixed && magnitude > d ? std::fmod(magnitude, d) : 0;
    if (r != 0) {
      append_whole_markup(out, number_chars((magnitude - r) / d));
      append_fraction_of_digits(out, r, d);
    } else {
      append_fraction_of_digits(out, magnitude, d);
    }
    if (wrap_negative) out << ')';
    if (power > 0) {
      out << ' ';
      append_x_power(out, power, "", shown);
    }
  }
  if (always) out << ')';
}

void append_following_value1(buffered_out& out, const fraction& value, int power) {
  const double n = value.numerator;
  const double d = value.denomirator;
  if (is_overflow(value) || n == 0) return;
  out << (n < 0 ? blank_minus_blank : " + ");
  if (d == 1) {
    if (n != 1 && n != -1) append_digits(out, std::fabs(n));
    append_x_power(out, power, n == 1 || n == -1 ? "1" : "");
    return;
  }
  append_fraction_of_digits(out, std::fabs(n), d);
  if (power > 0) {
    out << ' ';
    append_x_power(out, power, "");
  }
}

// The power part of decimal mode: the square as the superscript-two entity.
void append_power_part2(buffered_out& out, int power, std::string_view fallback) {
  if (power > 2) {
    out << "x^" << number_chars(power);
  } else if (power == 2) {
    out << "x&#178;";
  } else if (power == 1) {
    out << 'x';
  } else {
    out << fallback;
  }
}

void append_value2(buffered_out& out, double value, int power, bool leading, bool zero,
                   int paren_mode) {
  if (leading || zero) {
    if (value == 0) {
      if (zero) out << '0';
      return;
    }
    const bool wrap = paren_mode == paren_always || (paren_mode == paren_negative && value < 0);
    if (wrap) out << '(';
    if (value == 1) {
      append_power_part2(out, power, "1");
    } else if (value == -1) {
      out << '-';
      append_power_part2(out, power, "1");
    } else {
      out << number_chars(value);
      append_power_part2(out, power, "");
    }
    if (wrap) out << ')';
    return;
  }
  if (value == 0) return;
  if (value == 1 || value == -1) {
    out << (value == 1 ? " + " : blank_minus_blank);
    append_power_part2(out, power, "1");
    return;
  }
  out << (value < 0 ? blank_minus_blank : " + ") << number_chars(std::fabs(value));
  append_power_part2(out, power, "");
}

}  // namespace

void append_value1(buffered_out& out, const fraction& value, int power, bool leading, bool zero,
                   int paren_mode, bool mixed) {
  if (leading || zero) {
    append_leading_value1(out, value, power, zero, paren_mode, mixed);
  } else {
    append_following_value1(out, value, power);
  }
}

void repeat_value1(buffered_out& out, const fraction& value, std::size_t from, std::size_t to,
                   int paren_mode) {
  // The parentheses append_leading_value1 writes around the text of paren_none: none around a
  // zero, and the opening one of a negative fraction keeps a blank before its minus.
  std::string_view open;
  if (paren_mode == paren_always) {
    if (is_overflow(value) || value.numerator != 0) open = "(";
  } else if (paren_mode == paren_negative && !is_overflow(value) && value.numerator < 0) {
    open = value.denomirator == 1 ? "(" : "( ";
  }
  out << open;
  out.repeat(from, to);
  if (!open.empty()) out << ')';
}

std::string display_variable(std::string_view name, int power, std::string_view fallback) {
  std::string s;
  buffered_out out(s);
  append_variable(out, name, power, fallback);
  return out.flush();
}

void append_value1(std::string& out, const fraction& value, int power, bool leading, bool zero,
                   int paren_mode, bool mixed) {
  buffered_out o(out);
  append_value1(o, value, power, leading, zero, paren_mode, mixed);
}

std::string display_value1(const fraction& value, int power, bool leading, bool zero,
                           int paren_mode, bool mixed) {
  std::string s;
  buffered_out out(s);
  append_value1(out, value, power, leading, zero, paren_mode, mixed);
  return out.flush();
}

std::string display_value2(double value, int power, bool leading, bool zero, int paren_mode) {
  std::string s;
  buffered_out out(s);
  append_value2(out, value, power, leading, zero, paren_mode);
  return out.flush();
}

namespace {

void append_equation_text(std::string& s, const fraction& a, const fraction& b, const fraction& c,
                          bool shown) {
  const bool a_zero = a.numerator == 0;
  const bool b_zero = b.numerator == 0;
  buffered_out out(s);
  append_leading_value1(out, a, 2, false, paren_none, false, shown);
  append_value1(out, b, 1, a_zero, false, paren_none, false);
  // With a and b both zero, c leads and reads "0" when it is zero as well.
  append_value1(out, c, 0, a_zero && b_zero, a_zero && b_zero, paren_none, false);
  out << " = 0";
  // The terms start and end with no blank and hold single blanks, so the sum has nothing to
  // collapse.
}

}  // namespace

void append_equation_text(std::string& s, const fraction& a, const fraction& b, const fraction& c) {
  append_equation_text(s, a, b, c, false);
}

void append_shown_equation_text(std::string& s, const fraction& a, const fraction& b,
                                const fraction& c) {
  append_equation_text(s, a, b, c, true);
}

void append_shown_lead_value1(std::string& out, const fraction& value, int power) {
  buffered_out o(out);
  append_leading_value1(o, value, power, false, paren_none, false, true);
}

std::string equation_text(const fraction& a, const fraction& b, const fraction& c) {
  std::string s;
  append_equation_text(s, a, b, c);
  return s;
}

void append_equation_text(std::string& s, double a, double b, double c) {
  const bool a_zero = a == 0;
  const bool b_zero = b == 0;
  buffered_out out(s);
  append_value2(out, a, 2, true, false, paren_none);
  append_value2(out, b, 1, a_zero, false, paren_none);
  append_value2(out, c, 0, a_zero && b_zero, a_zero && b_zero, paren_none);
  out << " = 0";
  // As for fractions: nothing to collapse.
}

std::string equation_text(double a, double b, double c) {
  std::string s;
  append_equation_text(s, a, b, c);
  return s;
}

namespace {

// A coefficient as typed: the whole part unless it reads 0, then the fraction of the typed
// numerator and denominator (the numerator alone for a whole value typed without denominator).
void append_typed_part(buffered_out& out, const fraction& v, const std::array<std::string, 3>& row,
                       const std::array<double, 3>& values) {
  const std::string& whole = row[0];
  if (!whole.empty() && whole != "-") {
    const double w = int_value(values[0]);
    if (w != 0) append_whole_markup(out, number_chars(std::fabs(w)));
  }
  const double k = std::fabs(int_value(values[1]));
  if (k != 0) {
    if (v.denomirator != 1 || !row[2].empty()) {
      append_fraction_of_digits(out, k, std::fabs(int_value(values[2])));
    } else {
      append_digits(out, k);
    }
  }
}

// The entered equation's pieces, written with the white space its clean-up (trim, collapse)
// leaves: a piece that starts with a blank loses it at the start of the text and after a blank.
// Every other blank stands alone inside a piece.
class typed_equation_out {
 public:
  typed_equation_out(buffered_out& out, bool after_blank)
      : out_(out), start_(out.size()), after_blank_(after_blank) {}
  // A piece with a blank at its start.
  void spaced(std::string_view piece) {
    out_ << (after_blank_ ? piece.substr(1) : piece);
    after_blank_ = piece.back() == ' ';
  }
  // A piece with no blank at either end; it may be empty.
  template <typename Write>
  void unspaced(Write write) {
    const std::size_t before = out_.size();
    write(out_);
    if (out_.size() != before) after_blank_ = false;
  }
  bool empty() const { return out_.size() == start_; }

 private:
  buffered_out& out_;
  std::size_t start_;
  bool after_blank_;
};

// The operator in front of a typed b or c term.
void append_sign(typed_equation_out& out, const fraction& v) {
  if (v.numerator < 0) {
    out.spaced(blank_minus_blank);
  } else if (!out.empty()) {
    out.spaced(" + ");
  }
}

// The entered equation as typed, `square` standing after a's term.
void append_typed_equation(typed_equation_out& out, std::string_view square, const fraction& a,
                           const fraction& b, const fraction& c, int form,
                           const fraction_cells& cells, const fraction_cell_values& values) {
  const int shape = effective_form(form);
  const bool form3 = shape == 3;
  const auto typed = [&](const fraction& v, std::size_t row) {
    out.unspaced([&](buffered_out& o) { append_typed_part(o, v, cells[row], values[row]); });
  };
  const auto zero = [&out] { out.unspaced([](buffered_out& o) { o << '0'; }); };
  if (a.numerator == -1 && a.denomirator == 1) {
    out.spaced(blank_minus_blank);
  } else if (!(a.numerator == 1 && a.denomirator == 1)) {
    if (a.numerator < 0) out.spaced(blank_minus_blank);
    typed(a, 0);
  }
  if (a.numerator != 0) out.spaced(square);

  if (b.numerator != 0) {
    append_sign(out, b);
    typed(b, 1);
    if (!form3) out.spaced(" x");
  }
  if (form3 && out.empty()) zero();

  if (c.numerator != 0) {
    append_sign(out, c);
    typed(c, shape == 1 ? 2 : 1);
    if (out.empty()) zero();
  }
  if (out.empty()) zero();
  out.spaced(" = 0");
}

}  // namespace

fraction_cell_values read_fraction_cells(const fraction_cells& cells, std::size_t rows) {
  fraction_cell_values values{};
  for (std::size_t row = 0; row < std::min(rows, cells.size()); ++row) {
    for (std::size_t cell = 0; cell < cells[row].size(); ++cell) {
      values[row][cell] = text_value(cells[row][cell]);
    }
  }
  return values;
}

void show_original(std::string& original, const fraction& a, const fraction& b, const fraction& c,
                   int form, const fraction_cells& cells) {
  show_original(original, a, b, c, form, cells, read_fraction_cells(cells));
}

void show_original(std::string& original, const fraction& a, const fraction& b, const fraction& c,
                   int form, const fraction_cells& cells, const fraction_cell_values& values) {
  {
    buffered_out out(original);
    typed_equation_out typed(out, original.empty() || is_space(original.back()));
    append_typed_equation(typed, " x^2", a, b, c, form, cells, values);
  }
  // What `original` held before is trimmed and collapsed as well.
  const std::string_view trimmed = trim_space(original);
  const auto begin = static_cast<std::size_t>(trimmed.data() - original.data());
  original.resize(begin + trimmed.size());
  original.erase(0, begin);
  collapse_space_in_place(original);
}

void write_shown_original(std::string& shown, const fraction& a, const fraction& b,
                          const fraction& c, int form, const fraction_cells& cells,
                          const fraction_cell_values& values) {
  // The markup conversion of the typed text changes only its square: the typed parts are digits
  // in markup, whose "/" and "_" stand next to no digit.
  shown.clear();
  buffered_out out(shown);
  typed_equation_out typed(out, true);
  constexpr std::string_view square = " x<sup>2</sup>";
  static_assert(square.substr(2, 5) == res_format2[12] && square.substr(8) == res_format2[13]);
  append_typed_equation(typed, square, a, b, c, form, cells, values);
}

}  // namespace zetra
