// The arguments of one call of zetra-solve: options and cells, from the command line or from one
// line of a batch.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "solver/entry.hpp"

namespace zetra {

/// What the call prints.
enum class output_format {
  text,      ///< a plain-text rendering of the page body for a terminal
  body,      ///< the page body as the result view receives it inside the frame
  page,      ///< the whole document of the result view (device class 3)
  solution,  ///< the solution text (message 1 when the coefficients are rejected)
  latex,     ///< the worked solution as LaTeX math
  json,      ///< one JSON object per solve
};

/// What the options of a call set. The command line's options are every batch line's defaults.
struct call_options {
  int form = 1;
  int mode = mode_decimals;
  std::optional<std::string> signs;  ///< as given with --signs; unset: the form's default
  int language = 1;
  output_format output = output_format::text;
  bool extras = false;  ///< --extras: the section after the page body (body, page, text)
};

/// Where a list of arguments comes from.
enum class argument_source { command_line, batch_line };

/// The arguments of a call, sorted into options and cells, not yet checked against the form and
/// the entry mode (which later options may still change).
struct parsed_arguments {
  call_options options;
  std::vector<std::string> cells;  ///< every argument that is no option, in order
  bool help = false;               ///< --help or -h
  bool version = false;            ///< --version
  bool batch = false;
  unsigned jobs = 0;  ///< --jobs: the threads that solve a batch; 0: the default
  std::string error;  ///< the first usage error as one line naming the argument; empty if none
};

/// Sorts `args` into options and cells, starting from `defaults`. An argument is an option only
/// when it is one of the option names (its value, if it takes one, is the next argument or
/// follows "=" in the same one: "--form=2"); everything else is a cell ("-2.5" too), and every
/// argument after "--" is a cell. The last of repeated options counts. An argument of a "-" or
/// "--" and letters is an unknown option: cells hold no letters, and an equation holds more. In a
/// batch line --batch, --help, --version and --jobs are usage errors; on the command line cells
/// cannot go with --batch.
parsed_arguments parse_arguments(std::span<const std::string_view> args,
                                 const call_options& defaults, argument_source source);

/// parse_arguments into `parsed`, reusing its storage: a batch sorts every line into one.
void parse_arguments(std::span<const std::string_view> args, const call_options& defaults,
                     argument_source source, parsed_arguments& parsed);

/// The storage that turns batch lines into calls, kept from line to line.
struct batch_line_scratch {
  parsed_arguments parsed;  ///< its cells stay empty: a line's cells are in `cells`
  std::vector<std::string_view> cells;
};

/// The sign operators of a call: the --signs value; else, when cells are given, all "+" (the
/// cells carry their signs); else the default entry's own "-+" in form 1 and "-" otherwise.
std::string effective_signs(const call_options& options, bool cells_given);

/// The most threads --jobs asks for: more would only cost memory.
inline constexpr int max_jobs = 256;

/// One solve as the tool runs it.
struct solve_call {
  entry_input entry;
  /// The text_value of every cell text of `entry`, as read_fraction_cells gives them, when
  /// make_solve_call read them while it checked the cells; unset, the solve reads them. Only
  /// make_solve_call fills the entry, and it sets these with it.
  std::optional<fraction_cell_values> values;
  int language = 1;
  output_format output = output_format::text;
  bool extras = false;
};

/// Checks the cells and signs of a call against its form and entry mode and builds the solve
/// input: cells fill the rows in order and missing trailing rows keep the stored defaults;
/// decimal cells are normalised as the screen does on every edit. Cells of which one can only be
/// part of an equation are read, joined by blanks, as one equation, which sets the form, the
/// entry mode, the cells and the signs. Returns the usage error naming the argument (for an
/// equation, the column), or an empty text when `call` was filled. `call` may hold an earlier
/// call: all of it is filled anew, in its own storage.
std::string make_solve_call(const call_options& options, std::span<const std::string> cells,
                            solve_call& call);
std::string make_solve_call(const call_options& options, std::span<const std::string_view> cells,
                            solve_call& call);

/// One batch line into its call: parse_arguments as a batch line, then make_solve_call, with
/// the cells read where they are in `args`. Returns the first usage error, or an empty text when
/// `call` was filled.
std::string make_batch_line_call(std::span<const std::string_view> args,
                                 const call_options& defaults, batch_line_scratch& scratch,
                                 solve_call& call);

}  // namespace zetra
