#include "solver/entry.hpp"

#include <cmath>
#include <string>

#include "arith/numbers.hpp"
#include "present/forms.hpp"

namespace zetra {

namespace {

// "-" alone or followed only by zeros: the whole part gives only its minus sign.
bool is_bare_sign(std::string_view whole) {
  return !whole.empty() && whole.front() == '-' &&
         whole.find_first_not_of('0', 1) == std::string_view::npos;
}

// Exponent notation only stands for values beyond what a cell can hold (below 10^-6 or from
// 10^21 on). Their exact value is mantissa / 10^places, as long as that stays in range.
fraction exponent_form_fraction(std::string_view text, bool reduce_flag) {
  const std::size_t e = text.find('e');
  const int exponent = std::stoi(std::string(text.substr(e + 1)));
  std::string digits;
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] >= '0' && text[i] <= '9') digits += text[i];
  }
  const int places = static_cast<int>(digits.size()) - 1 - exponent;
  if (exponent >= 0 || places > 15 || digits.size() > 15) return overflow_fraction();
  const double mantissa = text_int_value(digits);
  fraction f{text.front() == '-' ? -mantissa : mantissa, std::pow(10.0, places)};
  if (reduce_flag) reduce(f);
  return f;
}

}  // namespace

int rows_of_form(int form) {
  return effective_form(form) == 1 ? 3 : 2;
}

entry_input stored_entry::input(int form, int mode) const {
  entry_input entry;
  entry.form = form;
  entry.mode = mode;
  const bool fractions = mode == mode_fractions;
  for (std::size_t row = 0; row < entry.cells.size(); ++row) {
    if (fractions) {
      entry.cells[row] = ma_mg_Coefficients[row];
    } else {
      entry.cells[row][0] = ma_mg_Coefficients2[row];
    }
  }
  const auto& selected = mg_selected_operator[fractions ? 0 : 1];
  for (std::size_t k = 0; k < entry.operators.size(); ++k) {
    entry.operators[k] = std::string(mg_operations[selected[k] == 1 ? 1 : 0]);
  }
  return entry;
}

bool check_fraction(std::string_view whole, std::string_view numerator,
                    std::string_view denominator) {
  return check_fraction(whole, numerator, denominator,
                        {text_value(whole), text_value(numerator), text_value(denominator)});
}

bool check_fraction(std::string_view whole, std::string_view numerator,
                    std::string_view denominator, const std::array<double, 3>& values) {
  const auto is_number = [](double value) { return !std::isnan(value); };
  if (numerator == "-" || denominator == "-") return false;
  if (!whole.empty() && whole != "-" && !is_number(values[0])) return false;
  if (!numerator.empty() && !is_number(values[1])) return false;
  if (!denominator.empty() && !is_number(values[2])) return false;
  if (numerator.empty() && !denominator.empty()) return false;
  if (!denominator.empty() && int_value(values[2]) == 0) return false;
  // A mixed number needs a nonzero numerator and a denominator.
  if (!whole.empty() && whole != "-" && !numerator.empty() &&
      (int_value(values[1]) == 0 || denominator.empty())) {
    return false;
  }
  return true;
}

fraction prepare(std::string_view whole, std::string_view numerator, std::string_view denominator,
                 bool empty_means_one, bool reduce_flag) {
  return prepare(whole, numerator, denominator,
                 {text_value(whole), text_value(numerator), text_value(denominator)},
                 empty_means_one, reduce_flag);
}

fraction prepare(std::string_view whole, std::string_view numerator, std::string_view denominator,
                 const std::array<double, 3>& values, bool empty_means_one, bool reduce_flag) {
  const bool bare_sign = is_bare_sign(whole);
  double d = 1;
  double k = 0;  // a plain integer: 0 / 1 besides its whole part
  if (whole.empty() || bare_sign || !numerator.empty() || !denominator.empty()) {
    k = numerator.empty() ? (empty_means_one ? 1 : 0) : int_value(values[1]);
    d = denominator.empty() ? 1 : int_value(values[2]);
  }

  double n = k;
  if (bare_sign) {
    n = 0 - k;
  } else if (!whole.empty() && values[0] != 0) {
    const double w = int_value(values[0]);
    n = w < 0 ? w * d - k : w * d + k;
    if (std::fabs(n) > mg_nMax) return overflow_fraction();
  }
  if (!std::isfinite(n) || !std::isfinite(d) || d == 0) return overflow_fraction();
  fraction f{n, d};
  if (n != 0 && reduce_flag) reduce(f);
  return f;
}

std::optional<double> read_decimal_cell(std::string_view text, bool empty_means_one) {
  return read_decimal_cell(text, text_value(text), empty_means_one);
}

std::optional<double> read_decimal_cell(std::string_view text, double value, bool empty_means_one) {
  if (text == "-") {
    value = empty_means_one ? -1 : 0;
  } else if (text.empty()) {
    value = empty_means_one ? 1 : 0;
  }
  if (std::isnan(value)) return std::nullopt;
  return value;
}

fraction line_convert2fraction(double x, bool reduce_flag) {
  // Most cells hold whole numbers: x over 1, as the sum below gives it (but for zero, which it
  // makes a positive zero).
  if (x != 0 && whole_below_2_53(x)) return fraction{x, 1};
  if (!std::isfinite(x)) return overflow_fraction();
  const fraction whole{std::trunc(x), 1};
  fraction part;  // the digits after the point over their power of ten
  if (const decimal_digits decimal = short_decimal(x); decimal.places != 0) {
    // Every value read from a cell: its digits without a text of their own.
    // Beyond 15 places the whole part is 0 and every digit is a decimal.
    const double scale = power_of_ten(decimal.places);
    const std::uint64_t decimals =
        decimal.places > 15 ? decimal.digits : decimal.digits % static_cast<std::uint64_t>(scale);
    part = {static_cast<double>(decimals), scale};
  } else if (!whole_below_2_53(x)) {
    const number_chars chars(x);
    const std::string_view text = chars.view();
    if (text.find('e') != std::string_view::npos) return exponent_form_fraction(text, reduce_flag);
    const std::size_t point = text.find('.');
    if (point != std::string_view::npos) {
      const std::string_view digits = text.substr(point + 1);
      part.numerator = text_int_value(digits);
      part.denomirator = std::pow(10.0, static_cast<double>(digits.size()));
    }
  }
  // Negative zero counts as 0 or above.
  return x >= 0 ? summa(whole, part, reduce_flag) : subtraction(whole, part, reduce_flag);
}

std::string normalise_decimal_text(std::string_view text) {
  // One pass for the three rules: a "," reads as ".", and a "." or "-" right after the same
  // character is dropped, so each run of "," and "." together gives one ".".
  std::string out(text);
  std::size_t size = 0;
  for (const char typed : text) {
    const char c = typed == ',' ? '.' : typed;
    if ((c == '.' || c == '-') && size != 0 && out[size - 1] == c) continue;
    out[size++] = c;
  }
  out.resize(size);
  return out;
}

}  // namespace zetra
