#include "cli/output_formats.hpp"

#include <array>

#include "present/json_text.hpp"
#include "present/latex_text.hpp"
#include "present/plain_text.hpp"
#include "present/result_page.hpp"

namespace zetra {

namespace {

// The body is what the result view receives inside the frame: the log, cleaned up.
void append_body(const solved_call& solve, std::string& out) {
  const solve_texts& texts = solve.session.texts;
  append_page_body(out, texts.mg_result, texts.page_clean);
}

// The readable outputs read the log as the solve left it, white space after its line breaks
// included: the clean-up of the page (that white space, spaced "<" and ">") changes nothing the
// reader tells.
void print_text(const solved_call& solve, std::string& out) {
  append_page_plain_text(solve.session.texts.mg_result, solve.colour, out);
}

void print_body(const solved_call& solve, std::string& out) {
  append_body(solve, out);
  out += '\n';
}

void print_page(const solved_call& solve, std::string& out) {
  out += solve.session.shown_page();
  out += '\n';
}

void print_solution(const solved_call& solve, std::string& out) {
  // A rejected entry has no solution text; its message says why nothing was solved.
  if (solve.outcome == solve_outcome::solved) {
    out += solve.session.texts.m_solution;
  } else {
    append_body(solve, out);
  }
  out += '\n';
}

void print_latex(const solved_call& solve, std::string& out) {
  append_page_latex(solve.session.texts.mg_result, out);
}

void print_json(const solved_call& solve, std::string& out) {
  json_solve json;
  json.page = solve.session.texts.mg_result;
  json.entered = solve.session.texts.m_original_txt;
  json.form = solve.call.entry.form;
  json.fractions = solve.call.entry.mode == mode_fractions;
  json.language = solve.call.language;
  json.status = solve.session.status(solve.outcome);
  json.facts = &solve.session.texts.facts;
  append_json(json, out);
  out += '\n';
}

constexpr std::array<output_row, 6> rows{{
    {output_format::text, "text", "the worked solution for reading (default)", false, false,
     print_text},
    {output_format::body, "body", "the HTML body of the result page", true, false, print_body},
    {output_format::page, "page", "the whole HTML page", true, true, print_page},
    {output_format::solution, "solution",
     "the solution text (message 1 when the cells are rejected)", true, false, print_solution},
    {output_format::latex, "latex", "the worked solution as LaTeX math (align*, amsmath)", false,
     false, print_latex},
    {output_format::json, "json", "one JSON object per solve on one line (see the README)", true,
     false, print_json},
}};

}  // namespace

std::span<const output_row> output_rows() {
  return rows;
}

const output_row* output_row_named(std::string_view name) {
  for (const output_row& row : rows) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

// The rows stand in the order of the formats: a format is the index of its row, which every
// call and every batch line looks up.
constexpr bool rows_in_format_order() {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].format != static_cast<output_format>(i)) return false;
  }
  return true;
}
static_assert(rows_in_format_order(), "the output rows must follow the order of output_format");

const output_row& output_row_of(output_format format) {
  const auto index = static_cast<std::size_t>(format);
  return index < rows.size() ? rows[index] : rows[0];
}

std::string output_names() {
  std::string names;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) names += i + 1 == rows.size() ? " or " : ", ";
    names += rows[i].name;
  }
  return names;
}

}  // namespace zetra
