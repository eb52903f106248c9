// Appending to a text through a buffer on the stack: a text built from hundreds of small pieces
// (the section's graph, its forms) costs a few large appends instead of a string append, with
// its own bookkeeping, for every piece.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace zetra {

class buffered_out {
 public:
  explicit buffered_out(std::string& text) : text_(text) {}
  buffered_out(const buffered_out&) = delete;
  buffered_out& operator=(const buffered_out&) = delete;
  ~buffered_out() { flush(); }

  // Inlined everywhere: most pieces are literals, whose copy then shrinks to a move or two.
  [[gnu::always_inline]] buffered_out& operator<<(std::string_view s) {
    if (s.size() > buffer_.size() - used_) return put_long(s);
    std::memcpy(buffer_.data() + used_, s.data(), s.size());
    used_ += s.size();
    return *this;
  }
  buffered_out& operator<<(char c) {
    if (used_ == buffer_.size()) flush();
    buffer_[used_++] = c;
    return *this;
  }

  /// Hands what was gathered to the text and returns the text, complete up to here, for code
  /// that appends to it directly.
  std::string& flush() {
    text_.append(buffer_.data(), used_);
    used_ = 0;
    return text_;
  }

 private:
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
