/*
 * Turns exact fractions and decimals into the markup text of the worked steps, and closes the log
 * those steps go to. The value writers are thin wrappers that differ only in the flags they pass
 * on, and each in-place writer passes the same flags as its string-returning twin, so the two must
 * change together. Root lines are assembled from these values plus a decimal approximation. The
 * log object holds just a reference to the solve's texts and a language, so several short-lived
 * logs can continue one solve. Steps are appended first; finishing or rejecting comes last,
 * because both work on the whole log.
 */
#include "solver/step_text.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "arith/numbers.hpp"
#include "i18n/catalogue.hpp"
#include "present/buffered_out.hpp"
#include "present/characters.hpp"
#include "present/markup.hpp"
#include "present/terms.hpp"

namespace zetra {

std::string cat(std::initializer_list<std::string_view> pieces) {
  std::string out;
  append(out, pieces);
  return out;
}

std::string VAL(const fraction& v) {
  return display_value1(v, 0, true, true, paren_none, false);
}
std::string VALP(const fraction& v) {
  return display_value1(v, 0, true, true, paren_negative, false);
}
std::string VALB(const fraction& v) {
  return display_value1(v, 0, true, true, paren_always, false);
}
std::string MIXED(const fraction& v) {
  return display_value1(v, 0, true, true, paren_none, true);
}
// Differs from VAL only in the fourth flag: with it false a zero gives no text, so a vanished term
// drops out of the equation.
std::string LEAD(const fraction& v) {
  return display_value1(v, 0, true, false, paren_none, false);
}
std::string LEAD1(const fraction& v) {
  return display_value1(v, 1, true, false, paren_none, false);
}
std::string LEAD2(const fraction& v) {
  return display_value1(v, 2, true, false, paren_none, false);
}
std::string FOLLOW(const fraction& v) {
  return display_value1(v, 0, false, false, paren_none, false);
}
std::string NUM(double r) {
  return display_value2(r, 0, true, true, paren_none);
}
std::string NUMP(double r) {
  return display_value2(r, 0, true, true, paren_negative);
}

std::string APPROX(double r) {
  return std::string(number_chars::seven_decimals(r).view());
}
// Divides in double, so the denominator must not be zero; 2/3 gives 0.6666667.
std::string APPROX(const fraction& v) {
  return APPROX(v.numerator / v.denomirator);
}

std::string FRAC(std::string_view n, std::string_view d) {
  return frac_markup(n, d);
}
// Writes the pieces straight into one string, sparing a joined string for each half. The reserve
// is only an estimate that adds room for the markup; a low one costs a reallocation, not
// correctness.
std::string FRAC(std::initializer_list<std::string_view> n,
                 std::initializer_list<std::string_view> d) {
  std::string out;
  out.reserve(pieces_size(n) + pieces_size(d) + 112);
  out += ma_mg_resFormat(4);
  append(out, n);
  out += frac_markup_middle;
  append(out, d);
  out += ma_mg_resFormat(8);
  return out;
}
std::string ROOT(std::string_view s) {
  return root_markup(s);
}
std::string ROOT(std::initializer_list<std::string_view> s) {
  std::string out;
  out.reserve(pieces_size(s) + 64);
  out += ma_mg_resFormat(18);
  append(out, s);
  out += ma_mg_resFormat(19);
  return out;
}
std::string SUB(std::string_view s) {
  return sub_markup(s);
}

void append_VAL(std::string& out, const fraction& v) {
  append_value1(out, v, 0, true, true, paren_none, false);
}
void append_VALP(std::string& out, const fraction& v) {
  append_value1(out, v, 0, true, true, paren_negative, false);
}
void append_VALB(std::string& out, const fraction& v) {
  append_value1(out, v, 0, true, true, paren_always, false);
}
void append_APPROX(std::string& out, double r) {
  out += number_chars::seven_decimals(r).view();
}
// r is printed as given and not checked against the pieces, so the caller must pass the decimal
// value of the same root.
void append_surd_root(std::string& out, std::string_view i,
                      std::initializer_list<std::string_view> value, double r,
                      std::string_view unit) {
  // Through a buffer: a root is many short pieces.
  buffered_out o(out);
  o << "x" << ma_mg_resFormat(16) << i << ma_mg_resFormat(17) << " = ";
  for (const std::string_view piece : value) o << piece;
  o << GAP3 << "(x" << ma_mg_resFormat(16) << i << ma_mg_resFormat(17) << " = "
    << number_chars::seven_decimals(r) << unit << ")";
}

void append_root_text(std::string& out, int i, const fraction& v, std::string_view unit) {
  // Through a buffer: a root is many short pieces.
  buffered_out o(out);
  const number_chars index(i);
  const auto x_i = [&o, &index] {
    o << "x" << ma_mg_resFormat(16) << index << ma_mg_resFormat(17) << " = ";
  };
  x_i();
  append_value1(o, v, 0, true, true, paren_none, false);
  o << unit;
  // A whole number or a zero ends here, since its decimal would repeat it. 1/2 adds only (x =
  // 0.5); 7/2 adds the mixed number 3 1/2 and then (x = 3.5).
  if (v.numerator != 0 && v.denomirator != 1) {
    // The sign is dropped for this test so that -7/2 also counts as improper; it relies on a
    // positive denominator.
    if (std::fabs(v.numerator) > v.denomirator) {
      o << " = ";
      append_value1(o, v, 0, true, true, paren_none, true);
      o << unit;
    }
    o << GAP3 << "(";
    x_i();
    o << number_chars::seven_decimals(v.numerator / v.denomirator) << unit << ")";
  }
}

std::string root_text(int i, const fraction& v, std::string_view unit) {
  std::string text;
  append_root_text(text, i, v, unit);
  return text;
}

void append_shown_terms(std::string& out, std::string_view terms) {
  // The term builders write a power as "x^" and its digits, with no blank around the caret.
  std::size_t caret = terms.find('^');
  if (caret == std::string_view::npos) {
    // No power to raise (decimal terms write the square as an entity): one copy.
    out += terms;
    return;
  }
  buffered_out o(out);
  // Everything before done is already written. For "x^2 + 3" the caret is at 1 and end is 3: "x"
  // and the raised "2" go out, done becomes 3, and the last line writes " + 3".
  std::size_t done = 0;
  for (; caret != std::string_view::npos; caret = terms.find('^', caret + 1)) {
    std::size_t end = caret + 1;
    while (end < terms.size() && is_digit(terms[end])) ++end;
    // A caret without digits is no power: done stays put, so the caret is copied unchanged with
    // the next stretch of text.
    if (end == caret + 1) continue;
    o << terms.substr(done, caret - done) << ma_mg_resFormat(12)
      << terms.substr(caret + 1, end - caret - 1) << ma_mg_resFormat(13);
    done = end;
  }
  o << terms.substr(done);
}

// Changes the class name in the markup, and leaves the line alone when no sign follows. Call it
// once per sign: the taller name still contains the searched one, so a second call from the same
// place would add another "2".
void taller_root_sign(std::string& line, std::size_t from) {
  constexpr std::string_view sign = "sqrtsign";
  const auto at = line.find(sign, from);
  if (at != std::string::npos) line.insert(at + sign.size(), "2");
}

std::string_view step_log::MSG(msg id) const {
  return message(language, id);
}

void step_log::finish(std::string solution) {
  texts.m_solution = std::move(solution);
  texts.prepare_results(message(language, msg::solution_heading));
}

// The view points into the shared buffer, so two values used in one step need different slots;
// otherwise the second call rewrites the text behind the first view.
std::string_view step_log::value(std::size_t slot, const fraction& v, bool in_parentheses) {
  std::string& text = texts.step_values.at(slot);
  text.clear();
  (in_parentheses ? append_VALP : append_VAL)(text, v);
  return text;
}

// Expects the solution text to be in place already, unlike finish, which stores it first and makes
// no promise that it is clean.
void step_log::finish_solution(bool solution_clean) {
  texts.prepare_results(message(language, msg::solution_heading), solution_clean);
}

// Leaves m_solution untouched, so it is empty afterwards only if it was empty before.
void step_log::reject() {
  texts.replace_log(message(language, msg::incorrect_coefficients));
}

}  // namespace zetra
