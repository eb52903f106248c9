#include "present/text_clean.hpp"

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

void append_without_space_after_br(std::string& out, std::string_view text) {
  using namespace byte_scan;
  // Marks the ">" of a "...r>" followed by white space or a control character.
  const auto marks = [](const auto& w) {
    return eq(w.at(0), '>') & eq(w.at(-1), 'r') & below(w.at(1), 0x21);
  };
  out.reserve(out.size() + text.size());
  std::size_t done = 0;
  std::size_t i = 0;
  while ((i = next_mark(text, i, marks)) < text.size()) {
    ++i;
    if (i < 4 || text.substr(i - 4, 4) != "<br>" || i == text.size() || !is_space(text[i])) {
      continue;
    }
    out.append(text.substr(done, i - done));
    while (i < text.size() && is_space(text[i])) ++i;
    done = i;
  }
  out.append(text.substr(done));
}

}  // namespace zetra
