#include "solver/step_text.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "arith/numbers.hpp"
#include "i18n/catalogue.hpp"
#include "present/markup.hpp"
#include "present/terms.hpp"

namespace zetra {

namespace {

std::size_t total_size(std::initializer_list<std::string_view> pieces) {
  std::size_t size = 0;
  for (const std::string_view piece : pieces) size += piece.size();
  return size;
}

}  // namespace

std::string cat(std::initializer_list<std::string_view> pieces) {
  std::string out;
  out.reserve(total_size(pieces));
  for (const std::string_view piece : pieces) out += piece;
  return out;
}

void append(std::string& out, std::initializer_list<std::string_view> pieces) {
  out.reserve(out.size() + total_size(pieces));
  for (const std::string_view piece : pieces) out += piece;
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
std::string APPROX(const fraction& v) {
  return APPROX(v.numerator / v.denomirator);
}

std::string FRAC(std::string_view n, std::string_view d) {
  return frac_markup(n, d);
}
std::string FRAC(std::initializer_list<std::string_view> n,
                 std::initializer_list<std::string_view> d) {
  std::string out;
  out.reserve(total_size(n) + total_size(d) + 112);
  out += ma_mg_resFormat(4);
  append(out, n);
  append(out, {ma_mg_resFormat(5), ma_mg_resFormat(6), ma_mg_resFormat(7)});
  append(out, d);
  out += ma_mg_resFormat(8);
  return out;
}
std::string ROOT(std::string_view s) {
  return root_markup(s);
}
std::string ROOT(std::initializer_list<std::string_view> s) {
  std::string out;
  out.reserve(total_size(s) + 64);
  out += ma_mg_resFormat(18);
  append(out, s);
  out += ma_mg_resFormat(19);
  return out;
}
std::string SUB(std::string_view s) {
  return sub_markup(s);
}

std::string root_text(int i, const fraction& v, std::string_view unit) {
  const std::string index = SUB(std::to_string(i));
  std::string text = cat({"x", index, " = ", VAL(v), unit});
  if (v.numerator != 0 && v.denomirator != 1) {
    if (std::fabs(v.numerator) > v.denomirator) append(text, {" = ", MIXED(v), unit});
    append(text, {GAP3, "(x", index, " = ", APPROX(v), unit, ")"});
  }
  return text;
}

void taller_root_sign(std::string& line) {
  constexpr std::string_view sign = "sqrtsign";
  const auto at = line.find(sign);
  if (at != std::string::npos) line.insert(at + sign.size(), "2");
}

std::string_view step_log::MSG(int n) const {
  return message(language, n);
}

void step_log::finish(std::string solution) {
  texts.m_solution = std::move(solution);
  texts.prepare_results(message(language, 22));
}

void step_log::reject() {
  texts.mg_result = std::string(message(language, 1));
}

}  // namespace zetra
