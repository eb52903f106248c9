// The section after the worked solution against the solve itself: the section (graph, vertex
// form, factored form, Vieta's check) must cost at most as much as the solve it follows.
// extras_section/<case> is the section alone, solve/<case> the solve to the finished body,
// solve_page/<case> the screens' press of Solve (to the page built) and solve_with_extras/<case>
// the solve with the section. After the runs a table sets the section beside the solve for
// each case (medians with --benchmark_repetitions=N, else the single run).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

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
// 3x + 2: the line and its root, a section of the graph alone.
const zetra::entry_input line_entry = decimal_entry("0", "3", "2", "++");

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
BENCHMARK_CAPTURE(solve, line, line_entry);
BENCHMARK_CAPTURE(solve_page, line, line_entry);
BENCHMARK_CAPTURE(extras_section, line, line_entry);
BENCHMARK_CAPTURE(solve_with_extras, line, line_entry);

// The console output as usual, and each case's solve and section times kept for the table.
class side_by_side : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Aggregate && !median) continue;
      const std::string name = run.run_name.str();
      const std::size_t slash = name.find('/');
      if (slash == std::string::npos) continue;
      times& t = cases_[name.substr(slash + 1)];
      const std::string family = name.substr(0, slash);
      double* slot = family == "solve"            ? &t.solve
                     : family == "extras_section" ? &t.section
                                                  : nullptr;
      if (slot == nullptr) continue;
      // A median replaces the single runs it sums up; single runs keep the fastest.
      if (median || *slot == 0 || run.GetAdjustedRealTime() < *slot) {
        *slot = run.GetAdjustedRealTime();
      }
    }
  }

  void print_table() const {
    std::printf("\nThe section costs at most as much as the solve (real time, %s):\n",
                benchmark::GetTimeUnitString(benchmark::kNanosecond));
    std::printf("%-18s %10s %10s %15s  %s\n", "case", "solve", "section", "section/solve",
                "target");
    for (const auto& [name, t] : cases_) {
      if (t.solve == 0 || t.section == 0) continue;
      const double ratio = t.section / t.solve;
      std::printf("%-18s %10.0f %10.0f %15.2f  %s\n", name.c_str(), t.solve, t.section, ratio,
                  ratio <= 1 ? "met" : "missed");
    }
  }

 private:
  struct times {
    double solve = 0;
    double section = 0;
  };
  std::map<std::string, times> cases_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  side_by_side reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  reporter.print_table();
  return 0;
}
