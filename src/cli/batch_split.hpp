// Splitting batch input into lines and the lines into arguments.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zetra {

/// The most bytes of arguments (white space not counted) one batch line may hold.
inline constexpr std::size_t max_batch_line_bytes = 1 << 20;

/// Where one argument of a line lies in the line's text.
struct argument_place {
  std::size_t begin;
  std::size_t size;
};

/// Splits lines into arguments on ASCII white space (space, tab, carriage return, form feed,
/// vertical tab); the argument `""` stands for an empty cell. Every other byte, NUL and
/// non-UTF-8 bytes included, belongs to an argument. Text is fed in pieces, so a line need not
/// be held whole; a line at hand whole is read where it is.
class batch_tokenizer {
 public:
  /// Adds text of the current line (no line feed in it).
  void feed(std::string_view text);
  /// Ends the current line.
  void finish();
  /// Starts a new line and reads it from `line` up to the first line feed, which must come:
  /// text() is then the line in place (without the line feed), which must stay there while the
  /// arguments are read. Returns the line's length.
  std::size_t take_line(const char* line);

  /// The text that holds the arguments of the finished line (only the arguments, one after
  /// another, for a line fed in pieces); empty when the line held too many bytes.
  std::string_view text() const { return text_view_; }
  /// The arguments of the finished line, where they lie in text().
  std::span<const std::string_view> argument_views() const { return views_; }
  /// The arguments of the finished line, each in a text of its own.
  std::vector<std::string> arguments() const;
  /// The line held more than max_batch_line_bytes bytes of arguments.
  bool too_long() const { return too_long_; }
  /// Starts a new line.
  void reset();

 private:
  void end_argument();

  std::string text_;  // the arguments of a line fed in pieces
  std::string_view text_view_;
  std::vector<argument_place> places_;  // of a line being fed: text_ may still move
  std::vector<std::string_view> views_;
  std::size_t begin_ = 0;  // where the current argument begins in text_
  bool in_argument_ = false;
  bool too_long_ = false;
  std::size_t bytes_ = 0;
};

/// The arguments of one line (for a whole line at hand).
std::vector<std::string> split_batch_line(std::string_view line);

/// Reads from `read_some` (which fills up to `size` bytes and returns how many, 0 at the end)
/// and hands every line to `on_line`, numbered from 1. Lines end at a line feed; a last line
/// without one counts as a line, an input that ends with a line feed has no empty line after
/// it. `before_read` runs before every read, so output can be flushed while the input waits;
/// when it returns false nothing more is read and an unfinished line is dropped (nobody takes
/// the answers any more).
void read_batch_lines(
    const std::function<std::size_t(char* buffer, std::size_t size)>& read_some,
    const std::function<void(std::size_t number, const batch_tokenizer& line)>& on_line,
    const std::function<bool()>& before_read);

}  // namespace zetra
