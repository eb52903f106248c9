// The JSON printer of a solve: one object on one line, for tools. The README documents the
// object and tests/data/solve.schema.json checks it.
#pragma once

#include <string>
#include <string_view>

#include "present/solution_reader.hpp"
#include "present/solve_facts.hpp"

namespace zetra {

/// Everything the JSON object tells about one solve.
struct json_solve {
  std::string_view page;     ///< the page body
  std::string_view entered;  ///< the entered equation's text (empty when rejected early)
  int form = 1;
  bool fractions = false;  ///< the entry mode
  int language = 1;
  solve_status status = solve_status::solved;
  const solve_facts* facts = nullptr;
};

/// The JSON object of a solve, without a line end: "equation" (plain text, null when the cells
/// were unusable), "form", "mode" ("decimals" or "fractions"), "language", "status" ("solved",
/// "rejected", "overflow", "no_solutions", "infinitely_many"), "coefficients" ({"a", "b", "c"}
/// each {"numerator", "denominator"}, null before the normalisation ended), "discriminant"
/// (null where none was computed or it overflowed), "roots" (each "name", "text", "latex", "re"
/// and "im"), "solution" and "steps" (arrays of plain-text lines); where the page has the section
/// after the steps, "extras" with "vertex_form", "factored_form" and "vieta", the plain-text
/// lines of each part without its heading (empty for a line, whose section is its graph alone).
void append_json(const json_solve& solve, std::string& out);

/// `text` as a JSON string with its quotes, appended to `out`.
void append_json_string(std::string_view text, std::string& out);

}  // namespace zetra
