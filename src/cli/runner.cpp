#include "cli/runner.hpp"

#include <exception>
#include <vector>

#include "cli/batch_split.hpp"
#include "cli/text_render.hpp"
#include "cli/usage.hpp"
#include "present/result_page.hpp"

namespace zetra {

namespace {

constexpr std::size_t output_flush_bytes = 1 << 16;

void write(std::ostream& out, std::string_view text) {
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

int call_runner::run(const solve_call& call, std::string& out) {
  session_.mg_language = call.language;
  // Only the page output needs the pages; every other output is made from the texts.
  session_.builds_pages = call.output == output_format::page;
  const solve_outcome outcome = session_.btn_solve2Click(call.entry);
  const int status = outcome == solve_outcome::solved ? exit_solved : exit_rejected;
  // The body is what the result view receives inside the frame: the log, cleaned up.
  const std::string& log = session_.texts.mg_result;
  switch (call.output) {
    case output_format::body:
      append_page_body(out, log);
      out += '\n';
      break;
    case output_format::page:
      out += session_.shown_page();
      out += '\n';
      break;
    case output_format::solution:
      // A rejected entry has no solution text; its message says why nothing was solved.
      if (status == exit_solved) {
        out += session_.texts.m_solution;
      } else {
        append_page_body(out, log);
      }
      out += '\n';
      break;
    case output_format::text:
      body_.clear();
      append_page_body(body_, log);
      out += render_text(body_, colour_);
      break;
  }
  return status;
}

int run_batch(const cli_io& io, const call_options& defaults) {
  call_runner runner(io.colour);
  std::string buffer;
  std::vector<std::string_view> args;
  solve_call call;
  int status = exit_solved;

  const auto flush = [&] {
    write(io.out, buffer);
    io.out.flush();
    buffer.clear();
  };
  const auto on_line = [&](std::size_t number, const batch_tokenizer& line) {
    // Nobody reads what a failed stream would get: skip the work.
    if (!io.out) return;
    std::string error;
    output_format output = defaults.output;
    if (line.too_long()) {
      error = "the line holds more than " + std::to_string(max_batch_line_bytes) +
              " bytes of arguments";
    } else {
      args.assign(line.arguments().begin(), line.arguments().end());
      const parsed_arguments parsed = parse_arguments(args, defaults, argument_source::batch_line);
      error =
          parsed.error.empty() ? make_solve_call(parsed.options, parsed.cells, call) : parsed.error;
    }
    if (error.empty()) {
      output = call.output;
      try {
        runner.run(call, buffer);
      } catch (const std::exception& e) {
        error = std::string("internal error: ") + e.what();
      }
    }
    if (!error.empty()) {
      buffer += "error: line " + std::to_string(number) + ": " + error + "\n";
      status = exit_usage;
    }
    // Text records can span lines; an empty line ends each.
    if (output == output_format::text) buffer += '\n';
    if (buffer.size() >= output_flush_bytes) flush();
  };
  read_batch_lines(io.read_input, on_line, flush);
  flush();
  return status;
}

int run_cli(std::span<const std::string_view> args, const cli_io& io) {
  call_options defaults;
  defaults.language = io.default_language;
  const parsed_arguments parsed = parse_arguments(args, defaults, argument_source::command_line);
  std::string error = parsed.error;
  if (error.empty() && parsed.help) {
    write(io.out, usage_text());
    return exit_solved;
  }
  if (error.empty() && parsed.batch) return run_batch(io, parsed.options);

  solve_call call;
  if (error.empty()) error = make_solve_call(parsed.options, parsed.cells, call);
  if (!error.empty()) {
    write(io.err, "zetra-solve: " + error + "\n");
    return exit_usage;
  }
  call_runner runner(io.colour);
  std::string out;
  const int status = runner.run(call, out);
  write(io.out, out);
  return status;
}

}  // namespace zetra
