// Writing the pieces of one element at a pointer into room taken once from a buffered_out: a
// literal's copy has a size known when compiling, and nothing is counted between the pieces.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "present/buffered_out.hpp"
#include "present/digits.hpp"

namespace zetra {

class room_writer {
 public:
  /// Room for `most` characters (at most 1024), handed back to `out` as far as written.
  [[gnu::always_inline]] room_writer(buffered_out& out, std::size_t most)
      : out_(out), to_(out.room(most)) {}
  room_writer(const room_writer&) = delete;
  room_writer& operator=(const room_writer&) = delete;
  [[gnu::always_inline]] ~room_writer() { out_.commit(to_); }

  [[gnu::always_inline]] room_writer& operator<<(std::string_view s) {
    std::memcpy(to_, s.data(), s.size());
    to_ += s.size();
    return *this;
  }
  /// A text that writes itself: `t.write_at(to)` writes at `to` and returns the end.
  template <class Text>
  requires requires(const Text& t, char* to) {
    { t.write_at(to) } -> std::same_as<char*>;
  }
  [[gnu::always_inline]] room_writer& operator<<(const Text& t) {
    to_ = t.write_at(to_);
    return *this;
  }
  [[gnu::always_inline]] room_writer& operator<<(digits_of d) {
    to_ = write_digits(to_, d.n);
    return *this;
  }
  /// Where the next character goes, for a writer of its own; hand its end to advance_to().
  char* at() const { return to_; }
  void advance_to(char* end) { to_ = end; }

 private:
  buffered_out& out_;
  char* to_;
};

}  // namespace zetra
