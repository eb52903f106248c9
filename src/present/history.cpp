#include "present/history.hpp"

#include <string>

namespace zetra {

namespace {
constexpr std::string_view separator = "<br><br>";
}

void solve_history::record(std::string_view original, std::string_view solution) {
  // The oldest entry goes whole, with the separator in front of it, when the new one takes its
  // slot.
  std::string& entry = entries_[next_];
  entry.clear();
  entry.reserve(original.size() + 4 + solution.size());
  entry += original;
  entry += "<br>";
  entry += solution;
  next_ = next_ + 1 == ring_size ? 0 : next_ + 1;
  if (count_ < ring_size) ++count_;
  joined_ = false;
}

const std::string& solve_history::text() const {
  if (!joined_) {
    mg_history.clear();
    // Newest first: back from the slot before the next one, round the ring.
    std::size_t slot = next_;
    for (std::size_t i = 0; i < count_; ++i) {
      slot = slot == 0 ? ring_size - 1 : slot - 1;
      if (i > 0) mg_history += separator;
      mg_history += entries_[slot];
    }
    joined_ = true;
  }
  return mg_history;
}

}  // namespace zetra
