// One whole solve, from the press of Solve to the finished page, for the entries that take the
// longest roads through the solver: every one has to finish far inside a frame of the screen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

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

zetra::entry_input fraction_entry(int form, std::vector<std::array<const char*, 3>> rows,
                                  const char* ops) {
  zetra::entry_input entry;
  entry.form = form;
  entry.mode = zetra::mode_fractions;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t i = 0; i < 3; ++i) entry.cells[r][i] = std::string(rows[r][i]);
  }
  entry.operators = {std::string(1, ops[0]), std::string(1, ops[1])};
  return entry;
}

// The command-line tool reads the finished body from the texts; the screens also build the page
// around it. Every benchmark here stops at the finished body unless its name says "page".
zetra::solve_session body_session() {
  zetra::solve_session session;
  session.builds_pages = false;
  return session;
}

void bench_solve(benchmark::State& state, const zetra::entry_input& entry) {
  zetra::solve_session session = body_session();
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
BENCHMARK_CAPTURE(bench_solve, wide_radicand,
                  fraction_entry(3, {{"", "", ""}, {"9999999", "1", "9999996"}}, "-+"));

// The hardest discriminants to split that 7-character cells reach: 9999999x^2 + bx - c with
// D = b^2 + 4ac just below 5 * 10^14, a prime (one primality test, nothing to factor) and a
// product of two primes of eight digits (11494577 * 43498709, found by Pollard's rho).
BENCHMARK_CAPTURE(bench_solve, prime_discriminant,
                  decimal_entry(1, "9999999", "9999997", "9999975", "+-"));
BENCHMARK_CAPTURE(bench_solve, semiprime_discriminant,
                  decimal_entry(1, "9999999", "9999967", "9999999", "+-"))
    ->Name("bench_solve/semiprime_discriminant (target <= 15000 ns)");

// The worked examples: each road through the solver once.
std::vector<zetra::entry_input> worked_examples() {
  return {
      defaults.input(1, zetra::mode_fractions),
      defaults.input(1, zetra::mode_decimals),
      fraction_entry(1, {{"", "1", "2"}, {"3", "", ""}, {"5", "", ""}}, "++"),
      decimal_entry(1, "2", "4", "6", "++"),
      decimal_entry(1, "3", "3", "3", "++"),
      decimal_entry(3, "5", "0", "", "++"),
      decimal_entry(3, "1", "4", "", "-+"),
      decimal_entry(3, "1", "1", "", "++"),
      decimal_entry(3, "3", "2", "", "-+"),
      decimal_entry(1, "1", "2", "1", "++"),
      decimal_entry(1, ".00001", "9999999", "1", "++"),
      fraction_entry(1, {{"", "", ""}, {"-", "", ""}, {"6", "", ""}}, "++"),
      fraction_entry(2, {{"2", "", ""}, {"", "4", "2"}}, "++"),
      fraction_entry(3, {{"", "3", ""}, {"-7", "", ""}}, "++"),
  };
}

// Entries as people type them: every form and entry mode, mostly short numbers, some
// fractions with mixed parts, a few rejected cells; from a fixed seed.
std::vector<zetra::entry_input> random_mix(std::size_t count) {
  std::mt19937 engine(20261223);
  const auto roll = [&engine](int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(engine);
  };
  const auto digits = [&](int most) {
    std::string text = std::to_string(roll(9) + 1);
    const int more = roll(most);
    for (int i = 0; i < more; ++i) text += static_cast<char>('0' + roll(10));
    return text;
  };
  std::vector<zetra::entry_input> mix;
  for (std::size_t i = 0; i < count; ++i) {
    zetra::entry_input entry;
    entry.form = 1 + roll(3);
    entry.mode = roll(2) == 0 ? zetra::mode_fractions : zetra::mode_decimals;
    for (auto& row : entry.cells) {
      if (entry.mode == zetra::mode_decimals) {
        std::string text = roll(3) == 0 ? "-" : "";
        text += roll(3) == 0 ? digits(3) + "." + digits(2) : digits(5);
        if (roll(40) == 0) text = "1.2.3";
        row[0] = text.substr(0, 7);
      } else {
        row[0] = roll(4) == 0 ? digits(1) : std::string(roll(5) == 0 ? "-" : "");
        row[1] = digits(2);
        row[2] = roll(7) == 0 ? std::string(roll(30) == 0 ? "0" : "") : digits(2);
      }
    }
    for (auto& op : entry.operators) op = std::string(roll(2) == 0 ? "+" : "-");
    mix.push_back(entry);
  }
  return mix;
}

// Each entry of `entries` solved in turn and timed on its own; the counters give the median,
// the 99th percentile and the slowest single solve, in microseconds, and the targets of the
// median and the 99th percentile.
void bench_each(benchmark::State& state, const std::vector<zetra::entry_input>& entries,
                bool pages) {
  zetra::solve_session session = body_session();
  session.builds_pages = pages;
  std::vector<double> times;
  times.reserve(entries.size() * 64);
  for (auto _ : state) {
    for (const zetra::entry_input& entry : entries) {
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(session.btn_solve2Click(entry));
      const auto stop = std::chrono::steady_clock::now();
      if (times.size() < times.capacity()) {
        times.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
      }
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * entries.size()));
  std::sort(times.begin(), times.end());
  const auto at = [&times](double q) {
    return times[static_cast<std::size_t>(q * static_cast<double>(times.size() - 1))];
  };
  state.counters["median_us"] = at(0.5);
  state.counters["p99_us"] = at(0.99);
  state.counters["max_us"] = times.back();
  state.counters["median_target_us"] = 2;
  state.counters["p99_target_us"] = 5;
}

BENCHMARK_CAPTURE(bench_each, worked_examples, worked_examples(), false);
BENCHMARK_CAPTURE(bench_each, random_mix, random_mix(2000), false);
BENCHMARK_CAPTURE(bench_each, random_mix_page, random_mix(2000), true);

}  // namespace
