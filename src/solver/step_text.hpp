// The pieces the worked steps are written in, and the solution log they are written to. Only
// the solver's own files include this header.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "arith/fraction.hpp"
#include "i18n/message_ids.hpp"
#include "present/markup.hpp"
#include "present/solve_texts.hpp"

namespace zetra {

inline constexpr char GAP5[] = "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;";  ///< five fixed blanks
inline constexpr char GAP3[] = "&nbsp;&nbsp;&nbsp;";              ///< three fixed blanks
inline constexpr char BR[] = "<br>";                              ///< a line break

/// The total size of the pieces.
inline std::size_t pieces_size(std::initializer_list<std::string_view> pieces) {
  std::size_t size = 0;
  for (const std::string_view piece : pieces) size += piece.size();
  return size;
}
/// Appends the pieces in order to `out`. (Inline: most lists are short and of literals, whose
/// sizes then fold.)
inline void append(std::string& out, std::initializer_list<std::string_view> pieces) {
  out.reserve(out.size() + pieces_size(pieces));
  for (const std::string_view piece : pieces) out += piece;
}
/// The pieces joined in order. (Joining with operator+ from a literal trips a false -Wrestrict
/// of GCC 12 at -O3.)
std::string cat(std::initializer_list<std::string_view> pieces);

/// v as a standalone value: a negative one starts with the spaced minus, zero reads "0".
std::string VAL(const fraction& v);
/// VAL(v), in parentheses when v is negative.
std::string VALP(const fraction& v);
/// VAL(v), always in parentheses.
std::string VALB(const fraction& v);
/// VAL(v) with an improper fraction written as a whole part and a proper fraction.
std::string MIXED(const fraction& v);
/// v as a leading term times 1, x or x^2: no sign for a positive value, empty for zero.
std::string LEAD(const fraction& v);
std::string LEAD1(const fraction& v);
std::string LEAD2(const fraction& v);
/// v as a following term of power 0: " + " or the spaced minus in front, empty for zero.
std::string FOLLOW(const fraction& v);
/// The real r as a standalone decimal value.
std::string NUM(double r);
/// NUM(r), in parentheses when r is negative.
std::string NUMP(double r);
/// The value rounded to seven decimals, halves up, as its shortest text.
std::string APPROX(double r);
std::string APPROX(const fraction& v);
/// A built-up fraction n over d; a braced list of pieces stands for their joined text.
std::string FRAC(std::string_view n, std::string_view d);
std::string FRAC(std::initializer_list<std::string_view> n,
                 std::initializer_list<std::string_view> d);
/// A root sign over s, or over the pieces joined.
std::string ROOT(std::string_view s);
std::string ROOT(std::initializer_list<std::string_view> s);
/// s as a subscript.
std::string SUB(std::string_view s);
/// The same pieces written in place at the end of `out`, for steps built without a string of
/// their own for each piece. A fraction is open_FRAC, the numerator, FRAC_over, the
/// denominator, close_FRAC; a root sign is open_ROOT, the radicand, close_ROOT.
void append_VAL(std::string& out, const fraction& v);
void append_VALP(std::string& out, const fraction& v);
void append_VALB(std::string& out, const fraction& v);
void append_APPROX(std::string& out, double r);
inline void append_SUB(std::string& out, std::string_view s) {
  out += ma_mg_resFormat(16);
  out += s;
  out += ma_mg_resFormat(17);
}
inline void open_FRAC(std::string& out) {
  out += ma_mg_resFormat(4);
}
inline void FRAC_over(std::string& out) {
  out += frac_markup_middle;
}
inline void close_FRAC(std::string& out) {
  out += ma_mg_resFormat(8);
}
inline void open_ROOT(std::string& out) {
  out += ma_mg_resFormat(18);
}
inline void close_ROOT(std::string& out) {
  out += ma_mg_resFormat(19);
}
/// The opening of the taller root sign, as taller_root_sign makes it of ma_mg_resFormat(18).
inline constexpr std::string_view taller_root_open =
    "<div class=\"sqrtsign2\">\u221a</div><div class=\"sqrt\">";
static_assert(taller_root_open.substr(0, 20) == res_format2[18].substr(0, 20) &&
              taller_root_open.substr(21) == res_format2[18].substr(20));
/// "x^2" as append_shown_terms shows it.
inline constexpr std::string_view shown_square = "x<sup>2</sup>";
static_assert(shown_square.substr(1, 5) == res_format2[12] &&
              shown_square.substr(7) == res_format2[13]);
/// x_i = the pieces of `value`, then its decimal value in parentheses: (x_i = APPROX(r) unit).
void append_surd_root(std::string& out, std::string_view i,
                      std::initializer_list<std::string_view> value, double r,
                      std::string_view unit);
/// root_text(i, v, unit) appended to `out`.
void append_root_text(std::string& out, int i, const fraction& v, std::string_view unit);

/// The root text x_i = v: a fraction adds its mixed number when improper and its decimal value
/// in parentheses. `unit` follows each value (the imaginary unit, or nothing).
std::string root_text(int i, const fraction& v, std::string_view unit);

/// Appends terms as the term builders write them (display_value1, equation_text: white space
/// collapsed, fractions in markup already, powers in plain notation) with each power as a
/// superscript, as the log shows them.
void append_shown_terms(std::string& out, std::string_view terms);

/// Turns the first root sign of `line` from `from` on into the taller one, for a fraction under
/// the root.
void taller_root_sign(std::string& line, std::size_t from);

/// The solution log of one solve in one language, with the ways a step reaches it.
struct step_log {
  solve_texts& texts;
  int language;

  /// Catalogue message `id` in the solve's language.
  std::string_view MSG(msg id) const;
  /// Appends a chunk as a step: one text, or pieces joined in order.
  void append(std::string_view chunk) { texts.print_details2(chunk, false); }
  void append(std::initializer_list<std::string_view> pieces) {
    texts.print_details2(pieces, false);
  }
  /// Appends a chunk as an equation line (it also becomes the working equation).
  void append_equation(std::string_view chunk) { texts.print_details2(chunk, true); }
  /// The same for chunks written clean: single blanks, none at either end, nothing for the
  /// markup conversion (see print_clean_details).
  void append_clean(std::string_view chunk) { texts.print_clean_details(chunk); }
  void append_clean(std::initializer_list<std::string_view> pieces) {
    texts.print_clean_details(pieces);
  }

  /// The text a step is built in, at the end of the log (see solve_texts::begin_step): the
  /// builder only appends to it, and append_step or append_raw_step hands the step over.
  std::string& step() { return texts.begin_step(); }
  /// VAL(v) (VALP(v) when `in_parentheses`) held in value buffer `slot` (0 to 3) until the next
  /// use of that slot.
  std::string_view value(std::size_t slot, const fraction& v, bool in_parentheses = false);
  /// Value buffer `slot` (0 to 3), emptied, for a term written in place; it holds the term
  /// until the next use of that slot.
  std::string& value_buffer(std::size_t slot) {
    std::string& text = texts.step_values.at(slot);
    text.clear();
    return text;
  }
  /// Appends the step built as a step, which its builder wrote clean: single blanks, none at
  /// either end, nothing for the markup conversion (see print_clean_details).
  void append_step() { texts.print_clean_step(); }
  /// Appends terms of the term builders (see append_shown_terms) as a step.
  void append_terms(std::string_view terms) {
    append_shown_terms(step(), terms);
    append_step();
  }
  /// Appends the step built as a step, cleaned as any chunk.
  void append_raw_step() { texts.print_raw_step(); }
  /// The solution text, emptied, for a solution built in place; append_and_finish_solution
  /// appends it as the last step and finishes with it. The solution is written clean, as for
  /// append_step.
  std::string& start_solution() {
    texts.m_solution.clear();
    return texts.m_solution;
  }
  void append_and_finish_solution() {
    append_solution_step();
    // The solution was written clean as a step: prepare_results need not look at it again.
    finish_solution(true);
  }
  /// The two halves of append_and_finish_solution, for a solution text that differs from the
  /// step the log shows: the step is appended first, then the solution text changed.
  void append_solution_step() { texts.print_clean_details(texts.m_solution); }
  /// `solution_clean`: the solution text is one no clean-up of the body or the page changes, even
  /// where it differs from the step (see prepare_results).
  void finish_solution(bool solution_clean = false);
  /// Makes the next chunk continue the last line.
  void join_previous_line() { texts.join_previous_line(); }
  /// Sets the solution text and replaces the log by the finished page body.
  void finish(std::string solution);
  /// Appends the solution text as the last step, then finishes with it.
  void append_and_finish(std::string solution) {
    append(solution);
    finish(std::move(solution));
  }
  /// Replaces the whole log by message 1; the solution text stays empty.
  void reject();
};

/// Whether a fraction is zero or exactly 1/1.
inline bool is_zero(const fraction& f) {
  return f.numerator == 0;
}
inline bool is_one(const fraction& f) {
  return f.numerator == 1 && f.denomirator == 1;
}
/// f with its numerator negated (a zero stays a positive zero).
inline fraction negated(const fraction& f) {
  return fraction{0 - f.numerator, f.denomirator};
}

}  // namespace zetra
