// The table of zetra-solve's output formats: each row gives the --output name, its line of the
// usage text and the printer. Adding a format is one printer and one row.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cli/options.hpp"
#include "solver/solve_session.hpp"

namespace zetra {

/// One finished solve as the printers see it.
struct solved_call {
  const solve_session& session;
  const solve_call& call;
  solve_outcome outcome;
  bool colour;  ///< ANSI colours are wanted (text only)
};

struct output_row {
  output_format format;
  std::string_view name;   ///< the --output value
  std::string_view usage;  ///< what the usage text says of it
  bool one_line;    ///< every record is one line; otherwise a batch ends each with an empty line
  bool needs_page;  ///< the solve must build the whole page document
  /// Appends the output of one solve to `out`, its final line end included.
  void (*print)(const solved_call& solve, std::string& out);
};

/// Every format, the default (text) first.
std::span<const output_row> output_rows();

/// The row named `name`, or nullptr.
const output_row* output_row_named(std::string_view name);

/// The row of `format`.
const output_row& output_row_of(output_format format);

/// The names in table order: "text, body, ... or json".
std::string output_names();

}  // namespace zetra
