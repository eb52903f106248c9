// The white-space clean-up as a byte scan that can report other bytes on the way, so that a
// caller that looks for other bytes as well reads a text once. Only
// src/present's .cpp files include it, so the vector extension stays inside the layer.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "present/byte_scan.hpp"
#include "present/text_clean.hpp"

namespace zetra {

/// collapse_space(text) appended to `out`, also calling found(i) for every index i of `text`
/// whose byte `also` (a byte_scan mask) marks, and for a few other bytes that are no white space
/// (found checks the byte); `text` must not lie in `out`.
template <class Mask, class Found>
void append_collapsed_space(std::string& out, std::string_view text, Mask also, Found found);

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
