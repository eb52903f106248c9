// The history of the last 25 solves, newest first, as one HTML text.
#pragma once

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

  /// The entries joined by "<br><br>", newest first.
  const std::string& text() const;
  int count() const { return static_cast<int>(entries_.size()); }
  bool empty() const { return entries_.empty(); }

 private:
  // Entries are kept apart and joined only when the text is asked for: a solve records every
  // time, but the history page is shown rarely, so recording stays independent of the
  // history's length.
  std::deque<std::string> entries_;
  mutable std::string mg_history;
  mutable bool joined_ = true;
};

}  // namespace zetra
