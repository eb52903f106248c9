// White-space clean-ups shared by the term builders, the solution log and the result page.
#pragma once

#include <string>
#include <string_view>

#include "present/byte_scan.hpp"

namespace zetra {

/// True for the ASCII white space: space, tab, line feed, carriage return, form feed,
/// vertical tab.
constexpr bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

constexpr bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

constexpr bool is_ascii_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/// True when a and b differ at most in the letter case of ASCII letters ("#E51B16", "#e51b16").
constexpr bool same_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

/// `text` without leading and trailing white space.
std::string_view trim_space(std::string_view text);

/// Every run of white space replaced by one blank.
std::string collapse_space(std::string_view text);
/// collapse_space(text) appended to `out`; `text` must not lie in `out`.
void append_collapsed_space(std::string& out, std::string_view text);
/// The same, also calling found(i) for every index i of `text` whose byte `also` (a byte_scan
/// mask) marks, and for a few other bytes that are no white space (found checks the byte): a
/// caller that looks for other bytes as well reads the text once.
template <class Mask, class Found>
void append_collapsed_space(std::string& out, std::string_view text, Mask also, Found found);
/// collapse_space in place; allocates nothing when there is nothing to collapse.
void collapse_space_in_place(std::string& text);

/// `text` with the white space after every "<br>" removed, appended to `out`; `text` must not lie
/// in `out`.
void append_without_space_after_br(std::string& out, std::string_view text);

/// Marks every white space except a single blank, the only kind that stays as it is.
inline constexpr auto space_to_collapse = [](const auto& w) {
  using namespace byte_scan;
  const auto cur = w.at(0);
  return below(cur, 0x21) & (~eq(cur, ' ') | below(w.at(1), 0x21));
};

/// The first index at or after i where a run of white space starts that collapse_space changes
/// (every run but a single blank), or the size of `text`. On the way calls found(j) for the bytes
/// before it that `also` marks, as append_collapsed_space does.
template <class Mask, class Found>
std::size_t next_space_run(std::string_view text, std::size_t i, Mask also, Found found) {
  const auto marks = [&also](const auto& w) { return space_to_collapse(w) | also(w); };
  while ((i = byte_scan::next_mark(text, i, marks)) < text.size()) {
    if (!is_space(text[i])) {
      found(i);
      ++i;
    } else if (text[i] == ' ' && (i + 1 == text.size() || !is_space(text[i + 1]))) {
      ++i;  // a single blank
    } else {
      return i;
    }
  }
  return text.size();
}

template <class Mask, class Found>
void append_collapsed_space(std::string& out, std::string_view text, Mask also, Found found) {
  out.reserve(out.size() + text.size());
  std::size_t done = 0;
  std::size_t i = 0;
  while ((i = next_space_run(text, i, also, found)) < text.size()) {
    out.append(text.substr(done, i - done));
    out.push_back(' ');
    while (i < text.size() && is_space(text[i])) ++i;
    done = i;
  }
  out.append(text.substr(done));
}

}  // namespace zetra
