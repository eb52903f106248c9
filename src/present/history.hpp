// The history of the last 25 solves, newest first, as one HTML text.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace zetra {

class solve_history {
 public:
  static constexpr int mg_history_max = 25;

  /// Adds the entry original "<br>" solution in front; past 25 entries the oldest is dropped
  /// together with its separator.
  void record(std::string_view original, std::string_view solution);

  /// The entries joined by "<br><br>", newest first.
  const std::string& text() const;
  int count() const { return static_cast<int>(count_); }
  bool empty() const { return count_ == 0; }

 private:
  static constexpr std::size_t ring_size = mg_history_max;
  // Entries are kept apart and joined only when the text is asked for: a solve records every
  // time, but the history page is shown rarely, so recording stays independent of the
  // history's length. They stand in a ring, the next one in the slot of the oldest, whose
  // storage it takes over: a full history records without allocating.
  std::array<std::string, ring_size> entries_;
  std::size_t next_ = 0;   // the slot the next entry takes
  std::size_t count_ = 0;  // how many places of the ring hold an entry
  mutable std::string mg_history;
  mutable bool joined_ = true;
};

}  // namespace zetra
