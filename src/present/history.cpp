#include "present/history.hpp"

#include <string>

namespace zetra {

namespace {
constexpr std::string_view separator = "<br><br>";
}

void solve_history::record(std::string_view original, std::string_view solution) {
  // The oldest entry goes whole, with the separator in front of it; a full history writes the
  // new entry in the storage of the one it drops.
  std::string entry;
  if (static_cast<int>(entries_.size()) >= mg_history_max) {
    entry = std::move(entries_.back());
    entries_.pop_back();
    entry.clear();
  }
  entry.reserve(original.size() + 4 + solution.size());
  entry += original;
  entry += "<br>";
  entry += solution;
  entries_.push_front(std::move(entry));
  joined_ = false;
}

const std::string& solve_history::text() const {
  if (!joined_) {
    mg_history.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (i > 0) mg_history += separator;
      mg_history += entries_[i];
    }
    joined_ = true;
  }
  return mg_history;
}

}  // namespace zetra
