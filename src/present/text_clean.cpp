#include "present/text_clean.hpp"

#include <algorithm>

#include "present/space_scan.hpp"

namespace zetra {

namespace {

// The masks and callbacks of a collapse that looks for nothing else.
constexpr auto no_other_marks = [](const auto& w) { return decltype(w.at(0)){}; };
constexpr auto ignore = [](std::size_t) {};

}  // namespace

std::string_view trim_space(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && is_space(text[begin])) ++begin;
  while (end > begin && is_space(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

std::string collapse_space(std::string_view text) {
  std::string out;
  append_collapsed_space(out, text);
  return out;
}

void append_collapsed_space(std::string& out, std::string_view text) {
  append_collapsed_space(out, text, no_other_marks, ignore);
}

bool collapse_keeps(std::string_view text) {
  return next_space_run(text, 0, no_other_marks, ignore) == text.size();
}

void collapse_space_in_place(std::string& text) {
  // Most texts have nothing to collapse: look before copying.
  if (!collapse_keeps(text)) text = collapse_space(text);
}

std::size_t next_space_after_br(std::string_view text, std::size_t from, std::size_t to) {
  using namespace byte_scan;
  // Marks the ">" of a "...r>" followed by white space or a control character. The scan ends
  // with the ">" of a "<br>" that starts before `to`; a byte past its end reads as 0, which only
  // adds a mark, and every mark is checked on the text itself.
  const auto marks = [](const auto& w) {
    return eq(w.at(0), '>') & eq(w.at(-1), 'r') & below(w.at(1), 0x21);
  };
  to = std::min(to, text.size());
  if (to <= from + 8) {
    // A few bytes (the edges of a part known to stay) are looked at one by one: setting up the
    // scan would cost more.
    for (std::size_t i = from; i < to; ++i) {
      if (text[i] == '<' && text.substr(i, 4) == "<br>" && i + 4 < text.size() &&
          is_space(text[i + 4])) {
        return i;
      }
    }
    return text.size();
  }
  const std::string_view scanned = text.substr(0, std::min(text.size(), to + 3));
  for (std::size_t i = from + 3; (i = next_mark(scanned, i, marks)) < scanned.size(); ++i) {
    if (text.substr(i - 3, 4) == "<br>" && i + 1 < text.size() && is_space(text[i + 1])) {
      return i - 3;
    }
  }
  return text.size();
}

void append_without_space_after_br(std::string& out, std::string_view text) {
  out.reserve(out.size() + text.size());
  std::size_t done = 0;
  for (std::size_t at; (at = next_space_after_br(text, done, text.size())) < text.size();) {
    out.append(text.substr(done, at + 4 - done));
    done = at + 4;
    while (done < text.size() && is_space(text[done])) ++done;
  }
  out.append(text.substr(done));
}

}  // namespace zetra
