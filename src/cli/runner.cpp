#include "cli/runner.hpp"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "cli/batch_split.hpp"
#include "cli/output_formats.hpp"
#include "cli/usage.hpp"
#include "present/result_page.hpp"

namespace zetra {

namespace {

// The theme of the graph on the command line: the application's start theme.
constexpr int extras_cli_theme = 1;

void write(std::ostream& out, std::string_view text) {
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

int call_runner::run(const solve_call& call, std::string& out) {
  const output_row& row = output_row_of(call.output);
  session_.mg_language = call.language;
  // Only the page output needs the pages; every other output is made from the texts.
  session_.builds_pages = row.needs_page;
  // The tool has no theme of its own: the section takes the start theme's colours.
  if (call.extras) {
    session_.extras_theme = [] { return extras_cli_theme; };
  } else {
    session_.extras_theme = nullptr;
  }
  const solve_outcome outcome = call.values ? session_.btn_solve2Click(call.entry, *call.values)
                                            : session_.btn_solve2Click(call.entry);
  row.print(solved_call{session_, call, outcome, colour_}, out);
  return outcome == solve_outcome::solved ? exit_solved : exit_rejected;
}

namespace {

// A batch is read a chunk of lines at a time: at most this many lines...
constexpr std::size_t chunk_lines = 4096;
// ...holding at most about this many bytes (one line alone may hold max_batch_line_bytes).
constexpr std::size_t chunk_bytes = 1 << 20;
// A smaller chunk, such as the lines typed before the input waits, is solved on the reading
// thread: starting the other threads would cost more than they save.
constexpr std::size_t threaded_chunk_lines = 256;
// The outputs of lines solved on one thread are handed on at least this many bytes at a time:
// each write into a pipe wakes its reader, and the wake-ups cost more than the copies.
constexpr std::size_t write_bytes = 1 << 18;
// The most threads that solve a batch, the reading one included.
constexpr unsigned max_batch_threads = 8;

// The lines of a chunk as read, their arguments one after another in one text.
struct batch_chunk {
  struct line {
    std::size_t number;
    bool too_long;
    std::size_t first_argument;  // arguments [first_argument, end_argument) of arguments
    std::size_t end_argument;
  };

  void add(std::size_t number, const batch_tokenizer& tokenizer) {
    lines.push_back({number, tokenizer.too_long(), arguments.size(), 0});
    // The line's text in one piece, its arguments found in it where the tokenizer found them.
    const std::size_t base = text.size();
    const std::string_view line = tokenizer.text();
    text += line;
    for (const std::string_view argument : tokenizer.argument_views()) {
      arguments.push_back(
          {base + static_cast<std::size_t>(argument.data() - line.data()), argument.size()});
    }
    lines.back().end_argument = arguments.size();
  }

  std::size_t bytes() const { return text.size() + arguments.size() * sizeof(argument_place); }

  void clear() {
    lines.clear();
    text.clear();
    arguments.clear();
  }

  std::vector<line> lines;
  std::string text;
  std::vector<argument_place> arguments;  // where each argument lies in text
};

// Solves lines of a chunk one after another with its own call runner and appends their outputs
// and error lines to `out`. Every thread that solves a batch has one.
class line_solver {
 public:
  line_solver(bool colour, const call_options& defaults) : runner_(colour), defaults_(defaults) {}

  void solve(const batch_chunk& chunk, std::span<const batch_chunk::line> lines) {
    for (const batch_chunk::line& line : lines) solve(chunk, line);
  }
  void solve(const batch_chunk& chunk, const batch_chunk::line& line);
  // The line as the tokenizer holds it, read where it lies.
  void solve(std::size_t number, const batch_tokenizer& line);

  std::string out;
  bool usage_error = false;  // a line solved so far had a usage error

 private:
  void solve(std::size_t number, std::span<const std::string_view> args, bool too_long);

  call_runner runner_;
  const call_options& defaults_;
  // Every line is sorted and turned into a call in the same storage; args_ holds the arguments
  // of a line of a chunk.
  std::vector<std::string_view> args_;
  batch_line_scratch scratch_;
  solve_call call_;
};

void line_solver::solve(const batch_chunk& chunk, const batch_chunk::line& line) {
  args_.clear();
  for (std::size_t i = line.first_argument; i < line.end_argument; ++i) {
    args_.emplace_back(chunk.text.data() + chunk.arguments[i].begin, chunk.arguments[i].size);
  }
  solve(line.number, args_, line.too_long);
}

void line_solver::solve(std::size_t number, const batch_tokenizer& line) {
  solve(number, line.argument_views(), line.too_long());
}

void line_solver::solve(std::size_t number, std::span<const std::string_view> args, bool too_long) {
  output_format output = defaults_.output;
  std::string error = too_long ? "the line holds more than " +
                                     std::to_string(max_batch_line_bytes) + " bytes of arguments"
                               : make_batch_line_call(args, defaults_, scratch_, call_);
  if (error.empty()) {
    output = call_.output;
    try {
      runner_.run(call_, out);
    } catch (const std::exception& e) {
      error = std::string("internal error: ") + e.what();
    }
  }
  if (!error.empty()) {
    // Appended piece by piece: the line's output needs no text of its own.
    out += "error: line ";
    out += std::to_string(number);
    out += ": ";
    out += error;
    out += '\n';
    usage_error = true;
  }
  // Records that can span lines end with an empty line each.
  if (!output_row_of(output).one_line) out += '\n';
}

// Threads that solve a chunk together with the calling thread. The chunk's lines are split into
// contiguous ranges, the first for the calling thread, one for each thread after it, so the
// outputs, taken in that order, are the lines' outputs in input order.
class solver_pool {
 public:
  // Starts `threads` threads, or as many as the system allows.
  solver_pool(unsigned threads, bool colour, const call_options& defaults);
  ~solver_pool();
  solver_pool(const solver_pool&) = delete;
  solver_pool& operator=(const solver_pool&) = delete;

  // Solves the chunk's lines, the first range with `own`, and returns when every range is done.
  // A fault that escaped a range (a line's own faults are its error lines) is thrown here.
  void solve(const batch_chunk& chunk, line_solver& own);

  // The threads' solvers, in the order of their ranges.
  std::span<const std::unique_ptr<line_solver>> solvers() const { return solvers_; }

 private:
  void work(std::size_t part);
  std::span<const batch_chunk::line> range(std::size_t part) const;

  std::vector<std::unique_ptr<line_solver>> solvers_;  // part 1 onwards
  std::vector<std::exception_ptr> faults_;
  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable start_;
  std::condition_variable done_;
  const batch_chunk* chunk_ = nullptr;
  std::size_t generation_ = 0;  // counts the chunks handed out
  std::size_t running_ = 0;     // threads still solving the current chunk
  bool stopping_ = false;
};

solver_pool::solver_pool(unsigned threads, bool colour, const call_options& defaults) {
  for (unsigned i = 0; i < threads; ++i) {
    solvers_.push_back(std::make_unique<line_solver>(colour, defaults));
  }
  faults_.resize(threads);
  const std::lock_guard lock(mutex_);
  try {
    for (std::size_t part = 1; part <= threads; ++part) {
      threads_.emplace_back([this, part] { work(part); });
    }
  } catch (const std::system_error&) {
    // Fewer threads: the ranges are split among those that started.
    solvers_.resize(threads_.size());
    faults_.resize(threads_.size());
  }
}

solver_pool::~solver_pool() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  start_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

std::span<const batch_chunk::line> solver_pool::range(std::size_t part) const {
  const std::size_t size = chunk_->lines.size();
  const std::size_t parts = threads_.size() + 1;
  const std::size_t begin = size * part / parts;
  const std::size_t end = size * (part + 1) / parts;
  return std::span(chunk_->lines).subspan(begin, end - begin);
}

void solver_pool::solve(const batch_chunk& chunk, line_solver& own) {
  {
    const std::lock_guard lock(mutex_);
    chunk_ = &chunk;
    running_ = threads_.size();
    ++generation_;
  }
  start_.notify_all();
  std::exception_ptr own_fault;
  try {
    own.solve(chunk, range(0));
  } catch (...) {
    own_fault = std::current_exception();
  }
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return running_ == 0; });
  chunk_ = nullptr;
  if (own_fault) std::rethrow_exception(own_fault);
  for (std::exception_ptr& fault : faults_) {
    if (fault) std::rethrow_exception(std::exchange(fault, nullptr));
  }
}

void solver_pool::work(std::size_t part) {
  std::size_t seen = 0;
  for (;;) {
    const batch_chunk* chunk;
    std::span<const batch_chunk::line> lines;
    {
      std::unique_lock lock(mutex_);
      start_.wait(lock, [&] { return stopping_ || generation_ != seen; });
      if (stopping_) return;
      seen = generation_;
      chunk = chunk_;
      lines = range(part);
    }
    // Nothing may escape the thread: the fault goes to the thread that handed out the chunk.
    try {
      solvers_[part - 1]->solve(*chunk, lines);
    } catch (...) {
      faults_[part - 1] = std::current_exception();
    }
    const std::lock_guard lock(mutex_);
    if (--running_ == 0) done_.notify_one();
  }
}

}  // namespace

int run_batch(const cli_io& io, const call_options& defaults, unsigned threads) {
  if (threads == 0) {
    threads = std::clamp(std::thread::hardware_concurrency(), 1u, max_batch_threads);
  }
  if (io.widen_output) io.widen_output();
  batch_chunk chunk;
  line_solver own(io.colour, defaults);
  std::optional<solver_pool> pool;  // started by the first chunk worth sharing

  const auto write_out = [&io](line_solver& solver) {
    write(io.out, solver.out);
    solver.out.clear();
  };
  // Solves the lines read so far, writes their outputs in order and flushes them. False when the
  // output has failed: reading on would only wait for input nobody gets an answer to.
  const auto flush = [&] {
    if (chunk.lines.size() >= threaded_chunk_lines && threads > 1) {
      if (!pool) pool.emplace(threads - 1, io.colour, defaults);
      pool->solve(chunk, own);
      write_out(own);
      for (const std::unique_ptr<line_solver>& solver : pool->solvers()) write_out(*solver);
    } else {
      // Written in pieces small enough to stay in the cache between the solve that writes them
      // and the write that hands them on.
      for (const batch_chunk::line& line : chunk.lines) {
        own.solve(chunk, line);
        if (own.out.size() < write_bytes) continue;
        write_out(own);
        if (!io.out) break;
      }
      write_out(own);
    }
    chunk.clear();
    io.out.flush();
    return static_cast<bool>(io.out);
  };
  const auto on_line = [&](std::size_t number, const batch_tokenizer& line) {
    // Nobody reads what a failed stream would get: skip the work.
    if (!io.out) return;
    if (threads == 1) {
      // One thread solves each line as it is read, where it lies: a chunk would only copy it.
      own.solve(number, line);
      if (own.out.size() >= write_bytes) write_out(own);
      return;
    }
    chunk.add(number, line);
    if (chunk.lines.size() >= chunk_lines || chunk.bytes() >= chunk_bytes) flush();
  };
  read_batch_lines(io.read_input, on_line, flush);
  if (!flush()) return exit_io;
  bool usage_error = own.usage_error;
  if (pool) {
    for (const std::unique_ptr<line_solver>& solver : pool->solvers()) {
      usage_error = usage_error || solver->usage_error;
    }
  }
  return usage_error ? exit_usage : exit_solved;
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
  if (error.empty() && parsed.version) {
    write(io.out, version_text());
    return exit_solved;
  }
  // "echo 1 -3 2 | zetra-solve": piped lines without cells are a batch.
  if (error.empty() && (parsed.batch || (parsed.cells.empty() && io.input_piped))) {
    return run_batch(io, parsed.options, parsed.jobs);
  }

  solve_call call;
  if (error.empty()) error = make_solve_call(parsed.options, parsed.cells, call);
  if (!error.empty()) {
    write(io.err, "zetra-solve: " + error + "\n");
    return exit_usage;
  }
  call_runner runner(io.colour);
  std::string out;
  const int status = runner.run(call, out);
  // Rejected coefficients are an error for a reader at a terminal; the other outputs are read
  // by programs, which find the message in its place.
  write(status == exit_rejected && call.output == output_format::text ? io.err : io.out, out);
  return status;
}

}  // namespace zetra
