#include "cli/usage.hpp"

#include <string>

#include "cli/output_formats.hpp"

namespace zetra {

namespace {

// One line per output format, from the table of formats.
std::string output_list() {
  std::string list;
  for (const output_row& row : output_rows()) {
    list += "                   ";
    list += row.name;
    list.append(row.name.size() < 10 ? 10 - row.name.size() : 1, ' ');
    list += row.usage;
    list += '\n';
  }
  return list;
}

std::string make_usage_text() {
  return R"(Usage: zetra-solve [OPTION]... [CELL]...
       zetra-solve --batch [OPTION]...
Solves a quadratic equation exactly and prints the worked solution step by step.

Options:
  --form N       the equation form: 1 "ax2 + bx + c = 0" (default), 2 "ax2 + bx = 0",
                 any other integer "ax2 + c = 0"
  --decimals     decimal cells (default): digits, ".", "," and "-"
  --fractions    fraction cells WHOLE:NUMERATOR:DENOMINATOR, any part may be empty:
                 "-:1:2" is -1/2, "2:1:3" is 2 1/3, "5::" is 5, "::" an empty row
  --signs S      one "+" or "-" per sign between the rows: two in form 1 (default "-+"),
                 one in the other forms (default "-"); a "-" negates the row after it
  --language L   0..17: a language index; any other text: a language code such as en, de,
                 fr, ja, zh, nb (exact match, anything unknown is English); default: the
                 first known language of LANGUAGE, else the language part of LC_ALL,
                 LC_MESSAGES or LANG (first one set), else English
  --output F     the output format, one of:
)" + output_list() +
         R"(  --extras       add the graph, the vertex form, the factored form and Vieta's check
                 after the worked solution (body, page and text)
  --batch        solve one call per line of standard input
  --jobs N       solve a batch on N threads (1: no extra threads); default: one per
                 hardware thread, at most 8; the output is the same for any N
  --help         print this help
  --             end of the options: every later argument is a cell
The last of repeated options counts.

Cells: one per row, in row order: a, b, c in form 1; a, b in form 2; a, c in form 3.
Every argument that is no option is a cell, so negative numbers need no quoting:
  zetra-solve -2.5 10 5.2           solves -2.5x² - 10x + 5.2 = 0 (signs "-+")
  zetra-solve --signs ++ 1 -5 6     solves x² - 5x + 6 = 0
An empty cell is 1 for a and b and 0 for c; "-" alone is -1 for a and b and 0 for c.
Each cell, or each part of a fraction cell, holds at most 7 characters. Missing rows keep
the defaults: decimal -2.5 10 5.2, fraction -:1:2 1:1:3 -:1:4; without any cell the default
entry -2.5x² - 10x + 5.2 = 0 is solved.

Batch: every line of standard input holds one call's options and cells, split on blanks;
the argument "" stands for an empty cell. Options on the command line are every line's
defaults. body, page and solution print one line per input line, text one record followed
by an empty line. A line with a usage error prints "error: line N: ..." and the batch goes
on. A line holds at most 1 MiB of arguments.

Colours are used only when standard output is a terminal, NO_COLOR is not set and TERM is
not "dumb".

Exit status: 0 solved (also "No solutions!" and "Infinite number of solutions"),
1 coefficients rejected, 2 usage error (with --batch: 2 if any line had one, else 0),
3 reading or writing failed, or an internal fault.
)";
}

}  // namespace

std::string_view usage_text() {
  static const std::string text = make_usage_text();
  return text;
}

}  // namespace zetra
