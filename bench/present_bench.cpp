// The markup conversion and the appending of one step chunk to the solution log, on chunks as
// the quadratic solution writes them; and the presentation of a whole short solve.
#include <benchmark/benchmark.h>

#include <string>

#include "arith/fraction.hpp"
#include "present/markup.hpp"
#include "present/result_page.hpp"
#include "present/solve_texts.hpp"
#include "present/terms.hpp"

namespace {

// A discriminant step with fractions, a mixed number, powers and entities.
const std::string chunk =
    "D = b^2 &#8209; 4ac = (&#8209; 4/3)^2 &#8209; 4 &#183; (&#8209; 1/2) &#183; "
    "(&#8209; 1/4) = 16/9 &#8209; 1/2 = 1_5/18";

const std::string equation = "&#8209; 1/2 x ^ 2  &#8209; 4/3x &#8209; 1/4 =";

void bench_update_string_format(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(zetra::update_string_format(chunk));
}
BENCHMARK(bench_update_string_format);

void bench_print_details2(benchmark::State& state) {
  zetra::solve_texts texts;
  for (auto _ : state) {
    texts.clear();
    texts.print_details2(equation, true);
    benchmark::DoNotOptimize(texts.mg_result.data());
  }
}
BENCHMARK(bench_print_details2);

// Equation text, eight log lines, the page body and the page of a solve.
void bench_present_solve(benchmark::State& state) {
  const zetra::page_frame frame = zetra::make_page_frame(zetra::desktop_font_size);
  const zetra::fraction a{-1, 2}, b{-4, 3}, c{-1, 4};
  zetra::solve_texts texts;
  for (auto _ : state) {
    texts.clear();
    texts.m_original_txt = zetra::update_string_format(zetra::equation_text(a, b, c));
    texts.print_details2(zetra::equation_text(a, b, c), false);
    for (int i = 0; i < 4; ++i) {
      texts.print_details2(chunk + " " + std::to_string(i), false);
      texts.print_details2(equation + " " + std::to_string(i), true);
    }
    texts.m_solution = "x<sub>1</sub> = &#8209; 2.8117479";
    texts.print_details2(texts.m_solution, false);
    texts.prepare_results("<font color='#00688B'>Solution:</font>");
    benchmark::DoNotOptimize(zetra::result_page(frame, texts.mg_result));
  }
}
BENCHMARK(bench_present_solve);

}  // namespace
