/*
 * Turns a typed equation in one variable, such as "2x² - 3x = 4", into the form, mode, cells and
 * operators of an entry. A reader walks the text once, left side then right, and sums every term
 * into an exact rational per power, with right-hand terms negated so that the whole equation
 * equals zero. Only when the text has been read to its end are the three sums turned into cell
 * texts. The first failure on the way stops the reading and becomes a message with its column;
 * success gives an empty string.
 */
#include "cli/equation_text.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

#include "arith/sqroot.hpp"
#include "cli/quote.hpp"
#include "present/characters.hpp"

namespace zetra {

namespace {

// The 128-bit integer of GCC and Clang; -Wpedantic accepts it only as an extension.
__extension__ typedef __int128 int128;

// Sums stay exact below this; a coefficient beyond it could never fit a cell anyway.
constexpr int128 value_limit = 1'000'000'000'000'000'000;  // 10^18
// The longest number the reader takes: longer ones could never fit a cell either.
constexpr std::size_t max_number_digits = 15;

// Euclid's algorithm; exchange gives a the old b after a % b has been computed. Only a may be
// negative, as b is a positive denominator here. gcd(0, d) is d, which is what turns a zero sum
// into 0/1.
int128 gcd(int128 a, int128 b) {
  if (a < 0) a = -a;
  while (b != 0) a = std::exchange(b, a % b);
  return a;
}

int128 magnitude(int128 v) {
  return v < 0 ? -v : v;
}

std::string digits_of(int128 v) {
  // to_digits takes an unsigned value, so the sign is split off first and put back in front.
  std::string digits = to_digits(static_cast<uint128>(magnitude(v)));
  if (v < 0) digits.insert(digits.begin(), '-');
  return digits;
}

// An exact rational with a positive denominator, kept reduced.
struct rational {
  // Carries the sign of the value; d stays positive, and zero is held as 0/1 once reduced.
  int128 n = 0;
  int128 d = 1;
};

// Reduces `r`; false when it grew past value_limit.
bool normalise(rational& r) {
  const int128 g = gcd(r.n, r.d);
  if (g > 1) {
    r.n /= g;
    r.d /= g;
  }
  // Tested after the reduction, so only the lowest terms have to fit. The limit leaves room for
  // the next sum: two cross products of at most 10^36 each stay well inside a signed 128-bit
  // integer.
  return magnitude(r.n) <= value_limit && r.d <= value_limit;
}

// The coefficient of one power of the variable, summed over its terms.
struct coefficient {
  rational value;
  bool mixed = false;  // some term of this power was written as a mixed number
  std::size_t at = 0;  // where its first term starts, for messages
  bool written = false;
};

// Holds the state of one reading: the position, the variable, the sums and the first error all
// build up, so a reader serves a single call of read. The bool methods return false once an error
// is recorded, and callers must pass that on at once.
class equation_reader {
 public:
  explicit equation_reader(std::string_view text) : text_(text) {}

  std::string read(entry_input& entry);

 private:
  // Fails with `message` at byte `at` of the text; always returns false.
  bool fail(std::size_t at, std::string message);
  bool at_end() const { return pos_ == text_.size(); }
  void skip_space() {
    while (!at_end() && is_space(text_[pos_])) ++pos_;
  }
  bool take(std::string_view what) {
    if (text_.substr(pos_).starts_with(what)) {
      pos_ += what.size();
      return true;
    }
    return false;
  }
  // The typographic minus is several bytes long, so it is matched as a string and not as a
  // character.
  bool take_minus() { return take("-") || take("−"); }
  bool take_times() { return take("*") || take("·") || take("×"); }
  // The character at pos_ for a message: one UTF-8 sequence in quotes.
  std::string shown_here() const;

  bool read_side(bool right);
  bool read_term(int sign, bool right);
  // A run of digits at pos_, at most max_number_digits of them.
  bool read_digits(std::string_view& digits);
  // The number of a term: a decimal, a fraction or a mixed number, as the flags say.
  bool read_number(rational& value, bool& fraction, bool& mixed);
  bool read_power(int& power);
  bool add(int power, rational value, bool mixed, std::size_t at);
  bool fill(entry_input& entry);
  // The name of the coefficient of `power` in messages.
  std::string coefficient_name(int power) const;
  bool fill_fraction_cells(int power, const coefficient& c, std::array<std::string, 3>& cells);

  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t error_at_ = 0;
  std::string error_;
  // 0 until the first letter is met; from then on every other letter, the same one in the other
  // case included, is an error.
  char variable_ = 0;
  std::size_t variable_at_ = 0;
  // One such term puts the entire equation into fraction cells, even the coefficients written as
  // whole numbers or decimals.
  bool fractions_ = false;  // some term was written as a fraction or a mixed number
  // Indexed by power: the constant at 0, x at 1, x² at 2. read_power and read_term let no other
  // index through.
  std::array<coefficient, 3> powers_;
};

bool equation_reader::fail(std::size_t at, std::string message) {
  // The first error wins, so a later call cannot replace the message or its position.
  if (error_.empty()) {
    error_at_ = at;
    error_ = std::move(message);
  }
  return false;
}

std::string equation_reader::shown_here() const {
  // Needs pos_ inside the text: the lead byte is taken unseen, then the continuation bytes after
  // it, so a sign such as "×" is shown whole.
  std::size_t end = pos_ + 1;
  while (end < text_.size() && is_utf8_continuation(text_[end])) ++end;
  return quoted(text_.substr(pos_, end - pos_));
}

// An empty run also succeeds and leaves pos_ alone; where digits are required, the caller must
// test for that.
bool equation_reader::read_digits(std::string_view& digits) {
  const std::size_t start = pos_;
  while (!at_end() && is_digit(text_[pos_])) ++pos_;
  digits = text_.substr(start, pos_ - start);
  if (digits.size() > max_number_digits) {
    return fail(start, "a number longer than " + std::to_string(max_number_digits) +
                           " digits cannot be entered as a cell");
  }
  return true;
}

// An empty text gives 0, which ".5" relies on for its whole part. Callers pass at most 15 digits,
// far from overflow.
int128 integer_of(std::string_view digits) {
  int128 v = 0;
  for (const char c : digits) v = v * 10 + (c - '0');
  return v;
}

// Reads the leading number first, then looks past blanks to decide whether it stands alone, is a
// numerator ("1/3") or is the whole part of a mixed number ("2 1/3"). The value comes back reduced
// and never negative, since signs belong to read_side.
bool equation_reader::read_number(rational& value, bool& fraction, bool& mixed) {
  const std::size_t start = pos_;
  std::string_view whole;
  if (!read_digits(whole)) return false;
  std::string_view decimals;
  bool point = false;
  if (!at_end() && (text_[pos_] == '.' || text_[pos_] == ',')) {
    point = true;
    ++pos_;
    if (!read_digits(decimals)) return false;
    if (whole.empty() && decimals.empty()) return fail(start, "a point without digits");
    // Each part passed the limit alone; together they become one integer, so their sum must keep
    // to it as well.
    if (whole.size() + decimals.size() > max_number_digits) {
      return fail(start, "a number longer than " + std::to_string(max_number_digits) +
                             " digits cannot be entered as a cell");
    }
    if (!at_end() && (text_[pos_] == '.' || text_[pos_] == ',')) {
      return fail(pos_, "a number with a second decimal point");
    }
  }
  value.n = integer_of(whole);
  value.d = 1;
  // The decimals extend the numerator while the denominator grows by tens: "1.25" becomes 125/100,
  // which normalise reduces to 5/4.
  for (const char c : decimals) {
    value.n = value.n * 10 + (c - '0');
    value.d *= 10;
  }

  // "2 1/3": a whole number, blanks, then a fraction.
  const std::size_t after_number = pos_;
  skip_space();
  std::optional<int128> whole_part;
  // Blanks must separate the two numbers, and a decimal cannot be a whole part. Digits here can
  // only be a numerator, so a "/" has to follow: "2 3" is reported as a missing operator.
  if (!point && after_number != pos_ && !at_end() && is_digit(text_[pos_])) {
    const std::size_t numerator_at = pos_;
    std::string_view numerator;
    if (!read_digits(numerator)) return false;
    skip_space();
    if (at_end() || text_[pos_] != '/') {
      return fail(numerator_at, "an operator is missing before " + std::string("\"") +
                                    std::string(numerator) + "\"");
    }
    whole_part = value.n;
    value.n = integer_of(numerator);
  }
  if (!at_end() && text_[pos_] == '/') {
    if (point) return fail(pos_, "a fraction takes whole numbers, not decimals");
    ++pos_;
    skip_space();
    const std::size_t denominator_at = pos_;
    std::string_view denominator;
    if (!read_digits(denominator)) return false;
    if (denominator.empty()) return fail(denominator_at, "a denominator is missing");
    if (!at_end() && (text_[pos_] == '.' || text_[pos_] == ',')) {
      return fail(pos_, "a fraction takes whole numbers, not decimals");
    }
    value.d = integer_of(denominator);
    if (value.d == 0) return fail(denominator_at, "the denominator is 0");
    if (whole_part) {
      if (value.n == 0) return fail(start, "a mixed number needs a numerator other than 0");
      // "2 1/3" has n = 1 and d = 3 here and becomes 1 + 2 * 3 = 7 over 3. With 15 digits in each
      // factor the product stays below 10^30.
      value.n += *whole_part * value.d;
    }
    fraction = true;
    mixed = whole_part.has_value();
  } else {
    // No fraction followed, so the blanks looked past are given back. whole_part is never set
    // here, as it is set only when a "/" is next.
    pos_ = after_number;
  }
  if (!normalise(value)) return fail(start, "a number too large to be entered as a cell");
  return true;
}

// Called just after the variable's letter. Without a power sign the power is 1; on success it is 1
// or 2, which add relies on to index powers_.
bool equation_reader::read_power(int& power) {
  power = 1;
  skip_space();
  if (take("²")) {
    power = 2;
  } else if (take("³")) {
    power = 3;
  } else if (take("¹")) {
    power = 1;
  } else if (take("^")) {
    skip_space();
    const std::size_t start = pos_;
    std::string_view digits;
    if (!read_digits(digits)) return false;
    if (digits.empty()) return fail(start, "a power needs its digits after \"^\"");
    // Long powers are no cells either; keep the value small.
    power = digits.size() > 3 ? 999 : static_cast<int>(integer_of(digits));
  } else {
    return true;
  }
  if (power == 3)
    return fail(variable_at_, "a cube cannot be entered as cells: x² is the highest power");
  if (power > 2)
    return fail(variable_at_,
                "a power above 2 cannot be entered as cells: x² is the highest power");
  if (power == 0)
    return fail(variable_at_, "the power 0 cannot be entered as cells: write the number alone");
  return true;
}

bool equation_reader::add(int power, rational value, bool mixed, std::size_t at) {
  coefficient& c = powers_[static_cast<std::size_t>(power)];
  // Cross multiplication keeps the sum exact: 1/2 + 1/3 gives (1 * 3 + 1 * 2) / 6 = 5/6. An
  // unwritten power starts at 0/1, so its first term passes through unchanged.
  const rational sum{c.value.n * value.d + value.n * c.value.d, c.value.d * value.d};
  c.value = sum;
  if (!normalise(c.value)) {
    return fail(at, "the " + coefficient_name(power) + " adds up to a number too large for a cell");
  }
  c.mixed = c.mixed || mixed;
  if (!c.written) c.at = at;
  c.written = true;
  return true;
}

// Reads an optional number, an optional multiplication sign and an optional variable with its
// power; at least a number or a variable must be there. The sign before the term was already taken
// by read_side.
bool equation_reader::read_term(int sign, bool right) {
  skip_space();
  const std::size_t start = pos_;
  // A variable without a number counts once: "x" is 1x.
  rational value{1, 1};
  bool fraction = false;
  bool mixed = false;
  bool has_number = false;
  if (!at_end() && (is_digit(text_[pos_]) || text_[pos_] == '.' || text_[pos_] == ',')) {
    if (!read_number(value, fraction, mixed)) return false;
    has_number = true;
    skip_space();
  }
  const std::size_t times_at = pos_;
  // Taken only after a number, and a variable must follow: "2*x" is a term, "2*3" is an error
  // reported at the sign.
  const bool times = has_number && take_times();
  if (times) skip_space();
  int power = 0;
  if (!at_end() && is_ascii_letter(text_[pos_])) {
    const char letter = text_[pos_];
    if (variable_ == 0) {
      variable_ = letter;
    } else if (letter != variable_) {
      return fail(pos_, std::string("a second variable \"") + letter +
                            "\" cannot be entered as cells: the equation is in " + variable_);
    }
    variable_at_ = pos_;
    ++pos_;
    if (!read_power(power)) return false;
  } else if (times) {
    return fail(times_at, "the variable is missing after the multiplication sign");
  } else if (!has_number) {
    if (at_end()) return fail(pos_, "a term is missing at the end");
    if (text_[pos_] == '=') return fail(pos_, "a term is missing before \"=\"");
    if (text_[pos_] == '+' || text_.substr(pos_).starts_with("-") ||
        text_.substr(pos_).starts_with("−")) {
      return fail(pos_, "two signs in a row");
    }
    return fail(pos_, "a term cannot start with " + shown_here());
  }
  if (fraction) fractions_ = true;
  if (sign < 0) value.n = -value.n;
  // Moves the term to the left side: "x² = 4" stores -4 as the constant.
  if (right) value.n = -value.n;
  return add(power, value, mixed, start);
}

// Reads terms joined by signs until the end or a "=", which it leaves unread for read. Only the
// first term may go without a sign.
bool equation_reader::read_side(bool right) {
  skip_space();
  int sign = 1;
  if (take("+")) {
  } else if (take_minus()) {
    sign = -1;
  }
  if (!read_term(sign, right)) return false;
  for (;;) {
    skip_space();
    if (at_end() || text_[pos_] == '=') return true;
    if (take("+")) {
      sign = 1;
    } else if (take_minus()) {
      sign = -1;
    } else if (is_ascii_letter(text_[pos_]) && variable_ != 0 && text_[pos_] != variable_) {
      return fail(pos_, std::string("a second variable \"") + text_[pos_] +
                            "\" cannot be entered as cells: the equation is in " + variable_);
    } else if (is_digit(text_[pos_]) || is_ascii_letter(text_[pos_])) {
      return fail(pos_, "an operator is missing before " + shown_here());
    } else {
      return fail(pos_, "unexpected " + shown_here());
    }
    if (!read_term(sign, right)) return false;
  }
}

std::string equation_reader::coefficient_name(int power) const {
  if (power == 0) return "constant term";
  return std::string("coefficient of ") + variable_ + (power == 2 ? "²" : "");
}

// The decimal text of `value`, whose denominator divides a power of ten since only decimal
// terms were added; empty when it needs more decimal places than a cell holds.
std::string decimal_cell(const rational& value) {
  // Finds the smallest power of ten that the denominator divides. For 5/4 it stops at 100 with two
  // places, and 5 * 25 = 125 becomes "1.25".
  int128 scale = 1;
  int places = 0;
  while (scale % value.d != 0) {
    if (++places > cell_max_length) return {};
    scale *= 10;
  }
  const int128 scaled = magnitude(value.n) * (scale / value.d);
  std::string digits = digits_of(scaled);
  if (places > 0) {
    // Zeros in front keep a digit before the point: 1/20 gives "5" with two places, padded to
    // "005" and then "0.05".
    if (digits.size() <= static_cast<std::size_t>(places)) {
      digits.insert(0, static_cast<std::size_t>(places) + 1 - digits.size(), '0');
    }
    digits.insert(digits.size() - static_cast<std::size_t>(places), ".");
  }
  if (value.n < 0) digits.insert(digits.begin(), '-');
  return digits;
}

// The three cells are whole part or sign, numerator, denominator. 7/3 becomes "2", "1", "3" if a
// term was mixed, otherwise "", "7", "3"; -7/3 then has "-" in the first cell. A whole value fills
// the first cell only.
bool equation_reader::fill_fraction_cells(int power, const coefficient& c,
                                          std::array<std::string, 3>& cells) {
  const rational& v = c.value;
  const int128 n = magnitude(v.n);
  const std::string sign = v.n < 0 ? "-" : "";
  if (v.d == 1) {
    cells = {digits_of(v.n), "", ""};
  } else if (c.mixed && n > v.d) {
    cells = {sign + digits_of(n / v.d), digits_of(n % v.d), digits_of(v.d)};
  } else {
    cells = {sign, digits_of(n), digits_of(v.d)};
  }
  for (const std::string& cell : cells) {
    if (cell.size() > static_cast<std::size_t>(cell_max_length)) {
      std::string shown = cells[0];
      if (!cells[1].empty()) {
        if (cells[0].size() > 1) shown += ' ';
        shown += cells[1] + "/" + cells[2];
      }
      return fail(c.at, "the " + coefficient_name(power) + ", " + shown +
                            ", does not fit in cells of 7 characters");
    }
  }
  return true;
}

bool equation_reader::fill(entry_input& entry) {
  const bool has_b = powers_[1].value.n != 0;
  const bool has_c = powers_[0].value.n != 0;
  // Decided by the sums, not by what was written: in "x² + x = x + 4" the x terms cancel and form
  // 3 is chosen. Form 3 also takes an equation with neither term, whose constant row then holds 0.
  entry.form = has_b && has_c ? 1 : has_b ? 2 : 3;
  entry.mode = fractions_ ? mode_fractions : mode_decimals;
  // The rows of each form in row order, by power.
  const std::array<int, 3> rows = entry.form == 1   ? std::array<int, 3>{2, 1, 0}
                                  : entry.form == 2 ? std::array<int, 3>{2, 1, -1}
                                                    : std::array<int, 3>{2, 0, -1};
  entry.cells = {};
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const int power = rows[row];
    // -1 marks a row the form does not have; its cells stay empty.
    if (power < 0) continue;
    const coefficient& c = powers_[static_cast<std::size_t>(power)];
    if (entry.mode == mode_fractions) {
      if (!fill_fraction_cells(power, c, entry.cells[row])) return false;
      continue;
    }
    std::string cell = decimal_cell(c.value);
    if (cell.empty() || cell.size() > static_cast<std::size_t>(cell_max_length)) {
      return fail(c.at, "the " + coefficient_name(power) +
                            (cell.empty() ? std::string() : ", " + cell + ",") +
                            " does not fit in a cell of 7 characters");
    }
    entry.cells[row][0] = std::move(cell);
  }
  // Every sign is already in its cell, so the rows are simply added.
  entry.operators = {"+", "+"};
  return true;
}

std::string equation_reader::read(entry_input& entry) {
  bool ok = read_side(false);
  // The "=" is optional: "x² - 4" alone is read as equal to zero.
  if (ok && !at_end()) {
    // read_side stops only at the end or at "=".
    ++pos_;
    ok = read_side(true);
    if (ok && !at_end()) ok = fail(pos_, "a second \"=\"");
  }
  if (ok && variable_ == 0) ok = fail(0, "the equation has no variable");
  if (ok) ok = fill(entry);
  if (ok) return {};
  // Columns count characters, not bytes.
  const std::size_t column = 1 + character_count(std::string_view(text_).substr(0, error_at_));
  return "column " + std::to_string(column) + ": " + error_;
}

}  // namespace

// A single byte decides: a letter, "=", "^", a blank or a non-ASCII byte such as those of "²".
// "-1/3" has none of these and is not taken for an equation.
bool is_equation_argument(std::string_view argument) {
  static constexpr byte_set equation_only = byte_set::where([](char c) {
    return is_ascii_letter(c) || c == '=' || c == '^' || c == ' ' ||
           static_cast<unsigned char>(c) >= 0x80;
  });
  return equation_only.holds_any(argument);
}

// Returns an empty string on success, otherwise "column N: " and the reason. The entry is written
// only after the text has parsed; use it only when the result is empty, because a coefficient that
// does not fit stops the filling partway.
std::string read_equation(std::string_view text, entry_input& entry) {
  return equation_reader(text).read(entry);
}

}  // namespace zetra
