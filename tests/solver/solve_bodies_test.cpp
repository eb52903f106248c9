// Whole solves against hand-derived page bodies and solution texts (tests/data/solve_bodies.txt).
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "present/result_page.hpp"
#include "present/terms.hpp"
#include "solve_records.hpp"
#include "solver/entry.hpp"
#include "solver/solve_session.hpp"

namespace zetra {
namespace {

class SolveBodies : public testing::TestWithParam<solve_record> {};

TEST_P(SolveBodies, BodyAndSolutionAreExact) {
  const solve_record& record = GetParam();
  solve_session session(record.language);
  const solve_outcome outcome = session.btn_solve2Click(record.entry);

  EXPECT_EQ(session.texts.mg_result, record.body);
  EXPECT_EQ(session.texts.m_solution, record.solution);
  EXPECT_EQ(outcome, record.outcome);
  EXPECT_EQ(session.shown_page(), result_page(session.frame, record.body));
  // Validation failures leave no trace in the history; every other solve is recorded.
  EXPECT_EQ(session.history.count(), record.outcome == solve_outcome::rejected ? 0 : 1);
}

// A caller that has read the cells' values on its way (the command line) hands them over; the
// solve takes them for its own reading and writes the same.
TEST_P(SolveBodies, CellValuesReadBeforehandGiveTheSameSolve) {
  const solve_record& record = GetParam();
  solve_session session(record.language);
  const solve_outcome outcome =
      session.btn_solve2Click(record.entry, read_fraction_cells(record.entry.cells));

  EXPECT_EQ(session.texts.mg_result, record.body);
  EXPECT_EQ(session.texts.m_solution, record.solution);
  EXPECT_EQ(outcome, record.outcome);
}

std::string record_name(const testing::TestParamInfo<solve_record>& info) {
  std::string name = info.param.name;
  for (char& ch : name) {
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Golden, SolveBodies, testing::ValuesIn(load_records()), record_name);

TEST(SolveBodiesFile, HoldsTheRecords) {
  // An unreadable file would otherwise instantiate no case at all and pass silently.
  EXPECT_FALSE(load_records().empty());
}

}  // namespace
}  // namespace zetra
