// The section after the worked solution against the solve itself: the section (graph, vertex
// form, factored form, Vieta's check) must cost at most as much as the solve it follows.
// Compare extras_section/<case> with solve/<case> (to the finished body) and solve_page/<case>
// (the screens' press of Solve, to the page built); solve_with_extras/<case> is the solve with
// the section, to the finished body.
#include <benchmark/benchmark.h>

#include <string>

#include "solver/entry.hpp"
#include "solver/extras_section.hpp"
#include "solver/solve_session.hpp"

namespace {

zetra::entry_input decimal_entry(const char* a, const char* b, const char* c, const char* ops) {
  zetra::entry_input entry;
  entry.form = 1;
  entry.mode = zetra::mode_decimals;
  entry.cells[0][0] = a;
  entry.cells[1][0] = b;
  entry.cells[2][0] = c;
  entry.operators = {std::string(1, ops[0]), std::string(1, ops[1])};
  return entry;
}

const zetra::entry_input default_entry = zetra::stored_entry{}.input(1, zetra::mode_decimals);
// x^2 - 3x + 2: rational roots.
const zetra::entry_input rational_entry = decimal_entry("1", "3", "2", "-+");
// x^2 + x + 1: complex roots with a surd.
const zetra::entry_input complex_entry = decimal_entry("1", "1", "1", "++");

zetra::solve_session session_for(bool extras) {
  zetra::solve_session session;
  session.builds_pages = false;
  if (extras) session.extras_theme = [] { return 1; };
  return session;
}

void solve(benchmark::State& state, const zetra::entry_input& entry) {
  zetra::solve_session session = session_for(false);
  for (auto _ : state) benchmark::DoNotOptimize(session.btn_solve2Click(entry));
}

// The press of Solve as the screens run it: the empty page, the solve, the page built around it.
void solve_page(benchmark::State& state, const zetra::entry_input& entry) {
  zetra::solve_session session;
  for (auto _ : state) benchmark::DoNotOptimize(session.btn_solve2Click(entry));
}

void solve_with_extras(benchmark::State& state, const zetra::entry_input& entry) {
  zetra::solve_session session = session_for(true);
  for (auto _ : state) benchmark::DoNotOptimize(session.btn_solve2Click(entry));
}

void extras_section(benchmark::State& state, const zetra::entry_input& entry) {
  zetra::solve_session session = session_for(false);
  session.btn_solve2Click(entry);
  const zetra::normalised_equation equation = *session.texts.facts.normalised;
  std::string out;
  for (auto _ : state) {
    out.clear();
    zetra::append_extras_section(out, equation, 1, 1);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(out.size());
}

BENCHMARK_CAPTURE(solve, default_decimals, default_entry);
BENCHMARK_CAPTURE(solve_page, default_decimals, default_entry);
BENCHMARK_CAPTURE(extras_section, default_decimals, default_entry);
BENCHMARK_CAPTURE(solve_with_extras, default_decimals, default_entry);
BENCHMARK_CAPTURE(solve, rational, rational_entry);
BENCHMARK_CAPTURE(solve_page, rational, rational_entry);
BENCHMARK_CAPTURE(extras_section, rational, rational_entry);
BENCHMARK_CAPTURE(solve_with_extras, rational, rational_entry);
BENCHMARK_CAPTURE(solve, complex, complex_entry);
BENCHMARK_CAPTURE(solve_page, complex, complex_entry);
BENCHMARK_CAPTURE(extras_section, complex, complex_entry);
BENCHMARK_CAPTURE(solve_with_extras, complex, complex_entry);

}  // namespace
