#include "present/text_clean.hpp"

#include "present/byte_scan.hpp"

namespace zetra {

std::string_view trim_space(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && is_space(text[begin])) ++begin;
  while (end > begin && is_space(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

std::string collapse_space(std::string_view text) {
  using namespace byte_scan;
  // Marks every white space except a single blank, the only kind that stays as it is.
  const auto marks = [](bytes16, bytes16 cur, bytes16 next) {
    return below(cur, 0x21) & (~eq(cur, ' ') | below(next, 0x21));
  };
  std::string out;
  out.reserve(text.size());
  std::size_t done = 0;
  std::size_t i = 0;
  while ((i = next_mark(text, i, marks)) < text.size()) {
    const bool single_blank = text[i] == ' ' && (i + 1 == text.size() || !is_space(text[i + 1]));
    if (!is_space(text[i]) || single_blank) {
      ++i;
      continue;
    }
    out.append(text.substr(done, i - done));
    out.push_back(' ');
    while (i < text.size() && is_space(text[i])) ++i;
    done = i;
  }
  out.append(text.substr(done));
  return out;
}

std::string drop_space_after_br(std::string_view text) {
  using namespace byte_scan;
  // Marks the ">" of a "...r>" followed by white space or a control character.
  const auto marks = [](bytes16 prev, bytes16 cur, bytes16 next) {
    return eq(cur, '>') & eq(prev, 'r') & below(next, 0x21);
  };
  std::string out;
  out.reserve(text.size());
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
  return out;
}

}  // namespace zetra
