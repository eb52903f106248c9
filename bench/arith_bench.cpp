// sqrt_root on the values that cost trial division the most, and on random values; the plain
// trial division of the tests on the worst of them, for the comparison. Then the value texts and
// reductions every solve makes many of: number texts, cell readings, reduce.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "arith/fraction.hpp"
#include "arith/numbers.hpp"
#include "arith/sqroot.hpp"
#include "trial_division.hpp"

namespace {

// BENCHMARK_CAPTURE below binds n and adds its label to the name, as in bench_sqrt_root/small. The
// values are whole and below 2^53, so the double literals hold them exactly.
void bench_sqrt_root(benchmark::State& state, double n) {
  // DoNotOptimize keeps the compiler from dropping a call whose result is unused.
  for (auto _ : state) benchmark::DoNotOptimize(zetra::sqrt_root(n));
}

BENCHMARK_CAPTURE(bench_sqrt_root, mg_nMax, 999999999999999.0);
BENCHMARK_CAPTURE(bench_sqrt_root, prime_below_1e15, 999999999999989.0);
BENCHMARK_CAPTURE(bench_sqrt_root, prime_999999999999947, 999999999999947.0);
BENCHMARK_CAPTURE(bench_sqrt_root, p_times_q_near_sqrt, 999997811598563.0);  // 31622741*31622743
BENCHMARK_CAPTURE(bench_sqrt_root, p_times_q_across_sqrt, 999998950017311.0);
BENCHMARK_CAPTURE(bench_sqrt_root, prime_square, 999997874844049.0);  // 31622743^2
BENCHMARK_CAPTURE(bench_sqrt_root, p2_times_q, 699998740000567.0);    // 9999991^2 * 7
// 2^49 = (2^24)^2 * 2 and, below, 3^31 = (3^15)^2 * 3: one small prime repeated, with a single
// factor left under the root.
BENCHMARK_CAPTURE(bench_sqrt_root, two_to_49, 562949953421312.0);
BENCHMARK_CAPTURE(bench_sqrt_root, three_to_31, 617673396283947.0);
// 15200 = 20^2 * 38.
BENCHMARK_CAPTURE(bench_sqrt_root, small, 15200.0);

void bench_sqrt_root_random(benchmark::State& state) {
  // The fixed seed repeats the same values from run to run with the same standard library.
  std::mt19937_64 random(1);
  std::uniform_int_distribution<std::uint64_t> any(1, 999999999999999);
  std::vector<double> values(4096);
  for (double& v : values) v = static_cast<double>(any(random));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(zetra::sqrt_root(values[i]));
    // The index wraps from 4095 to 0, so the loop may run any number of times; this step is timed
    // with the call.
    i = (i + 1) % values.size();
  }
}
BENCHMARK(bench_sqrt_root_random);

void bench_sqrt_root_product(benchmark::State& state) {
  // The product, about 1e30, fits no 64-bit integer and no double exactly; the function takes the
  // two factors apart.
  for (auto _ : state)
    benchmark::DoNotOptimize(zetra::sqrt_root_product(999997811598563ULL, 999999999999989ULL));
}
BENCHMARK(bench_sqrt_root_product);

// The labels and values repeat three of the bench_sqrt_root captures, so equal labels can be
// compared directly; only the printed unit differs.
void bench_trial_division(benchmark::State& state, double n) {
  for (auto _ : state) benchmark::DoNotOptimize(zetra::testing::trial_division_sqrt_root(n));
}
BENCHMARK_CAPTURE(bench_trial_division, mg_nMax, 999999999999999.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(bench_trial_division, prime_below_1e15, 999999999999989.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(bench_trial_division, p_times_q_near_sqrt, 999997811598563.0)
    ->Unit(benchmark::kMillisecond);

// Whole numbers of 1 to 12 digits, as the coefficients, discriminants and products of a solve.
std::vector<double> whole_values() {
  std::mt19937_64 random(2);
  std::vector<double> values(4096);
  for (double& v : values) {
    const auto digits = static_cast<int>(random() % 12);
    // digits runs from 0 to 11, so the bound runs from 10 to 10^12. With digits = 2 the value lies
    // in 0 to 999, and so may be shorter than three digits.
    v = static_cast<double>(random() % static_cast<std::uint64_t>(std::pow(10.0, digits + 1)));
    if (random() % 2 == 0) v = -v;
  }
  return values;
}

// Decimals as typed into a cell: up to 7 characters, up to 6 places.
std::vector<std::string> cell_texts() {
  std::mt19937_64 random(3);
  std::vector<std::string> texts(4096);
  for (std::string& text : texts) {
    if (random() % 2 == 0) text += '-';
    const auto length = 1 + random() % 5;
    // A point of 0 or of length writes no decimal point, because the loop skips i = 0 and never
    // reaches length. A text thus never starts or ends with one: length 5 and point 2 give
    // "-12.345", length 1 only a digit.
    const auto point = random() % (length + 1);
    for (std::uint64_t i = 0; i < length; ++i) {
      if (i == point && i != 0) text += '.';
      text += static_cast<char>('0' + random() % 10);
    }
  }
  return texts;
}

void bench_number_chars_whole(benchmark::State& state) {
  const std::vector<double> values = whole_values();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(zetra::number_chars(values[i]));
    i = (i + 1) % values.size();
  }
}
BENCHMARK(bench_number_chars_whole);

void bench_number_chars_cell_decimal(benchmark::State& state) {
  std::vector<double> values;
  // Parsing happens before the timed loop. cell_texts has a fixed seed, so these are the same
  // cells that bench_text_value_cell reads.
  for (const std::string& text : cell_texts()) values.push_back(zetra::text_value(text));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(zetra::number_chars(values[i]));
    i = (i + 1) % values.size();
  }
}
BENCHMARK(bench_number_chars_cell_decimal);

void bench_seven_decimals(benchmark::State& state) {
  std::mt19937_64 random(4);
  // Unlike the cell values, these are arbitrary binary fractions, rarely equal to a short decimal.
  std::uniform_real_distribution<double> any(-1000, 1000);
  std::vector<double> values(4096);
  for (double& v : values) v = any(random);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(zetra::number_chars::seven_decimals(values[i]));
    i = (i + 1) % values.size();
  }
}
BENCHMARK(bench_seven_decimals);

void bench_text_value_cell(benchmark::State& state) {
  const std::vector<std::string> texts = cell_texts();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(zetra::text_value(texts[i]));
    i = (i + 1) % texts.size();
  }
}
BENCHMARK(bench_text_value_cell);

// Fractions as the solve's products leave them: some whole, some with common factors.
void bench_reduce(benchmark::State& state) {
  std::mt19937_64 random(5);
  std::vector<zetra::fraction> values(4096);
  for (zetra::fraction& f : values) {
    const auto factor = static_cast<double>(1 + random() % 30);
    f.numerator = factor * static_cast<double>(random() % 100000);
    // Sharing factor leaves something to cancel: factor 6 with 14 and 10 gives 84/60, which is
    // 7/5. The 1 + keeps the denominator from being zero, while the numerator may be zero.
    f.denomirator = random() % 3 == 0 ? 1 : factor * static_cast<double>(1 + random() % 1000);
  }
  std::size_t i = 0;
  for (auto _ : state) {
    // A fresh copy each time leaves the stored fraction as generated, so later rounds over values
    // meet the same unreduced input. The copy is part of the measured time.
    zetra::fraction f = values[i];
    benchmark::DoNotOptimize(zetra::reduce(f));
    i = (i + 1) % values.size();
  }
}
BENCHMARK(bench_reduce);

}  // namespace
