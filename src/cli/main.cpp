// zetra-solve: solves quadratic equations exactly on the command line (see --help).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/language_choice.hpp"
#include "cli/runner.hpp"

namespace {

bool colour_wanted() {
  const char* no_color = std::getenv("NO_COLOR");
  const char* term = std::getenv("TERM");
  if (no_color != nullptr && *no_color != '\0') return false;
  if (term != nullptr && std::string_view(term) == "dumb") return false;
  return isatty(STDOUT_FILENO) == 1;
}

// A pipe or a socket. Not a terminal, and not a file either: standard input redirected from
// /dev/null or a file by a service or a script must not turn a call into an empty batch.
bool input_piped() {
  struct stat info {};
  if (fstat(STDIN_FILENO, &info) != 0) return false;
  return S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode);
}

// Room in the output pipe for a few of a batch's writes, so that the reader is woken once for
// several. Only ever grown, and silently kept where it cannot be: not a pipe, or over the
// system's limit for a pipe.
void widen_output_pipe() {
#ifdef F_SETPIPE_SZ
  constexpr int wanted_bytes = 1 << 20;
  const int bytes = fcntl(STDOUT_FILENO, F_GETPIPE_SZ);
  if (bytes > 0 && bytes < wanted_bytes) fcntl(STDOUT_FILENO, F_SETPIPE_SZ, wanted_bytes);
#endif
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  int read_errno = 0;
  const auto read_stdin = [&read_errno](char* buffer, std::size_t size) -> std::size_t {
    for (;;) {
      const ssize_t n = read(STDIN_FILENO, buffer, size);
      if (n >= 0) return static_cast<std::size_t>(n);
      if (errno == EINTR) continue;
      read_errno = errno;
      return 0;
    }
  };
  try {
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const zetra::cli_io io{
        read_stdin,
        std::cout,
        std::cerr,
        colour_wanted(),
        zetra::language_from_locale(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                                    std::getenv("LC_MESSAGES"), std::getenv("LANG")),
        input_piped(),
        widen_output_pipe};
    int status = zetra::run_cli(args, io);
    std::cout.flush();
    if (read_errno != 0) {
      std::cerr << "zetra-solve: cannot read standard input: " << std::strerror(read_errno) << '\n';
      status = zetra::exit_io;
    }
    if (!std::cout) {
      std::cerr << "zetra-solve: cannot write standard output\n";
      status = zetra::exit_io;
    }
    return status;
  } catch (const std::exception& e) {
    std::cerr << "zetra-solve: internal error: " << e.what() << '\n';
    return zetra::exit_io;
  }
}
