#include "cli/batch_split.hpp"

#include <cstring>
#include <memory>

#include "present/characters.hpp"

namespace zetra {

namespace {

constexpr std::size_t read_buffer_size = 1 << 16;

}  // namespace

void batch_tokenizer::feed(std::string_view text) {
  static constexpr byte_set blanks = byte_set::where(is_space);
  std::size_t i = 0;
  while (i < text.size()) {
    if (blanks.holds(text[i])) {
      if (in_argument_) end_argument();
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    while (end < text.size() && !blanks.holds(text[end])) ++end;
    const std::string_view piece = text.substr(i, end - i);
    in_argument_ = true;
    bytes_ += piece.size();
    if (bytes_ > max_batch_line_bytes && !too_long_) {
      too_long_ = true;
      // The line is an error whatever else it holds: keep nothing of it.
      std::string().swap(text_);
      std::vector<std::size_t>().swap(ends_);
      begin_ = 0;
    }
    if (!too_long_) text_ += piece;
    i = end;
  }
}

void batch_tokenizer::end_argument() {
  in_argument_ = false;
  if (too_long_) return;
  if (std::string_view(text_).substr(begin_) == "\"\"") text_.resize(begin_);
  ends_.push_back(text_.size());
  begin_ = text_.size();
}

void batch_tokenizer::finish() {
  if (in_argument_) end_argument();
}

std::vector<std::string> batch_tokenizer::arguments() const {
  std::vector<std::string> arguments;
  std::size_t begin = 0;
  for (const std::size_t end : ends_) {
    arguments.emplace_back(text_.substr(begin, end - begin));
    begin = end;
  }
  return arguments;
}

void batch_tokenizer::reset() {
  text_.clear();
  ends_.clear();
  begin_ = 0;
  in_argument_ = false;
  too_long_ = false;
  bytes_ = 0;
}

std::vector<std::string> split_batch_line(std::string_view line) {
  batch_tokenizer tokenizer;
  tokenizer.feed(line);
  tokenizer.finish();
  return tokenizer.arguments();
}

void read_batch_lines(
    const std::function<std::size_t(char* buffer, std::size_t size)>& read_some,
    const std::function<void(std::size_t number, const batch_tokenizer& line)>& on_line,
    const std::function<bool()>& before_read) {
  const auto buffer = std::make_unique<char[]>(read_buffer_size);
  batch_tokenizer tokenizer;
  std::size_t number = 0;
  bool line_open = false;  // bytes of an unfinished line have been fed
  for (;;) {
    if (!before_read()) return;
    const std::size_t size = read_some(buffer.get(), read_buffer_size);
    if (size == 0) break;
    std::string_view rest(buffer.get(), size);
    while (!rest.empty()) {
      const void* found = std::memchr(rest.data(), '\n', rest.size());
      if (found == nullptr) {
        tokenizer.feed(rest);
        line_open = true;
        break;
      }
      const auto length = static_cast<std::size_t>(static_cast<const char*>(found) - rest.data());
      tokenizer.feed(rest.substr(0, length));
      tokenizer.finish();
      on_line(++number, tokenizer);
      tokenizer.reset();
      line_open = false;
      rest.remove_prefix(length + 1);
    }
  }
  if (line_open) {
    tokenizer.finish();
    on_line(++number, tokenizer);
  }
}

}  // namespace zetra
