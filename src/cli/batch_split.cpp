#include "cli/batch_split.hpp"

#include <cstring>
#include <memory>

#include "present/characters.hpp"

namespace zetra {

namespace {

constexpr std::size_t read_buffer_size = 1 << 16;

constexpr byte_set blanks = byte_set::where(is_space);

}  // namespace

inline void batch_tokenizer::add_place(std::string_view text, std::size_t begin, std::size_t size) {
  // `""` stands for an empty cell.
  if (size == 2 && text[begin] == '"' && text[begin + 1] == '"') size = 0;
  places_.push_back({begin, size});
}

void batch_tokenizer::take_line(std::string_view line) {
  reset();
  std::size_t i = 0;
  while (i < line.size()) {
    if (blanks.holds(line[i])) {
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    while (end < line.size() && !blanks.holds(line[end])) ++end;
    bytes_ += end - i;
    add_place(line, i, end - i);
    i = end;
  }
  if (bytes_ > max_batch_line_bytes) {
    // The line is an error whatever else it holds.
    too_long_ = true;
    places_.clear();
    return;
  }
  text_view_ = line;
}

void batch_tokenizer::feed(std::string_view text) {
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
      std::vector<argument_place>().swap(places_);
      text_view_ = {};
      begin_ = 0;
    }
    if (!too_long_) {
      text_ += piece;
      text_view_ = text_;
    }
    i = end;
  }
}

void batch_tokenizer::end_argument() {
  in_argument_ = false;
  if (too_long_) return;
  add_place(text_, begin_, text_.size() - begin_);
  begin_ = text_.size();
}

void batch_tokenizer::finish() {
  if (in_argument_) end_argument();
}

std::vector<std::string> batch_tokenizer::arguments() const {
  std::vector<std::string> arguments;
  for (const argument_place& place : places_) {
    arguments.emplace_back(text_view_.substr(place.begin, place.size));
  }
  return arguments;
}

void batch_tokenizer::reset() {
  text_.clear();
  text_view_ = {};
  places_.clear();
  begin_ = 0;
  in_argument_ = false;
  too_long_ = false;
  bytes_ = 0;
}

std::vector<std::string> split_batch_line(std::string_view line) {
  batch_tokenizer tokenizer;
  tokenizer.take_line(line);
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
      if (line_open) {
        tokenizer.feed(rest.substr(0, length));
        tokenizer.finish();
      } else {
        // The whole line is in the buffer: its arguments are read where they are.
        tokenizer.take_line(rest.substr(0, length));
      }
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
