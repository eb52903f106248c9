// The golden solves of tests/data/solve_bodies.txt: each record's entry, language, outcome,
// page body and solution text.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "solver/entry.hpp"
#include "solver/solve_session.hpp"

namespace zetra {

struct solve_record {
  std::string name;
  entry_input entry;
  int language = 1;
  solve_outcome outcome = solve_outcome::solved;
  std::string body;
  std::string solution;
};

// Names the record in test output instead of dumping its bytes.
void PrintTo(const solve_record& record, std::ostream* out);

/// Every record of the file, in file order.
std::vector<solve_record> load_records();

}  // namespace zetra
