// sqrt_root on the values that cost trial division the most, and on random values; the plain
// trial division of the tests on the worst of them, for the comparison.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "arith/sqroot.hpp"
#include "trial_division.hpp"

namespace {

void bench_sqrt_root(benchmark::State& state, double n) {
  for (auto _ : state) benchmark::DoNotOptimize(zetra::sqrt_root(n));
}

BENCHMARK_CAPTURE(bench_sqrt_root, mg_nMax, 999999999999999.0);
BENCHMARK_CAPTURE(bench_sqrt_root, prime_below_1e15, 999999999999989.0);
BENCHMARK_CAPTURE(bench_sqrt_root, prime_999999999999947, 999999999999947.0);
BENCHMARK_CAPTURE(bench_sqrt_root, p_times_q_near_sqrt, 999997811598563.0);  // 31622741*31622743
BENCHMARK_CAPTURE(bench_sqrt_root, p_times_q_across_sqrt, 999998950017311.0);
BENCHMARK_CAPTURE(bench_sqrt_root, prime_square, 999997874844049.0);  // 31622743^2
BENCHMARK_CAPTURE(bench_sqrt_root, p2_times_q, 699998740000567.0);    // 9999991^2 * 7
BENCHMARK_CAPTURE(bench_sqrt_root, two_to_49, 562949953421312.0);
BENCHMARK_CAPTURE(bench_sqrt_root, three_to_31, 617673396283947.0);
BENCHMARK_CAPTURE(bench_sqrt_root, small, 15200.0);

void bench_sqrt_root_random(benchmark::State& state) {
  std::mt19937_64 random(1);
  std::uniform_int_distribution<std::uint64_t> any(1, 999999999999999);
  std::vector<double> values(4096);
  for (double& v : values) v = static_cast<double>(any(random));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(zetra::sqrt_root(values[i]));
    i = (i + 1) % values.size();
  }
}
BENCHMARK(bench_sqrt_root_random);

void bench_sqrt_root_product(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(zetra::sqrt_root_product(999997811598563ULL, 999999999999989ULL));
}
BENCHMARK(bench_sqrt_root_product);

void bench_trial_division(benchmark::State& state, double n) {
  for (auto _ : state) benchmark::DoNotOptimize(zetra::testing::trial_division_sqrt_root(n));
}
BENCHMARK_CAPTURE(bench_trial_division, mg_nMax, 999999999999999.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(bench_trial_division, prime_below_1e15, 999999999999989.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(bench_trial_division, p_times_q_near_sqrt, 999997811598563.0)
    ->Unit(benchmark::kMillisecond);

}  // namespace
