// One whole solve, from the press of Solve to the finished page, for the entries that take the
// longest roads through the solver: every one has to finish far inside a frame of the screen.
#include <benchmark/benchmark.h>

#include <string>

#include "solver/entry.hpp"
#include "solver/solve_session.hpp"

namespace {

zetra::entry_input decimal_entry(int form, const char* a, const char* b, const char* c,
                                 const char* ops) {
  zetra::entry_input entry;
  entry.form = form;
  entry.mode = zetra::mode_decimals;
  entry.cells[0][0] = std::string(a);
  entry.cells[1][0] = std::string(b);
  entry.cells[2][0] = std::string(c);
  entry.operators = {std::string(1, ops[0]), std::string(1, ops[1])};
  return entry;
}

void bench_solve(benchmark::State& state, const zetra::entry_input& entry) {
  zetra::solve_session session;
  for (auto _ : state) benchmark::DoNotOptimize(session.btn_solve2Click(entry));
}

const zetra::stored_entry defaults;

// Irrational roots after clearing the decimal denominators.
BENCHMARK_CAPTURE(bench_solve, default_decimals, defaults.input(1, zetra::mode_decimals));
// The least common multiple of three denominators, then irrational roots.
BENCHMARK_CAPTURE(bench_solve, default_fractions, defaults.input(1, zetra::mode_fractions));
// A discriminant near 10^14 to split into k^2 u.
BENCHMARK_CAPTURE(bench_solve, large_discriminant, decimal_entry(1, "1", "9999999", "1", "++"));
// Products beyond the exact range: the overflow report.
BENCHMARK_CAPTURE(bench_solve, overflow_report, decimal_entry(1, ".00001", "9999999", "1", "++"));

// x^2 = c with a fraction c whose radicand n*d passes 2^53.
zetra::entry_input wide_radicand() {
  zetra::entry_input entry;
  entry.form = 3;
  entry.mode = zetra::mode_fractions;
  entry.cells[1] = {std::string("9999999"), std::string("1"), std::string("9999996")};
  entry.operators = {std::string("-"), std::string("+")};
  return entry;
}
BENCHMARK_CAPTURE(bench_solve, wide_radicand, wide_radicand());

}  // namespace
