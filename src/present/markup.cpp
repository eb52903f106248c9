#include "present/markup.hpp"

#include <string>

#include "present/byte_scan.hpp"
#include "present/markup_markers.hpp"
#include "present/text_clean.hpp"

namespace zetra {

namespace {

constexpr std::size_t npos = std::string_view::npos;

}  // namespace

void append_frac_markup(std::string& out, std::string_view n, std::string_view d) {
  buffered_out o(out);
  append_frac_markup(o, n, d);
}

void append_whole_markup(std::string& out, std::string_view w) {
  buffered_out o(out);
  append_whole_markup(o, w);
}

namespace {

std::size_t skip_digits(std::string_view s, std::size_t i) {
  while (i < s.size() && is_digit(s[i])) ++i;
  return i;
}

std::size_t skip_spaces(std::string_view s, std::size_t i) {
  while (i < s.size() && is_space(s[i])) ++i;
  return i;
}

// The start of the digit run that ends at `end`, not before `floor`.
std::size_t digits_back(std::string_view s, std::size_t end, std::size_t floor) {
  while (end > floor && is_digit(s[end - 1])) --end;
  return end;
}

std::size_t spaces_back(std::string_view s, std::size_t end, std::size_t floor) {
  while (end > floor && is_space(s[end - 1])) --end;
  return end;
}

// A "/" followed by a digit: the only "/" the fraction rules change. The closing tags of the
// markup hold many other ones.
std::size_t next_fraction_slash(std::string_view s, std::size_t i) {
  using namespace byte_scan;
  return next_mark(s, i, [](const auto& w) { return eq(w.at(0), '/') & digit(w.at(1)); });
}

// Each rule below is one left-to-right pass that replaces every match and copies the text in
// between in whole spans, appending to `out`. A pass jumps from one marker character ("/", "^" or
// "_") to the next and reads the digits and blanks around it; `done` is the end of what has been
// copied or replaced, and no match reaches back before it, as with a left-to-right
// search-and-replace. Each character is read a bounded number of times, so a pass is linear in the
// text. A pass that finds no match appends nothing and returns false: the text stays as it is.

// "/34x" or "/34X" -> "/34 x".
bool space_fraction_variable(std::string_view s, std::string& out) {
  std::size_t done = 0;
  for (std::size_t slash = next_fraction_slash(s, 0); slash < s.size();
       slash = next_fraction_slash(s, slash + 1)) {
    const std::size_t end = skip_digits(s, slash + 1);
    if (end > slash + 1 && end < s.size() && (s[end] == 'x' || s[end] == 'X')) {
      out.append(s.substr(done, end - done));
      out += " x";
      done = end + 1;
      slash = end;
    }
  }
  if (done == 0) return false;
  out.append(s.substr(done));
  return true;
}

// "1_3/4 ^" -> "(1_3/4)^", "3/4^" -> "(3/4)^".
bool group_powered_fraction(std::string_view s, std::string& out) {
  std::size_t done = 0;
  for (std::size_t caret = s.find('^'); caret != npos; caret = s.find('^', caret + 1)) {
    const std::size_t den_end = spaces_back(s, caret, done);
    const std::size_t den_begin = digits_back(s, den_end, done);
    if (den_begin == den_end || den_begin == done || s[den_begin - 1] != '/') continue;
    const std::size_t slash = den_begin - 1;
    std::size_t start = digits_back(s, slash, done);
    if (start == slash) continue;
    // The whole-part prefix, when digits and "_" stand directly in front.
    if (start > done && s[start - 1] == '_') {
      const std::size_t prefix = digits_back(s, start - 1, done);
      if (prefix < start - 1) start = prefix;
    }
    out.append(s.substr(done, start - done));
    out += '(';
    out.append(s.substr(start, den_end - start));
    out += ")^";
    done = caret + 1;
  }
  if (done == 0) return false;
  out.append(s.substr(done));
  return true;
}

// " ^ -1" -> "<sup>-1</sup>".
bool superscript_powers(std::string_view s, std::string& out) {
  std::size_t done = 0;
  for (std::size_t caret = s.find('^'); caret != npos; caret = s.find('^', caret + 1)) {
    const std::size_t exp_begin = skip_spaces(s, caret + 1);
    std::size_t j = exp_begin;
    while (j < s.size() && s[j] == '-') ++j;
    const std::size_t exp_end = skip_digits(s, j);
    if (exp_end == j) continue;
    out.append(s.substr(done, spaces_back(s, caret, done) - done));
    out += res_format2[12];
    out.append(s.substr(exp_begin, exp_end - exp_begin));
    out += res_format2[13];
    done = exp_end;
    caret = exp_end - 1;
  }
  if (done == 0) return false;
  out.append(s.substr(done));
  return true;
}

// "12_" -> WHOLE(12).
bool whole_parts(std::string_view s, std::string& out) {
  std::size_t done = 0;
  for (std::size_t mark = s.find('_'); mark != npos; mark = s.find('_', mark + 1)) {
    const std::size_t begin = digits_back(s, mark, done);
    if (begin == mark) continue;
    out.append(s.substr(done, begin - done));
    append_whole_markup(out, s.substr(begin, mark - begin));
    done = mark + 1;
  }
  if (done == 0) return false;
  out.append(s.substr(done));
  return true;
}

// "3/4" -> FRAC(3, 4).
bool fractions(std::string_view s, std::string& out) {
  std::size_t done = 0;
  for (std::size_t slash = next_fraction_slash(s, 0); slash < s.size();
       slash = next_fraction_slash(s, slash + 1)) {
    const std::size_t begin = digits_back(s, slash, done);
    const std::size_t end = skip_digits(s, slash + 1);
    if (begin == slash || end == slash + 1) continue;
    out.append(s.substr(done, begin - done));
    append_frac_markup(out, s.substr(begin, slash - begin), s.substr(slash + 1, end - slash - 1));
    done = end;
    slash = end - 1;
  }
  if (done == 0) return false;
  out.append(s.substr(done));
  return true;
}

markup_markers find_markup_markers(std::string_view text) {
  markup_markers markers;
  for (std::size_t at = byte_scan::next_mark(text, 0, markup_markers::mask);
       at < text.size() && !markers.all();
       at = byte_scan::next_mark(text, at + 1, markup_markers::mask)) {
    markers.note(text, at);
  }
  return markers;
}

}  // namespace

std::string frac_markup(std::string_view n, std::string_view d) {
  std::string s;
  s.reserve(n.size() + d.size() + 112);
  append_frac_markup(s, n, d);
  return s;
}

std::string whole_markup(std::string_view w) {
  std::string s;
  append_whole_markup(s, w);
  return s;
}

std::string root_markup(std::string_view s) {
  std::string out(res_format2[18]);
  out += s;
  out += res_format2[19];
  return out;
}

std::string sub_markup(std::string_view s) {
  std::string out(res_format2[16]);
  out += s;
  out += res_format2[17];
  return out;
}

std::string update_string_format(std::string_view text) {
  std::string s(text);
  std::string scratch;
  update_string_format(s, scratch);
  return s;
}

void update_string_format(std::string& text, std::string& scratch) {
  update_string_format(text, scratch, find_markup_markers(text));
}

void update_string_format(std::string& text, std::string& scratch, markup_markers markers) {
  // Each rule needs its marker character; most chunks lack some of them.
  const auto apply = [&](bool (*rule)(std::string_view, std::string&)) {
    scratch.clear();
    if (rule(text, scratch)) text.swap(scratch);
  };
  if (markers.slash) apply(space_fraction_variable);
  if (markers.slash && markers.caret) apply(group_powered_fraction);
  if (markers.caret) apply(superscript_powers);
  if (markers.underscore) apply(whole_parts);
  if (markers.slash) apply(fractions);
}

}  // namespace zetra
