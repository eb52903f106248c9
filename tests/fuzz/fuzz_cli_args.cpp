// fuzz_cli_args: the bytes as a command line (arguments separated by NUL) and their first lines
// as the standard input of a batch, run through the tool in memory; a batch line must give what
// the same arguments give as one call, and print a record of its own format's shape.
//
// Input: a control byte, a language byte (the locale's language, modulo 18), then the bytes.
// Control: bits 0-1 the batch's --output (body, solution, page, text), bit 2 colour, bit 3
// --fractions for the batch, bits 4-5 how many bytes each read of standard input returns, bit 6
// --extras for the batch (the section after the page body).
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/options.hpp"
#include "cli/output_formats.hpp"
#include "cli/runner.hpp"
#include "cli/usage.hpp"
#include "fuzz_check.hpp"

namespace zetra::fuzz {

namespace {

// The batch's --output by control bits 0-1.
constexpr std::array<std::pair<std::string_view, output_format>, 4> outputs{{
    {"body", output_format::body},
    {"solution", output_format::solution},
    {"page", output_format::page},
    {"text", output_format::text},
}};
constexpr std::array<std::size_t, 4> read_sizes{1, 3, 64, 1 << 16};
// The most lines a batch gets: more only repeat what shorter inputs reach, and slow every run.
constexpr std::size_t max_batch_lines = 8;

struct run_result {
  int status = 0;
  std::string out;
  std::string err;
};

struct environment {
  int language = 1;
  bool colour = false;
  std::size_t read_size = 1 << 16;
};

run_result run(std::span<const std::string_view> args, std::string_view input,
               const environment& env) {
  std::ostringstream out;
  std::ostringstream err;
  std::size_t at = 0;
  const auto read_input = [&](char* buffer, std::size_t size) -> std::size_t {
    const std::size_t n = std::min({size, env.read_size, input.size() - at});
    input.copy(buffer, n, at);
    at += n;
    return n;
  };
  const cli_io io{read_input, out, err, env.colour, env.language};
  run_result r;
  r.status = run_cli(args, io);
  r.out = out.str();
  r.err = err.str();
  return r;
}

// The pieces of `data` that each end at `terminator`: a last piece without one counts, and no
// empty piece follows a final one. Arguments end at NUL, batch lines at a line feed.
std::vector<std::string_view> split_terminated(std::string_view data, char terminator) {
  std::vector<std::string_view> pieces;
  while (!data.empty()) {
    const std::size_t end = data.find(terminator);
    pieces.push_back(data.substr(0, end));
    if (end == std::string_view::npos) break;
    data.remove_prefix(end + 1);
  }
  return pieces;
}

// `data` up to and with its `count`th line feed, or all of it when it has fewer lines.
std::string_view first_lines(std::string_view data, std::size_t count) {
  std::size_t end = 0;
  for (std::size_t line = 0; line < count; ++line) {
    const std::size_t feed = data.find('\n', end);
    if (feed == std::string_view::npos) return data;
    end = feed + 1;
  }
  return data.substr(0, end);
}

// Whether two calls solve the same entry with the same language and print it the same way.
bool same_call(const solve_call& a, const solve_call& b) {
  return a.entry.form == b.entry.form && a.entry.mode == b.entry.mode &&
         a.entry.cells == b.entry.cells && a.entry.operators == b.entry.operators &&
         a.language == b.language && a.output == b.output && a.extras == b.extras;
}

// The blank-separated arguments of a batch line, `""` an empty one.
std::vector<std::string> line_arguments(std::string_view line) {
  std::vector<std::string> args;
  constexpr std::string_view blanks = " \t\r\f\v";
  std::size_t at = 0;
  while ((at = line.find_first_not_of(blanks, at)) != std::string_view::npos) {
    const std::size_t end = std::min(line.find_first_of(blanks, at), line.size());
    const std::string_view arg = line.substr(at, end - at);
    args.emplace_back(arg == "\"\"" ? std::string_view() : arg);
    at = end;
  }
  return args;
}

bool valid_utf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    char32_t cp = 0;
    if (b < 0x80) {
      ++i;
      continue;
    } else if (b >= 0xC2 && b <= 0xDF) {
      n = 1, cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      n = 2, cp = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      n = 3, cp = b & 0x07;
    } else {
      return false;
    }
    if (i + n >= s.size()) return false;
    for (std::size_t k = 1; k <= n; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (c & 0x3F);
    }
    if ((n == 2 && cp < 0x800) || (n == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF)) {
      return false;
    }
    i += n + 1;
  }
  return true;
}

// A one-line message: `prefix`, then printable valid UTF-8, then one line feed.
void require_message_line(std::string_view line, std::string_view prefix) {
  require(line.starts_with(prefix), "a usage error lacks its prefix", line);
  require(line.ends_with('\n'), "a usage error does not end its line", line);
  const std::string_view text = line.substr(0, line.size() - 1);
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    require(b >= 0x20 && b != 0x7F, "a usage error holds a control byte", line);
  }
  require(valid_utf8(text), "a usage error is not valid UTF-8", line);
}

// What one solved call printed: one line for the one-line formats (body, solution, page,
// json); for the others (text, latex) lines without an empty one, which in a batch ends the
// record.
void require_call_output(std::string_view out, output_format format, bool colour) {
  if (!colour) {
    require(out.find('\x1b') == std::string_view::npos, "colours without being asked for", out);
  }
  require(out.ends_with('\n'), "the output does not end its line", out);
  if (!output_row_of(format).one_line) {
    require(out.find("\n\n") == std::string_view::npos && !out.starts_with('\n'),
            "a record of several lines holds an empty line", out);
  } else {
    require(out.find('\n') == out.size() - 1, "the output is not one line", out);
  }
  if (format == output_format::text) {
    for (const std::string_view markup : {"<br", "<div", "<sup", "<sub", "<font", "<p>", "<b>",
                                          "</", "&#", "&nbsp;", "&lt;", "&gt;", "&amp;"}) {
      require(out.find(markup) == std::string_view::npos, "the text output holds markup", out);
    }
  }
  if (format == output_format::page) {
    require(out.starts_with("<!DOCTYPE HTML>"), "the page is not a document", out);
  }
}

// The options as command-line arguments that select exactly them.
std::vector<std::string> option_arguments(const call_options& options) {
  std::vector<std::string> args{"--form",
                                std::to_string(options.form),
                                options.mode == mode_fractions ? "--fractions" : "--decimals",
                                "--language",
                                std::to_string(options.language),
                                "--output",
                                std::string(output_row_of(options.output).name)};
  if (options.signs) {
    args.emplace_back("--signs");
    args.push_back(*options.signs);
  }
  if (options.extras) args.emplace_back("--extras");
  return args;
}

// Takes the next `n` bytes of a batch's output, or fails.
std::string_view take(std::string_view& out, std::size_t n) {
  require(n <= out.size(), "the batch output ends early");
  const std::string_view part = out.substr(0, n);
  out.remove_prefix(n);
  return part;
}

// The next line of a batch's output with its line feed.
std::string_view take_line(std::string_view& out) {
  const std::size_t end = out.find('\n');
  require(end != std::string_view::npos, "the batch output ends inside a line", out);
  return take(out, end + 1);
}

void check_batch(const call_options& defaults, std::string_view input, const run_result& batch,
                 const environment& env) {
  require(batch.err.empty(), "a batch wrote to the error stream", batch.err);
  require(batch.status == exit_solved || batch.status == exit_usage, "a batch status is wrong");
  const std::vector<std::string> base = option_arguments(defaults);
  std::string_view out = batch.out;
  bool any_bad = false;
  const std::vector<std::string_view> lines = split_terminated(input, '\n');
  // A solved line is run once more as a call, and its output compared, when it is the first or
  // the last of the batch (after it the batch's session has solved every other line); the
  // lines between are compared by the call they make, which alone decides the output.
  std::size_t first_solved = lines.size();
  std::size_t last_solved = 0;
  std::vector<solve_call> calls(lines.size());
  std::vector<char> solved(lines.size(), 0);
  std::vector<std::vector<std::string>> line_tokens(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    line_tokens[i] = line_arguments(lines[i]);
    const std::vector<std::string>& tokens = line_tokens[i];
    const std::vector<std::string_view> line_args(tokens.begin(), tokens.end());
    const parsed_arguments parsed =
        parse_arguments(line_args, defaults, argument_source::batch_line);
    solved[i] =
        parsed.error.empty() && make_solve_call(parsed.options, parsed.cells, calls[i]).empty();
    if (solved[i]) {
      first_solved = std::min(first_solved, i);
      last_solved = i;
    }
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::vector<std::string>& tokens = line_tokens[i];
    const bool bad = !solved[i];
    const solve_call& call = calls[i];
    any_bad = any_bad || bad;
    // Each line prints in its own output format; a bad line in the batch's.
    const output_format format = bad ? defaults.output : call.output;

    bool comparable = true;
    // Options a batch line may not hold, but a call may.
    for (const std::string& t : tokens) {
      comparable = comparable && t != "--batch" && t != "--help" && t != "-h" && t != "--version" &&
                   t != "--jobs" && !t.starts_with("--jobs=");
    }
    run_result single;
    std::vector<std::string_view> args(base.begin(), base.end());
    args.insert(args.end(), tokens.begin(), tokens.end());
    // Usage errors cost no solve: each is compared with the call's.
    const bool run_whole = comparable && (bad || i == first_solved || i == last_solved);
    if (run_whole) {
      single = run(args, {}, env);
      require((single.status == exit_usage) == bad,
              "a batch line and the same call disagree on a usage error", lines[i]);
    } else if (comparable) {
      call_options call_defaults;
      call_defaults.language = env.language;
      const parsed_arguments parsed =
          parse_arguments(args, call_defaults, argument_source::command_line);
      solve_call single_call;
      require(parsed.error.empty() && !parsed.batch && !parsed.help &&
                  make_solve_call(parsed.options, parsed.cells, single_call).empty() &&
                  same_call(single_call, call),
              "a batch line and the same call solve different entries", lines[i]);
    }

    if (bad) {
      const std::string prefix = "error: line " + std::to_string(i + 1) + ": ";
      const std::string_view record = take_line(out);
      require_message_line(record, prefix);
      if (comparable) {
        require(std::string_view(single.err).substr(std::string_view("zetra-solve: ").size()) ==
                    record.substr(prefix.size()),
                "a batch line's error differs from the call's", record);
      }
    } else if (run_whole) {
      // A call prints rejected coefficients' text on the error stream, a batch in its line.
      const std::string& expected =
          single.status == exit_rejected && format == output_format::text ? single.err : single.out;
      require(take(out, expected.size()) == expected,
              "a batch line's output differs from the call's", lines[i]);
    } else if (!output_row_of(format).one_line) {
      const std::size_t end = out.find("\n\n");
      require(end != std::string_view::npos, "a record has no empty line after it", out);
      take(out, end + 1);
    } else {
      take_line(out);
    }
    if (!output_row_of(format).one_line) {
      require(take(out, 1) == "\n", "a record has no empty line after it", lines[i]);
    }
  }
  require(out.empty(), "the batch printed more records than it has lines", out);
  require((batch.status == exit_usage) == any_bad, "the batch status does not match its lines");
}

void check_call(std::span<const std::string_view> args, std::string_view input,
                const environment& env) {
  const run_result r = run(args, input, env);
  call_options defaults;
  defaults.language = env.language;
  const parsed_arguments parsed = parse_arguments(args, defaults, argument_source::command_line);
  if (parsed.error.empty() && parsed.help) {
    require(r.status == exit_solved && r.out == usage_text() && r.err.empty(),
            "--help did not print the usage alone");
    return;
  }
  if (parsed.error.empty() && parsed.version) {
    require(r.status == exit_solved && r.out == version_text() && r.err.empty(),
            "--version did not print the version alone");
    return;
  }
  if (parsed.error.empty() && parsed.batch) {
    check_batch(parsed.options, input, r, env);
    return;
  }
  if (r.status == exit_usage) {
    require(r.out.empty(), "a usage error wrote to the output stream", r.out);
    require(r.err.find('\n') == r.err.size() - 1, "a usage error is not one line", r.err);
    require_message_line(r.err, "zetra-solve: ");
    return;
  }
  require(r.status == exit_solved || r.status == exit_rejected, "a call's status is wrong");
  if (r.status == exit_rejected && parsed.options.output == output_format::text) {
    require(r.out.empty(), "rejected coefficients' text went to the output stream", r.out);
    require_call_output(r.err, parsed.options.output, env.colour);
    return;
  }
  require(r.err.empty(), "a call wrote to the error stream", r.err);
  require_call_output(r.out, parsed.options.output, env.colour);
}

}  // namespace

}  // namespace zetra::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zetra::fuzz;
  if (size < 2) return 0;
  const unsigned control = data[0];
  environment env;
  env.language = data[1] % 18;
  env.colour = (control & 4u) != 0;
  env.read_size = read_sizes[(control >> 4) & 3u];
  const std::string_view bytes(reinterpret_cast<const char*>(data + 2), size - 2);

  // The bytes as a command line, with their first lines on standard input.
  const std::string_view input = first_lines(bytes, max_batch_lines);
  const std::vector<std::string_view> args = split_terminated(bytes, '\0');
  check_call(args, input, env);

  // The first lines as a batch.
  std::vector<std::string_view> batch{"--batch", "--output", outputs[control & 3u].first};
  if ((control & 8u) != 0) batch.emplace_back("--fractions");
  if ((control & 64u) != 0) batch.emplace_back("--extras");
  check_call(batch, input, env);
  return 0;
}
