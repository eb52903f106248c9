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

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  char back() const { return data_[size_ - 1]; }
  char operator[](std::size_t i) const { return data_[i]; }
  std::string_view view() const { return {data_, size_}; }
  /// The text from `from` on.
  std::string_view view(std::size_t from) const { return {data_ + from, size_ - from}; }
  bool ends_with(char c) const { return size_ > 0 && data_[size_ - 1] == c; }

  [[gnu::always_inline]] void append(std::string_view s) {
    make_room(s.size());
    copy_short(data_ + size_, s.data(), s.size());
    size_ += s.size();
  }
  [[gnu::always_inline]] void push_back(char c) {
    make_room(1);
    data_[size_++] = c;
  }
  void append(std::size_t count, char c) {
    make_room(count);
    std::memset(data_ + size_, c, count);
    size_ += count;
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
    return data_ + size_;
  }
  /// The text ends at `end`, which lies in the room last asked for.
  void end_at(const char* end) { size_ = static_cast<std::size_t>(end - data_); }
  /// The start of the text: what is written before a pointer into the room.
  const char* data() const { return data_; }

  /// Cuts the text back to its first `n` bytes (n <= size()).
  void cut(std::size_t n) { size_ = n; }
  void pop_back() { --size_; }
  void clear() { size_ = 0; }
  /// Puts `c` before the byte at `at`.
  void insert(std::size_t at, char c) {
    make_room(1);
    std::memmove(data_ + at + 1, data_ + at, size_ - at);
    data_[at] = c;
    ++size_;
  }
  /// Puts `s` before the byte at `at`; `s` must not lie in the buffer.
  void insert(std::size_t at, std::string_view s) {
    make_room(s.size());
    std::memmove(data_ + at + s.size(), data_ + at, size_ - at);
    std::memcpy(data_ + at, s.data(), s.size());
    size_ += s.size();
  }
  /// Removes the `n` bytes from `at` on.
  void erase(std::size_t at, std::size_t n) {
    std::memmove(data_ + at, data_ + at + n, size_ - at - n);
    size_ -= n;
  }

 private:
  [[gnu::always_inline]] void make_room(std::size_t n) {
    if (capacity_ - size_ < n) grow(n);
  }
  [[gnu::noinline]] void grow(std::size_t n) {
    const std::size_t capacity = std::max(2 * capacity_, size_ + n);
    if (data_ == local_.data()) {
      heap_.resize(capacity);
      std::memcpy(heap_.data(), local_.data(), size_);
    } else {
      heap_.resize(capacity);
    }
    data_ = heap_.data();
    capacity_ = capacity;
  }

  // A solve's text fits on the stack; a longer one moves to the heap.
  std::array<char, 4096> local_;
  std::string heap_;  // its size is the capacity, once the text has moved there
  char* data_ = local_.data();
  std::size_t size_ = 0;
  std::size_t capacity_ = local_.size();
};

}  // namespace zetra
