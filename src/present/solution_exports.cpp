/*
 * Gives the result view its text, LaTeX and file name by reading the page into pieces afresh on
 * each call and handing them to one printer.
 */
#include "present/solution_exports.hpp"

#include <vector>

#include "present/file_name.hpp"
#include "present/latex_text.hpp"
#include "present/plain_text.hpp"
#include "present/solution_reader.hpp"

namespace zetra {

namespace {

// The pieces view the characters of `page`, so they may not outlive it.
std::vector<piece> pieces_of(std::string_view page) {
  std::vector<piece> pieces;
  read_solution(page, pieces);
  return pieces;
}

}  // namespace

std::string solution_plain_text(std::string_view page) {
  std::string text;
  append_plain_text(pieces_of(page), false, text);
  return text;
}

std::string solution_latex(std::string_view page) {
  std::string text;
  append_latex(pieces_of(page), text);
  return text;
}

std::string solution_file_name(std::string_view page, std::string_view extension) {
  return suggested_file_name(pieces_of(page), extension);
}

}  // namespace zetra
