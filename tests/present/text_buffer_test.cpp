#include "present/text_buffer.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace zetra {
namespace {

// The buffer's edits agree with the same edits on a std::string, also while the text moves from
// the stack to the heap and grows there.
TEST(TextBuffer, EditsAgreeWithAStringAcrossItsGrowth) {
  text_buffer buffer;
  std::string expected;
  for (int round = 0; round < 2000; ++round) {
    const std::string piece = std::to_string(round) + std::string(round % 19, 'a' + round % 26);
    buffer += piece;
    expected += piece;
    if (round % 7 == 0) {
      buffer.insert(expected.size() / 2, '(');
      expected.insert(expected.size() / 2, 1, '(');
    }
    if (round % 11 == 0) {
      buffer.insert(1, std::string_view("x1 = "));
      expected.insert(1, "x1 = ");
    }
    if (round % 13 == 0) {
      buffer.erase(2, 3);
      expected.erase(2, 3);
      buffer.cut(buffer.size() - 1);
      expected.pop_back();
    }
    if (round % 5 == 0) {
      // Written into room asked for, of which only a part is taken.
      char* to = buffer.room(40);
      std::memcpy(to, "room", 4);
      buffer.end_at(to + 3);
      expected += "roo";
    }
    buffer.append(static_cast<std::size_t>(round % 3), ' ');
    expected.append(static_cast<std::size_t>(round % 3), ' ');
    ASSERT_EQ(buffer.view(), expected) << "round " << round;
    ASSERT_EQ(buffer.size(), expected.size()) << "round " << round;
    ASSERT_EQ(buffer.back(), expected.back()) << "round " << round;
  }
  EXPECT_GT(expected.size(), 20000u);  // well past the part on the stack
}

}  // namespace
}  // namespace zetra
