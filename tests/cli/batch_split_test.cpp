/*
 * Checks how a line of batch text is cut into arguments, first whole, then fed in pieces, then
 * read from a source of several lines. A batch_tokenizer takes text through feed, and the tests
 * call finish to close the last argument before they look at the result; reset readies it for
 * another line. The reading tests drive read_batch_lines through a small in-memory source whose
 * read size they vary, because the cuts between reads must not change the result.
 */
#include "cli/batch_split.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace zetra {
namespace {

using namespace std::string_literals;

TEST(SplitBatchLine, SplitsOnAsciiWhiteSpace) {
  struct row {
    const char* name;
    std::string line;
    std::vector<std::string> arguments;
  };
  // The s suffix keeps the bytes after the NUL; as a plain literal the text would end at it. A
  // pair of quotes is an empty cell only when it is the whole argument.
  const std::vector<row> rows = {
      {"empty", "", {}},
      {"blanks only", " \t\r\f\v ", {}},
      {"cells", "-2.5 10 5.2", {"-2.5", "10", "5.2"}},
      {"runs of mixed blanks", "\t--form  2\v\f3\r", {"--form", "2", "3"}},
      {"quotes stand for an empty cell", "\"\" 5 \"\"", {"", "5", ""}},
      {"quotes inside an argument stay", "\"\"5 \"5\" \"", {"\"\"5", "\"5\"", "\""}},
      {"NUL and other bytes belong to arguments",
       "a\0b \xff\xfe \x01"s,
       {"a\0b"s, "\xff\xfe", "\x01"}},
      {"non-ASCII blanks are no separators", "1\u00A02", {"1\u00A02"}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(split_batch_line(r.line), r.arguments);
    // The same line fed a byte at a time, as when it is split between reads.
    batch_tokenizer pieces;
    for (const char c : r.line) pieces.feed(std::string_view(&c, 1));
    pieces.finish();
    EXPECT_EQ(pieces.arguments(), r.arguments);
  }
}

TEST(BatchTokenizer, ArgumentsMayArriveInPieces) {
  batch_tokenizer tokenizer;
  // "--fo" and "rm" join into one argument, and so do the two lone quotes, which then stand for an
  // empty cell. The final "12" has no blank after it and is closed by finish.
  for (const std::string_view piece : {"--fo", "rm", " 2 ", "\"", "\"", " 1", "2"}) {
    tokenizer.feed(piece);
  }
  tokenizer.finish();
  EXPECT_EQ(tokenizer.arguments(), (std::vector<std::string>{"--form", "2", "", "12"}));
  EXPECT_FALSE(tokenizer.too_long());
}

TEST(BatchTokenizer, ALineBeyondTheLimitKeepsNothing) {
  batch_tokenizer tokenizer;
  const std::string chunk(4096, '7');
  // The blanks are left out of the sum, as they do not count; the digits alone pass the limit, in
  // arguments of 4096 bytes.
  for (std::size_t fed = 0; fed <= max_batch_line_bytes; fed += chunk.size()) {
    tokenizer.feed(chunk);
    tokenizer.feed(" ");
  }
  tokenizer.finish();
  EXPECT_TRUE(tokenizer.too_long());
  EXPECT_TRUE(tokenizer.arguments().empty());

  // After reset the tokenizer must work normally again, with neither the overflow nor old
  // arguments left.
  tokenizer.reset();
  tokenizer.feed("1 2");
  tokenizer.finish();
  EXPECT_FALSE(tokenizer.too_long());
  EXPECT_EQ(tokenizer.arguments(), (std::vector<std::string>{"1", "2"}));
}

TEST(BatchTokenizer, BlanksDoNotCountTowardsTheLimit) {
  batch_tokenizer tokenizer;
  tokenizer.feed(std::string(3 * max_batch_line_bytes, ' '));
  tokenizer.feed("5");
  tokenizer.finish();
  EXPECT_FALSE(tokenizer.too_long());
  EXPECT_EQ(tokenizer.arguments(), (std::vector<std::string>{"5"}));
}

// A reader that hands out `input` at most `piece` bytes at a time.
auto reader(const std::string& input, std::size_t piece) {
  // The input is held by reference and must outlive the reader. Once it is used up, n is 0 on each
  // further call, which marks the end.
  return [&input, piece, position = std::size_t{0}](char* buffer, std::size_t size) mutable {
    const std::size_t n = std::min({size, piece, input.size() - position});
    std::copy_n(input.data() + position, n, buffer);
    position += n;
    return n;
  };
}

// Reads `input` in pieces of `piece` bytes and returns the numbered lines.
std::vector<std::pair<std::size_t, std::vector<std::string>>> read_lines(const std::string& input,
                                                                         std::size_t piece) {
  std::vector<std::pair<std::size_t, std::vector<std::string>>> lines;
  read_batch_lines(
      reader(input, piece),
      [&](std::size_t number, const batch_tokenizer& line) {
        lines.emplace_back(number, line.arguments());
      },
      [] { return true; });
  return lines;
}

TEST(ReadBatchLines, NumbersEveryLineWhateverItsEnding) {
  const std::string input = "1 2\r\n\n\r\n--form 3 \"\"\nlast";
  const std::vector<std::pair<std::size_t, std::vector<std::string>>> expected = {
      {1, {"1", "2"}}, {2, {}}, {3, {}}, {4, {"--form", "3", ""}}, {5, {"last"}}};
  for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{1000}}) {
    SCOPED_TRACE(piece);
    EXPECT_EQ(read_lines(input, piece), expected);
  }
}

// However the reads cut the input, at a blank, inside an argument or right at a line feed, each
// line holds the same arguments.
TEST(ReadBatchLines, EveryCutBetweenReadsGivesTheSameLines) {
  const std::string input = " --form 2\t-3 \"\" \r\n\n  \n12:3:4  5\n\v7\f8 \"\"\"\"";
  const std::vector<std::pair<std::size_t, std::vector<std::string>>> expected = {
      {1, {"--form", "2", "-3", ""}},
      {2, {}},
      {3, {}},
      {4, {"12:3:4", "5"}},
      {5, {"7", "8", "\"\"\"\""}}};
  // From one byte a read up to the whole input in a single read.
  for (std::size_t piece = 1; piece <= input.size(); ++piece) {
    SCOPED_TRACE(piece);
    EXPECT_EQ(read_lines(input, piece), expected);
  }
}

TEST(ReadBatchLines, AFinalLineFeedAddsNoLine) {
  EXPECT_EQ(read_lines("1\n2\n", 64).size(), 2u);
  EXPECT_TRUE(read_lines("", 64).empty());
  EXPECT_EQ(read_lines("\n", 64).size(), 1u);
}

TEST(ReadBatchLines, AVeryLongLineDoesNotDisturbItsNeighbours) {
  const std::string input = "1\n" + std::string(3 * max_batch_line_bytes, 'x') + "\n2";
  std::vector<std::pair<std::size_t, bool>> seen;
  std::vector<std::string> last;
  read_batch_lines(
      reader(input, input.size()),
      [&](std::size_t number, const batch_tokenizer& line) {
        seen.emplace_back(number, line.too_long());
        last = line.arguments();
      },
      [] { return true; });
  EXPECT_EQ(seen, (std::vector<std::pair<std::size_t, bool>>{{1, false}, {2, true}, {3, false}}));
  EXPECT_EQ(last, std::vector<std::string>{"2"});
}

}  // namespace
}  // namespace zetra
