// Throughput of the batch runner on one thread: lines per second on a mix of entries, for each
// output. Text, LaTeX and JSON are each meant to cost at most 1.5 times the body. Also the part
// of a line before its solve, on its own, the reading of the lines, and of a --language value.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch_split.hpp"
#include "cli/language_choice.hpp"
#include "cli/options.hpp"
#include "cli/runner.hpp"

namespace {

// Counts what is written and keeps nothing, so only the runner is measured.
class discarding_buffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

constexpr int mix_lines = 1000;

// A fixed mix: the defaults, fraction entries, every case of the solver, rejections, a usage
// error, and decimal entries from a fixed pseudo-random sequence.
std::string make_mix() {
  const char* fixed[] = {
      "",
      "--fractions",
      "--signs ++ 1 2 5",
      "--signs ++ 1 1 1",
      "1 5 6",
      "--form 3 1 4",
      "--form 3 3 -2",
      "--form 2 2 3",
      "0 0 5",
      "0 3 2",
      "1.2.3",
      "--fractions 2:1:3 -:3:4 5::",
      "--fractions --form 3 :: 0::",
      "--signs ++ .00001 9999999 1",
      "--form x",
  };
  std::string mix;
  std::uint32_t seed = 12345;
  const auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
  };
  for (int i = 0; i < mix_lines; ++i) {
    if (i % 2 == 0) {
      mix += fixed[(i / 2) % std::size(fixed)];
    } else {
      for (int k = 0; k < 3; ++k) {
        // Cells like "-12.5" or "7": at most 7 characters.
        const std::uint32_t magnitude = next() % 100000;
        if (next() % 2 == 0) mix += '-';
        mix += std::to_string(magnitude / 100);
        if (magnitude % 4 != 0) {
          mix += '.';
          mix += std::to_string(magnitude % 100);
        }
        mix += ' ';
      }
    }
    mix += '\n';
  }
  return mix;
}

void batch(benchmark::State& state, zetra::output_format output) {
  const std::string input = make_mix();
  discarding_buffer discard;
  std::ostream out(&discard);
  zetra::call_options defaults;
  defaults.output = output;
  for (auto _ : state) {
    std::size_t position = 0;
    const zetra::cli_io io{[&](char* buffer, std::size_t size) {
                             const std::size_t n = std::min(size, input.size() - position);
                             std::copy_n(input.data() + position, n, buffer);
                             position += n;
                             return n;
                           },
                           out, out, false, 1};
    // One thread: the outputs are compared by their CPU time per line.
    benchmark::DoNotOptimize(zetra::run_batch(io, defaults, 1));
  }
  state.SetItemsProcessed(state.iterations() * mix_lines);
}

void BM_batch_body(benchmark::State& state) {
  batch(state, zetra::output_format::body);
}
void BM_batch_solution(benchmark::State& state) {
  batch(state, zetra::output_format::solution);
}
void BM_batch_text(benchmark::State& state) {
  batch(state, zetra::output_format::text);
}
void BM_batch_latex(benchmark::State& state) {
  batch(state, zetra::output_format::latex);
}
void BM_batch_json(benchmark::State& state) {
  batch(state, zetra::output_format::json);
}

// What reading a line costs: the input cut into lines and each line into its arguments, where
// they lie in the read buffer.
void BM_batch_read_lines(benchmark::State& state) {
  const std::string input = make_mix();
  std::size_t arguments = 0;
  for (auto _ : state) {
    std::size_t position = 0;
    zetra::read_batch_lines(
        [&](char* buffer, std::size_t size) {
          const std::size_t n = std::min(size, input.size() - position);
          std::copy_n(input.data() + position, n, buffer);
          position += n;
          return n;
        },
        [&](std::size_t, const zetra::batch_tokenizer& line) {
          arguments += line.argument_views().size();
        },
        [] { return true; });
  }
  benchmark::DoNotOptimize(arguments);
  state.SetItemsProcessed(state.iterations() * mix_lines);
}

// What a line costs before its solve: its arguments sorted and its cells checked and read into
// the call, in the storage the batch keeps from line to line.
void BM_batch_line_calls(benchmark::State& state) {
  const std::string input = make_mix();
  std::vector<std::vector<std::string>> lines;
  for (std::size_t begin = 0; begin < input.size();) {
    const std::size_t end = input.find('\n', begin);
    lines.push_back(zetra::split_batch_line(std::string_view(input).substr(begin, end - begin)));
    begin = end + 1;
  }
  std::vector<std::vector<std::string_view>> line_args;
  for (const std::vector<std::string>& line : lines)
    line_args.emplace_back(line.begin(), line.end());
  const zetra::call_options defaults;
  zetra::batch_line_scratch scratch;
  zetra::solve_call call;
  for (auto _ : state) {
    for (const std::vector<std::string_view>& args : line_args) {
      benchmark::DoNotOptimize(zetra::make_batch_line_call(args, defaults, scratch, call));
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(line_args.size()));
}

// What a --language value costs: language codes as batch lines give them, and indices.
void BM_language_from_option(benchmark::State& state) {
  const std::string_view values[] = {"en", "de", "fr", "ru", "ja", "0",
                                     "5",  "11", "17", "nb", "xx"};
  for (auto _ : state) {
    for (const std::string_view value : values) {
      benchmark::DoNotOptimize(zetra::language_from_option(value));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(std::size(values)));
}

}  // namespace

BENCHMARK(BM_batch_read_lines);
BENCHMARK(BM_batch_line_calls);
BENCHMARK(BM_batch_body);
BENCHMARK(BM_batch_solution);
BENCHMARK(BM_batch_text);
BENCHMARK(BM_batch_latex);
BENCHMARK(BM_batch_json);
BENCHMARK(BM_language_from_option);
