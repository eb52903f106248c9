// The page bodies of the golden solves (tests/data/solve_bodies.txt), for tests that read real
// pages.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <string>
#include <vector>

namespace zetra {

inline std::vector<std::string> real_bodies() {
  std::vector<std::string> bodies;
  std::ifstream file(std::string(ZETRA_TEST_DATA_DIR) + "/solve_bodies.txt");
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with("<div")) bodies.push_back(line);
  }
  return bodies;
}

/// Calls check(prefix, n) for every real body and every 7th prefix of one (constructs broken
/// off anywhere), and stops at the first that fails, naming it.
template <class Check>
void check_real_prefixes(Check check) {
  const std::vector<std::string> bodies = real_bodies();
  ASSERT_GT(bodies.size(), 30u);
  for (const std::string& body : bodies) {
    for (std::size_t n = 0; n <= body.size(); n += 7) {
      const std::string prefix = body.substr(0, n);
      check(prefix, n);
      if (::testing::Test::HasFailure()) {
        ADD_FAILURE() << prefix;
        return;
      }
    }
  }
}

}  // namespace zetra
