// The reader of a worked solution and its printers, on the golden solve bodies: what the text,
// LaTeX and JSON outputs add to a solve (bench/output_cpu.py measures them whole, through
// zetra-solve). The outputs read and print a page in one pass (bench_page_*, bench_json); the
// pieces read once and printed (bench_plain_text, bench_latex) are what the copy and save
// commands do.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "present/json_text.hpp"
#include "present/latex_text.hpp"
#include "present/plain_text.hpp"
#include "present/solution_reader.hpp"

namespace {

const std::vector<std::string>& bodies() {
  static const std::vector<std::string> all = [] {
    std::vector<std::string> read;
    std::ifstream file(ZETRA_BENCH_DATA_DIR "/solve_bodies.txt");
    for (std::string line; std::getline(file, line);) {
      if (line.starts_with("<div")) read.push_back(line);
    }
    return read;
  }();
  return all;
}

void bench_read_solution(benchmark::State& state) {
  std::vector<zetra::piece> pieces;
  for (auto _ : state) {
    for (const std::string& body : bodies()) {
      zetra::read_solution(body, pieces);
      benchmark::DoNotOptimize(pieces.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(bodies().size()));
}
BENCHMARK(bench_read_solution);

// Prints every body, read once beforehand, with `print`.
template <class Print>
void bench_printer(benchmark::State& state, Print print) {
  std::vector<std::vector<zetra::piece>> read(bodies().size());
  for (std::size_t i = 0; i < read.size(); ++i) zetra::read_solution(bodies()[i], read[i]);
  std::string out;
  for (auto _ : state) {
    for (const std::vector<zetra::piece>& pieces : read) {
      out.clear();
      print(pieces, out);
      benchmark::DoNotOptimize(out.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(read.size()));
}

void bench_plain_text(benchmark::State& state) {
  bench_printer(state, [](const std::vector<zetra::piece>& pieces, std::string& out) {
    zetra::append_plain_text(pieces, false, out);
  });
}
BENCHMARK(bench_plain_text);

void bench_latex(benchmark::State& state) {
  bench_printer(state, [](const std::vector<zetra::piece>& pieces, std::string& out) {
    zetra::append_latex(pieces, out);
  });
}
BENCHMARK(bench_latex);

// Reads and prints every body in one pass with `print`.
template <class Print>
void bench_page_printer(benchmark::State& state, Print print) {
  std::string out;
  for (auto _ : state) {
    for (const std::string& body : bodies()) {
      out.clear();
      print(body, out);
      benchmark::DoNotOptimize(out.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(bodies().size()));
}

void bench_page_plain_text(benchmark::State& state) {
  bench_page_printer(state, [](const std::string& body, std::string& out) {
    zetra::append_page_plain_text(body, false, out);
  });
}
BENCHMARK(bench_page_plain_text);

void bench_page_latex(benchmark::State& state) {
  bench_page_printer(state, [](const std::string& body, std::string& out) {
    zetra::append_page_latex(body, out);
  });
}
BENCHMARK(bench_page_latex);

// The JSON object without the solve's own facts (coefficients, discriminant) and the entered
// equation: its lines and roots, which come from the page.
void bench_json(benchmark::State& state) {
  bench_page_printer(state, [](const std::string& body, std::string& out) {
    zetra::json_solve solve;
    solve.page = body;
    zetra::append_json(solve, out);
  });
}
BENCHMARK(bench_json);

}  // namespace
