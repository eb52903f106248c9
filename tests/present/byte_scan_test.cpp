#include "present/byte_scan.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

namespace zetra {
namespace {

using namespace byte_scan;

// One mask reading every neighbour a window offers, and the same rule byte by byte.
constexpr auto mask = [](const auto& w) {
  const auto cur = w.at(0);
  return eq(cur, 'm') | (eq(w.at(-1), 'p') & eq(cur, 'q')) | (eq(w.at(1), 'n') & eq(cur, 'o')) |
         (eq(w.at(2), 0) & eq(cur, 'y')) | (eq(w.at(4), 0) & eq(cur, 'z'));
};

bool marked(std::string_view s, std::size_t i) {
  const auto at = [s](std::size_t k) { return k < s.size() ? s[k] : '\0'; };
  const char c = s[i];
  return c == 'm' || (c == 'q' && i > 0 && at(i - 1) == 'p') || (c == 'o' && at(i + 1) == 'n') ||
         (c == 'y' && at(i + 2) == '\0') || (c == 'z' && at(i + 4) == '\0');
}

std::size_t next_marked(std::string_view s, std::size_t i) {
  while (i < s.size() && !marked(s, i)) ++i;
  return i;
}

TEST(ByteScan, FindsTheNextMarkFromEveryStartInTextsOfEveryLength) {
  // The text lies inside a longer one whose bytes around it would make marks if they were read:
  // bytes outside the text must read as 0.
  std::mt19937 engine(7);
  const std::string letters = "ammpqnoyzz";
  for (std::size_t size = 0; size <= 300; ++size) {
    for (int round = 0; round < 20; ++round) {
      std::string text;
      for (std::size_t k = 0; k < size; ++k) {
        // Mostly plain letters, so that marks are far apart in some texts; in the later rounds
        // whole blocks of the wide scan hold none.
        const bool plain = engine() % (round < 10 ? 4 : 64) != 0;
        text += plain ? 'a' : letters[engine() % letters.size()];
      }
      const std::string around = "p" + text + "nnnnn";
      const std::string_view s = std::string_view(around).substr(1, size);
      for (std::size_t i = 0; i <= size; ++i) {
        const std::size_t expected = next_marked(s, i);
        ASSERT_EQ(next_mark(s, i, mask), expected) << "text \"" << text << "\" from " << i;
        // Both scans, whichever the processor runs.
        ASSERT_EQ(next_mark_narrow(s, i, mask), expected) << "text \"" << text << "\" from " << i;
#if defined(ZETRA_WIDE_SCAN)
        if (wide_scan()) {
          ASSERT_EQ(next_mark_wide(s, i, mask), expected) << "text \"" << text << "\" from " << i;
        }
#endif
      }
    }
  }
}

}  // namespace
}  // namespace zetra
