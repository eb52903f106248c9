#include "present/history.hpp"

#include <string>

namespace zetra {

namespace {
constexpr std::string_view separator = "<br><br>";
}

void solve_history::record(std::string_view original, std::string_view solution) {
  std::string entry(original);
  entry += "<br>";
  entry += solution;
  entry_sizes_.push_front(entry.size());

  if (mg_history.empty()) {
    mg_history = std::move(entry);
  } else {
    entry += separator;
    mg_history.insert(0, entry);
  }
  ++mg_history_count;

  if (mg_history_count > mg_history_max) {
    // Cuts just before the last separator. The cut is placed by the entry lengths rather than
    // by searching, so an entry that itself holds "<br><br>" or starts with "<br>" is still
    // dropped whole.
    const std::size_t oldest = entry_sizes_.back();
    entry_sizes_.pop_back();
    mg_history.resize(mg_history.size() - oldest - separator.size());
    --mg_history_count;
  }
}

}  // namespace zetra
