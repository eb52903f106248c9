/*
 * Builds the help text and the version line of the command-line tool. The help is one long piece
 * of fixed prose into which two values are spliced: the highest language index and the list of
 * output formats, so those two follow their tables, while every other statement in it has to be
 * edited by hand when the behaviour it describes changes. The help is put together on the first
 * request and kept, and later requests get a view of the same string; the version line is built
 * anew on each call.
 */
#include "cli/usage.hpp"

#include <string>

#include "cli/output_formats.hpp"
#include "i18n/languages.hpp"
#include "zetra_version.hpp"

namespace zetra {

namespace {

// One line per output format, from the table of formats.
std::string output_list() {
  std::string list;
  // Rows come out in the table's order, so a format added to the table shows up in the help with
  // no change here.
  for (const output_row& row : output_rows()) {
    list += "                   ";
    list += row.name;
    // Pads the name to ten columns so that the descriptions line up: a name of 4 characters gets 6
    // blanks. A name of ten or more gets a single blank instead; without that case the unsigned
    // subtraction would wrap round to a huge count for a longer name.
    list.append(row.name.size() < 10 ? 10 - row.name.size() : 1, ' ');
    list += row.usage;
    // Each row ends its own line, which is why the literal after the list starts directly with the
    // next option.
    list += '\n';
  }
  return list;
}

std::string make_usage_text() {
  // Raw literals: line breaks, quotes and leading blanks are printed exactly as they stand, so
  // re-indenting the text changes the output, and a closing parenthesis directly followed by a
  // double quote would end the literal. Language indices start at 0, hence the count less one: 40
  // languages would read "0..39".
  return R"(Usage: zetra-solve [OPTION]... [CELL]...
       zetra-solve [OPTION]... EQUATION
       zetra-solve [--batch] [OPTION]... < LINES
Solves a quadratic equation exactly and prints the worked solution step by step.

Options:
  --form N       the equation form: 1 "ax2 + bx + c = 0" (default), 2 "ax2 + bx = 0",
                 3 "ax2 + c = 0"
  --decimals     decimal cells (default): digits, ".", "," and "-"
  --fractions    fraction cells WHOLE:NUMERATOR:DENOMINATOR, any part may be empty:
                 "-:1:2" is -1/2, "2:1:3" is 2 1/3, "5::" is 5, "::" an empty row
  --signs S      one "+" or "-" per sign between the rows: two in form 1, one in the
                 other forms; a "-" negates the row after it; default with cells all "+"
                 (the cells carry their signs), without cells the default entry's "-+"
  --language L   0..)" +
         std::to_string(mg_language_number - 1) +
         R"(: a language index; any other text: a language code such as en, de,
                 fr, ja, zh, nb (exact match, anything unknown is English); default: the
                 first known language of LANGUAGE, else the language part of LC_ALL,
                 LC_MESSAGES or LANG (first one set), else English
  --output F     the output format, one of:
)" + output_list() +
         R"(  --extras       add the graph, the vertex form, the factored form and Vieta's check
                 after the worked solution (body, page and text)
  --batch        solve one call per line of standard input (also without this option
                 when no cell is given and standard input is a pipe)
  --jobs N       solve a batch on N threads (1: no extra threads); default: one per
                 hardware thread, at most 8; the output is the same for any N
  -h, --help     print this help
  --version      print the version
  --             end of the options: every later argument is a cell
An option's value follows it or an "=": --form 2 or --form=2. The last of repeated
options counts.

Cells: one per row, in row order: a, b, c in form 1; a, b in form 2; a, c in form 3.
Every argument that is no option is a cell, so negative numbers need no quoting:
  zetra-solve 1 -3 2                solves x² - 3x + 2 = 0
  zetra-solve --signs -+ 2.5 10 5.2 solves 2.5x² - 10x + 5.2 = 0
An empty cell is 1 for a and b and 0 for c; "-" alone is -1 for a and b and 0 for c.
Each cell, or each part of a fraction cell, holds at most 7 characters. Missing rows keep
the defaults: decimal -2.5 10 5.2, fraction -:1:2 1:1:3 -:1:4; without any cell the default
entry -2.5x² - 10x + 5.2 = 0 is solved.

Equation: the equation as text, in one variable, with powers up to 2 (x^2 or x²):
  zetra-solve "x^2 - 5x + 6 = 0"    the same solve as zetra-solve 1 -5 6
  zetra-solve "2 1/3 x^2 + 1/4x - 1/2 = 0"
  zetra-solve "3x² = 12"            "= 0" may be left out: zetra-solve "-x^2+4"
Terms may stand in any order and on both sides: terms on the right are moved to the
left and like terms added. The equation sets the form, the signs and the entry mode:
fractions when a term is written as a fraction or a mixed number, else decimals. Each
coefficient must fit its cells. An equation of letters alone after "-", such as "-x",
goes after "--".

Batch: every line of standard input holds one call's options and cells, split on blanks;
the argument "" stands for an empty cell. Options on the command line are every line's
defaults. body, page and solution print one line per input line, text one record followed
by an empty line. A line with a usage error prints "error: line N: ..." and the batch goes
on. A line holds at most 1 MiB of arguments.

Colours are used only when standard output is a terminal, NO_COLOR is not set and TERM is
not "dumb".

Exit status: 0 solved (also "No solutions!" and "Infinite number of solutions"),
1 coefficients rejected (the text output's message goes to standard error), 2 usage
error (with --batch: 2 if any line had one, else 0), 3 reading or writing failed, or
an internal fault.
)";
}

}  // namespace

std::string_view usage_text() {
  // Static because the function returns a view: the string must outlive the call. It is
  // initialised once, even when threads make the first call together.
  static const std::string text = make_usage_text();
  return text;
}

std::string version_text() {
  // The conversion to std::string makes each + a string concatenation. The line feed is part of
  // the result.
  return "zetra-solve " + std::string(zetra_version) + "\n";
}

}  // namespace zetra
