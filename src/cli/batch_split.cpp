#include "cli/batch_split.hpp"

#include <cstring>
#include <memory>

#include "present/characters.hpp"

namespace zetra {

namespace {

constexpr std::size_t read_buffer_size = 1 << 16;

constexpr byte_set blanks = byte_set::where(is_space);
// The blanks inside a line: all but the line feed, which ends it.
constexpr byte_set line_blanks = byte_set::where([](char c) { return is_space(c) && c != '\n'; });

// `""` stands for an empty cell.
std::size_t argument_size(const char* argument, std::size_t size) {
  return size == 2 && argument[0] == '"' && argument[1] == '"' ? 0 : size;
}

}  // namespace

std::size_t batch_tokenizer::take_line(const char* line) {
  reset();
  // The line feed ends both scans: no look at the line's length on the way.
  const char* at = line;
  for (;;) {
    while (line_blanks.holds(*at)) ++at;
    if (*at == '\n') break;
    const char* const begin = at;
    while (!blanks.holds(*at)) ++at;
    const auto size = static_cast<std::size_t>(at - begin);
    bytes_ += size;
    views_.emplace_back(begin, argument_size(begin, size));
  }
  const auto length = static_cast<std::size_t>(at - line);
  if (bytes_ > max_batch_line_bytes) {
    // The line is an error whatever else it holds.
    too_long_ = true;
    views_.clear();
    return length;
  }
  text_view_ = std::string_view(line, length);
  return length;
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
  places_.push_back({begin_, argument_size(text_.data() + begin_, text_.size() - begin_)});
  begin_ = text_.size();
}

void batch_tokenizer::finish() {
  if (in_argument_) end_argument();
  // text_ holds all of the line now: it stays where it is.
  for (const argument_place& place : places_) {
    views_.emplace_back(text_view_.data() + place.begin, place.size);
  }
}

std::vector<std::string> batch_tokenizer::arguments() const {
  return {views_.begin(), views_.end()};
}

void batch_tokenizer::reset() {
  text_.clear();
  text_view_ = {};
  places_.clear();
  views_.clear();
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
  // One byte more than a read fills, for a line feed after what was read: every scan of a line
  // that starts in the buffer ends at a line feed.
  const auto buffer = std::make_unique<char[]>(read_buffer_size + 1);
  batch_tokenizer tokenizer;
  std::size_t number = 0;
  bool line_open = false;  // bytes of an unfinished line have been fed
  for (;;) {
    if (!before_read()) return;
    const std::size_t size = read_some(buffer.get(), read_buffer_size);
    if (size == 0) break;
    buffer[size] = '\n';
    const char* at = buffer.get();
    const char* const end = at + size;
    if (line_open) {
      // The rest of a line that an earlier read began.
      const auto length =
          static_cast<std::size_t>(static_cast<const char*>(std::memchr(at, '\n', size + 1)) - at);
      tokenizer.feed(std::string_view(at, length));
      if (at + length == end) continue;
      tokenizer.finish();
      on_line(++number, tokenizer);
      tokenizer.reset();
      line_open = false;
      at += length + 1;
    }
    while (at != end) {
      // The whole line is in the buffer: its arguments are read where they are.
      const std::size_t length = tokenizer.take_line(at);
      if (at + length == end) {
        // It goes on in the next read: what there is of it is kept.
        tokenizer.reset();
        tokenizer.feed(std::string_view(at, length));
        line_open = true;
        break;
      }
      on_line(++number, tokenizer);
      at += length + 1;
    }
  }
  if (line_open) {
    tokenizer.finish();
    on_line(++number, tokenizer);
  }
}

}  // namespace zetra
