// The text a printer builds, in a buffer of its own: the printers append hundreds of short pieces
// per solve and edit what they just wrote (cut blanks back, put parentheses around a numerator),
// and std::string's bookkeeping on every append would cost more than the copying.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "present/short_copy.hpp"

namespace zetra {

class text_buffer {
 public:
  text_buffer() = default;
  text_buffer(const text_buffer&) = delete;
  text_buffer& operator=(const text_buffer&) = delete;

  std::size_t size() const { return static_cast<std::size_t>(end_ - data_); }
  bool empty() const { return end_ == data_; }
  char back() const { return end_[-1]; }
  char operator[](std::size_t i) const { return data_[i]; }
  std::string_view view() const { return {data_, size()}; }
  /// The text from `from` on.
  std::string_view view(std::size_t from) const { return {data_ + from, size() - from}; }
  bool ends_with(char c) const { return end_ != data_ && end_[-1] == c; }

  [[gnu::always_inline]] void append(std::string_view s) {
    make_room(s.size());
    copy_short(end_, s.data(), s.size());
    end_ += s.size();
  }
  [[gnu::always_inline]] void push_back(char c) {
    make_room(1);
    *end_++ = c;
  }
  void append(std::size_t count, char c) {
    make_room(count);
    std::memset(end_, c, count);
    end_ += count;
  }
  text_buffer& operator+=(std::string_view s) {
    append(s);
    return *this;
  }
  text_buffer& operator+=(char c) {
    push_back(c);
    return *this;
  }

  /// Room for `n` more bytes, written from the returned end of the text on without a check each;
  /// end_at then ends the text where the writing stopped.
  [[gnu::always_inline]] char* room(std::size_t n) {
    make_room(n);
    return end_;
  }
  /// The text ends at `end`, which lies in the room last asked for.
  void end_at(const char* end) { end_ = data_ + (end - data_); }
  /// The start of the text: what is written before a pointer into the room.
  const char* data() const { return data_; }

  /// Cuts the text back to its first `n` bytes (n <= size()).
  void cut(std::size_t n) { end_ = data_ + n; }
  void pop_back() { --end_; }
  void clear() { end_ = data_; }
  /// Puts `c` before the byte at `at`.
  void insert(std::size_t at, char c) {
    make_room(1);
    std::memmove(data_ + at + 1, data_ + at, size() - at);
    data_[at] = c;
    ++end_;
  }
  /// Puts `s` before the byte at `at`; `s` must not lie in the buffer.
  void insert(std::size_t at, std::string_view s) {
    make_room(s.size());
    std::memmove(data_ + at + s.size(), data_ + at, size() - at);
    std::memcpy(data_ + at, s.data(), s.size());
    end_ += s.size();
  }
  /// Removes the `n` bytes from `at` on.
  void erase(std::size_t at, std::size_t n) {
    std::memmove(data_ + at, data_ + at + n, size() - at - n);
    end_ -= n;
  }

 private:
  // The text is kept as where it ends and where its room ends: an append looks at those two.
  [[gnu::always_inline]] void make_room(std::size_t n) {
    if (static_cast<std::size_t>(limit_ - end_) < n) grow(n);
  }
  [[gnu::noinline]] void grow(std::size_t n) {
    const std::size_t size = this->size();
    const std::size_t capacity = std::max(2 * static_cast<std::size_t>(limit_ - data_), size + n);
    if (data_ == local_.data()) {
      heap_.resize(capacity);
      std::memcpy(heap_.data(), local_.data(), size);
    } else {
      heap_.resize(capacity);
    }
    data_ = heap_.data();
    end_ = data_ + size;
    limit_ = data_ + capacity;
  }

  // A solve's text fits on the stack; a longer one moves to the heap.
  std::array<char, 4096> local_;
  std::string heap_;  // its size is the capacity, once the text has moved there
  char* data_ = local_.data();
  char* end_ = local_.data();
  char* limit_ = local_.data() + local_.size();
};

}  // namespace zetra
