// Running zetra-solve: one call or a batch of calls, from arguments to output and exit status.
#pragma once

#include <cstddef>
#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "cli/options.hpp"
#include "cli/output_formats.hpp"
#include "solver/solve_session.hpp"

namespace zetra {

/// Exit statuses of zetra-solve.
inline constexpr int exit_solved = 0;
inline constexpr int exit_rejected = 1;  ///< message 1: the cells were rejected or overflowed
inline constexpr int exit_usage = 2;
inline constexpr int exit_io = 3;  ///< reading or writing failed, or an internal fault

/// Solves calls one after another in one solve session; each solve starts afresh, so the calls
/// are independent.
class call_runner {
 public:
  explicit call_runner(bool colour) : session_(1, desktop_font_size), colour_(colour) {
    // Every output reads the body through the page's clean-up or through the reader, neither
    // of which reads meaning into the white space after a line break: the solve may leave it.
    session_.texts.body_through_page = true;
    // No output shows the history.
    session_.keeps_history = false;
  }

  /// Solves `call` and appends its output in the call's format to `out`. Returns exit_solved or
  /// exit_rejected.
  int run(const solve_call& call, std::string& out);

 private:
  solve_session session_;
  bool colour_;
};

/// What the tool uses of its process.
struct cli_io {
  /// Fills up to `size` bytes of standard input, returns how many; 0 at the end.
  std::function<std::size_t(char* buffer, std::size_t size)> read_input;
  std::ostream& out;
  std::ostream& err;
  bool colour = false;       ///< ANSI colours in the text output
  int default_language = 1;  ///< from the locale environment
  /// Standard input is a pipe (not a terminal or a file): a call without cells then reads it as
  /// a batch.
  bool input_piped = false;
  /// Called when a batch starts: the output may be given more room (a larger pipe buffer),
  /// since a batch writes large pieces and each write that the reader waits for wakes it.
  std::function<void()> widen_output = nullptr;
};

/// Solves one call per line of standard input with `defaults` under the line's own options.
/// Returns exit_usage when any line had a usage error, exit_solved otherwise, and exit_io as soon
/// as the output fails (no more input is read then). Large runs of lines
/// are solved on `threads` threads, the calling one included (0: one per core, at most 8); the
/// output is the same for any count. The lines read before each read of the input are answered
/// and flushed before it.
int run_batch(const cli_io& io, const call_options& defaults, unsigned threads = 0);

/// Runs zetra-solve with `args` (the arguments after the program name) and returns the exit
/// status. A usage error is one line on `io.err` and nothing on `io.out`; so is the text output
/// of rejected coefficients (the other outputs keep it on `io.out`, in its line).
int run_cli(std::span<const std::string_view> args, const cli_io& io);

}  // namespace zetra
