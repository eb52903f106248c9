/*
 * Turns the text file of golden solves into solve_record values for the tests. load_records drops
 * the comment lines and takes the rest in groups of three, and parse_entry reads the first line of
 * each group with the help of split. No state is kept, so each call reads the file again. A file
 * that can't be opened gives an empty list, while an entry line with a field missing or a number
 * that can't be read ends in an exception.
 */
#include "solve_records.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace zetra {

// Names the record in test output instead of dumping its bytes.
void PrintTo(const solve_record& record, std::ostream* out) {
  *out << record.name;
}

namespace {

// Keeps empty parts, which stand for empty cells: "1||" gives "1", "" and "", and an empty text
// gives one empty part.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  // getline reports no part after a final separator, so that last empty one is added by hand.
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  if (text.empty()) parts.emplace_back();
  return parts;
}

// "name form=1 mode=1 cells=-2.5|10|5.2 ops=-+ lang=1 outcome=solved"; fraction rows are
// whole:numerator:denominator.
solve_record parse_entry(const std::string& line) {
  // Extraction stops at blanks, so neither the name nor a field's value can contain one.
  std::istringstream in(line);
  solve_record record;
  in >> record.name;
  std::map<std::string, std::string> fields;
  for (std::string token; in >> token;) {
    const auto eq = token.find('=');
    fields[token.substr(0, eq)] = token.substr(eq + 1);
  }
  record.entry.form = std::stoi(fields.at("form"));
  // The mode has to be known before the cells, as it decides whether a row is split further.
  record.entry.mode = std::stoi(fields.at("mode"));
  record.language = std::stoi(fields.at("lang"));
  const auto rows = split(fields.at("cells"), '|');
  // Rows past the third are ignored, and rows not given keep the defaults of entry_input.
  for (std::size_t row = 0; row < rows.size() && row < 3; ++row) {
    if (record.entry.mode == mode_fractions) {
      const auto cells = split(rows[row], ':');
      for (std::size_t cell = 0; cell < cells.size() && cell < 3; ++cell) {
        record.entry.cells[row][cell] = cells[cell];
      }
    } else {
      record.entry.cells[row][0] = rows[row];
    }
  }
  const std::string ops = fields.at("ops");
  for (std::size_t k = 0; k < ops.size() && k < 2; ++k)
    record.entry.operators[k] = ops.substr(k, 1);
  const std::string outcome = fields.at("outcome");
  // Any word other than these two counts as solved.
  record.outcome = outcome == "rejected" ? solve_outcome::rejected
                   : outcome == "failed" ? solve_outcome::failed
                                         : solve_outcome::solved;
  return record;
}

}  // namespace

std::vector<solve_record> load_records() {
  std::ifstream in(std::string(ZETRA_TEST_DATA_DIR) + "/solve_bodies.txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    // Comments go before the grouping, so one between a record's lines does not shift it. Blank
    // lines stay, since a body may be empty.
    if (!line.empty() && line[0] == '#') continue;
    lines.push_back(line);
  }
  // Each record: the entry line, the body line, the solution line; blank lines between.
  std::vector<solve_record> records;
  std::size_t i = 0;
  while (i < lines.size()) {
    // Blank lines are skipped only where an entry line is due.
    if (lines[i].empty()) {
      ++i;
      continue;
    }
    solve_record record = parse_entry(lines[i]);
    record.body = i + 1 < lines.size() ? lines[i + 1] : "";
    const std::string prefix = "solution=";
    const std::string solution = i + 2 < lines.size() ? lines[i + 2] : "";
    // The prefix is cut by its length of 9; the minimum keeps substr from throwing on a shorter
    // line.
    record.solution = solution.substr(std::min(prefix.size(), solution.size()));
    records.push_back(record);
    i += 3;
  }
  return records;
}

}  // namespace zetra
