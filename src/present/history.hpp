// The history of the last 25 solves, newest first, as one HTML text.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace zetra {

class solve_history {
 public:
  static constexpr int mg_history_max = 25;

  /// Adds the entry original "<br>" solution in front; past 25 entries the oldest is dropped
  /// together with its separator.
  void record(std::string_view original, std::string_view solution);

  const std::string& text() const { return mg_history; }
  int count() const { return mg_history_count; }
  bool empty() const { return mg_history.empty(); }

 private:
  std::string mg_history;
  int mg_history_count = 0;
  /// The length of every entry, newest first, so the oldest is cut off exactly.
  std::deque<std::size_t> entry_sizes_;
};

}  // namespace zetra
