// Appending to a text through a buffer on the stack: a text built from hundreds of small pieces
// (the section's graph, its forms) costs a few large appends instead of a string append, with
// its own bookkeeping, for every piece.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "arith/numbers.hpp"
#include "present/short_copy.hpp"

namespace zetra {

/// A piece of markup known only at run time, mostly short (a tag the page's table gives), held
/// so that its copy is one fixed move instead of a call to memcpy.
class short_piece {
 public:
  static constexpr std::size_t capacity = 64;

  explicit short_piece(std::string_view text) : size_(text.size()) {
    if (size_ <= capacity) {
      std::memcpy(chars_.data(), text.data(), size_);
    } else {
      long_text_ = text;
    }
  }
  bool fits() const { return size_ <= capacity; }
  const char* data() const { return fits() ? chars_.data() : long_text_.data(); }
  std::size_t size() const { return size_; }

 private:
  std::array<char, capacity> chars_{};
  std::size_t size_;
  std::string long_text_;  // a longer piece, copied as any other text
};

class buffered_out {
 public:
  explicit buffered_out(std::string& text) : text_(text) {}
  buffered_out(const buffered_out&) = delete;
  buffered_out& operator=(const buffered_out&) = delete;
  ~buffered_out() { flush(); }

  // Inlined everywhere: most pieces are literals, whose copy then shrinks to a move or two.
  [[gnu::always_inline]] buffered_out& operator<<(std::string_view s) {
    if (s.size() > buffer_.size() - used_) return put_long(s);
    copy_short(buffer_.data() + used_, s.data(), s.size());
    used_ += s.size();
    return *this;
  }
  [[gnu::always_inline]] buffered_out& operator<<(const short_piece& piece) {
    if (!piece.fits()) return *this << std::string_view(piece.data(), piece.size());
    char* const to = room(short_piece::capacity);
    std::memcpy(to, piece.data(), short_piece::capacity);
    commit(to + piece.size());
    return *this;
  }
  /// A number's text, copied as its whole fixed-size array: a copy of known size is a couple of
  /// moves, where one of the text's own size is a branch or a call.
  [[gnu::always_inline]] buffered_out& operator<<(const number_chars& n) {
    char* const to = room(number_chars::capacity);
    std::memcpy(to, n.view().data(), number_chars::capacity);
    commit(to + n.view().size());
    return *this;
  }
  buffered_out& operator<<(char c) {
    if (used_ == buffer_.size()) flush();
    buffer_[used_++] = c;
    return *this;
  }

  /// Room for `n` more characters (n at most 1024) to write in place: write them from the
  /// pointer returned, then hand the end to commit().
  [[gnu::always_inline]] char* room(std::size_t n) {
    if (n > buffer_.size() - used_) [[unlikely]]
      empty_buffer();
    return buffer_.data() + used_;
  }
  [[gnu::always_inline]] void commit(const char* end) {
    used_ = static_cast<std::size_t>(end - buffer_.data());
  }

  /// The length of the text with what is gathered.
  std::size_t size() const { return text_.size() + used_; }
  /// The text from position `at` on, what is gathered included.
  std::string_view since(std::size_t at) {
    if (at < text_.size()) return std::string_view(flush()).substr(at);
    return {buffer_.data() + (at - text_.size()), size() - at};
  }
  /// The text from `from` up to `to` (both at most size()) once more: copied within the buffer
  /// while it is still there and fits, else through the text.
  void repeat(std::size_t from, std::size_t to) {
    const std::size_t n = to - from;
    if (from >= text_.size() && n <= buffer_.size() - used_) {
      // The source ends at or before the end of what is gathered: the two never overlap.
      std::memcpy(buffer_.data() + used_, buffer_.data() + (from - text_.size()), n);
      used_ += n;
      return;
    }
    flush().append(text_, from, n);
  }
  /// Cuts the text, what is gathered included, back to `at` characters.
  void truncate(std::size_t at) {
    if (at >= text_.size()) {
      used_ = at - text_.size();
    } else {
      flush().resize(at);
    }
  }

  /// Hands what was gathered to the text and returns the text, complete up to here, for code
  /// that appends to it directly.
  std::string& flush() {
    text_.append(buffer_.data(), used_);
    used_ = 0;
    return text_;
  }

 private:
  // Out of line, so that the writers in place keep few registers for the rare case.
  [[gnu::noinline, gnu::cold]] void empty_buffer() { flush(); }

  buffered_out& put_long(std::string_view s) {
    flush();
    if (s.size() > buffer_.size()) {
      text_ += s;
    } else {
      std::memcpy(buffer_.data(), s.data(), s.size());
      used_ = s.size();
    }
    return *this;
  }

  std::string& text_;
  std::array<char, 1024> buffer_;
  std::size_t used_ = 0;
};

}  // namespace zetra
