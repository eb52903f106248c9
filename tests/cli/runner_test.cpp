/*
 * Drives the command-line solver in memory and checks its exit status, standard output and
 * standard error. Single calls go through run, which feeds run_cli from a string and collects both
 * streams. Expected text is either written out in the test or taken from a second run that must
 * agree with it. The large batch tests use the second way: add_lines picks sample lines,
 * run_one_call solves each kind by itself, add_line turns that answer into the record due in a
 * batch, and run_batch_checked and difference compare the whole output with those records. The
 * last test swaps in an output stream that fails, to check that reading then ends.
 */
#include "cli/runner.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch_split.hpp"

namespace zetra {
namespace {

// Held without a line end, because the tool adds one after it and each expectation appends its
// own. Text output carries the same words without the markup.
const std::string message1 = "<p><font color='#E51B16'>Incorrect coefficients!</font></p>";

struct result {
  int status;
  std::string out;
  std::string err;
};

// Runs the tool in memory, with `input` as its standard input.
result run(const std::vector<std::string_view>& args, const std::string& input = "",
           int default_language = 1) {
  std::ostringstream out;
  std::ostringstream err;
  // Captured by reference, so it lives across the reader's calls and each read goes on where the
  // last one stopped.
  std::size_t position = 0;
  const cli_io io{[&](char* buffer, std::size_t size) {
                    // position never passes input.size(), so the subtraction cannot wrap. Once all
                    // input is handed out n is 0, which tells the tool that the input has ended.
                    const std::size_t n = std::min(size, input.size() - position);
                    std::copy_n(input.data() + position, n, buffer);
                    position += n;
                    return n;
                  },
                  out, err, false, default_language};
  // The run must finish before the streams are turned into strings, so the status is kept in a
  // local first.
  const int status = run_cli(args, io);
  return {status, out.str(), err.str()};
}

TEST(RunCli, DefaultEntryPrintsTheWorkedSolution) {
  // No cells at all selects the built-in entry. Its roots follow from b² − 4ac = 100 + 52 = 152
  // and √152 = 2√38, so x = −2 ∓ 2√38/5, where 2√38/5 is about 2.4657656.
  const result r = run({});
  EXPECT_EQ(r.status, exit_solved);
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(
      r.out.starts_with("−2.5x² − 10x + 5.2 = 0\n"
                        "  x₁ = −2 − 2√38/5   (x₁ = −4.4657656)\n"
                        "  x₂ = −2 + 2√38/5   (x₂ = 0.4657656)\n"
                        "Solution:\n"
                        "  −2.5x² − 10x + 5.2 = 0\n"))
      << r.out;
  // find_first_of looks for either character, so this catches a tag or an HTML entity anywhere in
  // the text, also in the steps that the prefix check above does not cover.
  EXPECT_EQ(r.out.find_first_of("<&"), std::string::npos) << r.out;
}

TEST(RunCli, StatusFollowsTheOutcome) {
  struct row {
    const char* name;
    std::vector<std::string_view> args;
    int status;
    // A std::string rather than a const char*, since several rows build their text with message1 +
    // "\n", a temporary that the row has to own.
    std::string out;
  };
  // The status tells whether the entry was accepted, not whether roots exist: 0 0 5 means 5 = 0
  // and has no solutions, yet it counts as solved. ":3:0" is whole:numerator:denominator with a
  // zero denominator, hence rejected. In the overflow row b² is 9999999² = 99999980000001; the
  // status is still solved and the output is a bare line end.
  const std::vector<row> rows = {
      {"rejected body is message 1 alone",
       {"--output", "body", "1.2.3"},
       exit_rejected,
       message1 + "\n"},
      {"rejected solution is message 1 too",
       {"--output", "solution", "."},
       exit_rejected,
       message1 + "\n"},
      {"rejected fraction row",
       {"--output", "solution", "--fractions", ":3:0"},
       exit_rejected,
       message1 + "\n"},
      {"no solutions is solved",
       {"--output", "solution", "--signs", "++", "0", "0", "5"},
       exit_solved,
       "<font color='#E51B16'>No solutions!</font>\n"},
      {"infinite solutions",
       {"--output", "solution", "0", "0", "0"},
       exit_solved,
       "<font color='#00688B'>Infinite number of solutions</font>\n"},
      {"the language option",
       {"--output", "solution", "--language", "de", "0", "0", "5"},
       exit_solved,
       "<font color='#E51B16'>Keine Lösungen!</font>\n"},
      {"overflow report has no solution text",
       {"--output", "solution", "--signs", "++", ".00001", "9999999", "1"},
       exit_solved,
       "\n"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    const result got = run(r.args);
    EXPECT_EQ(got.status, r.status);
    EXPECT_EQ(got.out, r.out);
    // Empty for the rejected rows as well: with body or solution output the message belongs to
    // standard output. Text output differs, as the next test shows.
    EXPECT_EQ(got.err, "");
  }
}

TEST(RunCli, RejectedTextGoesToStandardError) {
  // This holds for a single call. In a batch the same message goes to standard output, so that
  // each input line keeps its record there.
  const result r = run({"--output", "text", "5-"});
  EXPECT_EQ(r.status, exit_rejected);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Incorrect coefficients!\n");
}

TEST(RunCli, CellsCarryTheirSigns) {
  // x² − 3x + 2 = (x − 1)(x − 2), with the minus taken from the cell "-3" and no --signs given.
  const result r = run({"1", "-3", "2"});
  EXPECT_EQ(r.status, exit_solved);
  EXPECT_TRUE(
      r.out.starts_with("x² − 3x + 2 = 0\n"
                        "  x₁ = 1\n"
                        "  x₂ = 2\n"))
      << r.out;
  // --signs still sets the operators: a "-" negates the cell after it.
  EXPECT_EQ(run({"--signs", "-+", "1", "3", "2"}).out, r.out);
}

TEST(RunCli, AnEquationSolvesAsItsCells) {
  struct row {
    std::vector<std::string_view> equation;
    std::vector<std::string_view> cells;
  };
  // Terms right of "=" move over with their sign changed: 3x² = 12 becomes 3 and −12, which form 3
  // takes as the x² and constant cells. A mixed number becomes whole:numerator:denominator, so 2
  // 1/3 is 2:1:3 and −1/2 is -:1:2. In the last row the equation settles form, entry mode and
  // signs itself, so the options before it change nothing.
  const std::vector<row> rows = {
      {{"x^2 - 5x + 6 = 0"}, {"1", "-5", "6"}},
      {{"x^2", "-", "5x", "+", "6", "=", "0"}, {"1", "-5", "6"}},  // unquoted: split on blanks
      {{"2 1/3 x^2 + 1/4x - 1/2 = 0"}, {"--fractions", "2:1:3", ":1:4", "-:1:2"}},
      {{"3x² = 12"}, {"--form", "3", "3", "-12"}},
      {{"--output", "body", "0.5x^2 - x = 1.5"}, {"--output", "body", "0.5", "-1", "-1.5"}},
      {{"--form", "2", "--fractions", "--signs", "-", "-x^2+4"}, {"--form", "3", "-1", "4"}},
  };
  for (const row& r : rows) {
    // back() needs a non-empty argument list. It is the equation itself in every row but the one
    // split on blanks, where it is only "0".
    SCOPED_TRACE(r.equation.back());
    const result equation = run(r.equation);
    const result cells = run(r.cells);
    EXPECT_EQ(equation.status, cells.status);
    EXPECT_EQ(equation.err, "");
    EXPECT_EQ(equation.out, cells.out);
  }
  // The rows above only compare two runs with each other. This one pins real roots: x² − 5x + 6 =
  // (x − 2)(x − 3).
  EXPECT_TRUE(run({"x^2 - 5x + 6 = 0"}).out.find("x₁ = 2\n  x₂ = 3\n") != std::string::npos);
  // Columns count from 1 and include blanks: in "x^2 + 5y = 0" the y is the 8th character.
  EXPECT_EQ(run({"x^2 + 5y = 0"}).err,
            "zetra-solve: equation \"x^2 + 5y = 0\", column 8: a second variable \"y\" cannot be "
            "entered as cells: the equation is in x\n");
}

TEST(RunCli, PipedInputWithoutCellsIsABatch) {
  std::ostringstream out;
  std::ostringstream err;
  const std::string input = "1 -3 2\nx^2 - 5x + 6 = 0\n";
  std::size_t position = 0;
  // Same reader as in run, repeated here because the test has to reset and inspect position
  // itself.
  const auto read = [&](char* buffer, std::size_t size) {
    const std::size_t n = std::min(size, input.size() - position);
    std::copy_n(input.data() + position, n, buffer);
    position += n;
    return n;
  };
  // The final true is what differs from the cli_io in run: with it, a call without cells reads its
  // input as a batch even though --batch is not given.
  const cli_io piped{read, out, err, false, 1, true};
  EXPECT_EQ(run_cli(std::vector<std::string_view>{"--output", "solution"}, piped), exit_solved);
  EXPECT_EQ(out.str(),
            "x<sub>1</sub> = 1<br>x<sub>2</sub> = 2\nx<sub>1</sub> = 2<br>x<sub>2</sub> = 3\n");
  // Cells on the command line: the input is not read.
  out.str("");
  // Back to the start, or the check for 0 at the end would fail on what the first call consumed.
  // Any byte read by the second call moves it again.
  position = 0;
  EXPECT_EQ(run_cli(std::vector<std::string_view>{"--output", "solution", "1", "0", "-4"}, piped),
            exit_solved);
  EXPECT_EQ(out.str(), "x<sub>1</sub> = &#8209; 2<br>x<sub>2</sub> = 2\n");
  EXPECT_EQ(position, 0U);
}

TEST(RunCli, VersionIsTheProjectVersion) {
  // "--frob" alone is a usage error, but a --version before it wins and the status stays solved.
  const result r = run({"--version", "--frob"});
  EXPECT_EQ(r.status, exit_solved);
  EXPECT_EQ(r.out, "zetra-solve " ZETRA_PROJECT_VERSION "\n");
}

TEST(RunCli, LanguageDefaultsToTheEnvironmentsChoice) {
  // The two runs must agree whether the language comes from cli_io or from --language. The options
  // after the cells also show that "-7" is read as a cell, not as an option.
  EXPECT_EQ(run({"--output", "solution", "1", "0", "-7", "--signs", "++"}, "", 3).out,
            run({"--output", "solution", "1", "0", "-7", "--signs", "++", "--language", "3"}).out);
  // The check above only compares two runs, so this one looks for German text as proof that the
  // default took effect.
  EXPECT_EQ(
      run({"--output", "body", "0", "0", "5"}, "", 3).out.find("Die Lösung:") != std::string::npos,
      true);
  // An explicit --language beats the default: language 1 gives English although the default is 3.
  EXPECT_EQ(run({"--output", "solution", "0", "0", "5", "--language", "1"}, "", 3).out,
            "<font color='#E51B16'>No solutions!</font>\n");
}

TEST(RunCli, UsageErrorIsOneLineOnStandardErrorOnly) {
  // Each list breaks another rule: a cell of 8 characters, an unknown option, a fourth cell, an
  // option without its value, cells next to --batch, a fraction with two fields instead of three,
  // and a bad value that contains a line break.
  for (const std::vector<std::string_view>& args :
       std::vector<std::vector<std::string_view>>{{"12345678"},
                                                  {"--frob"},
                                                  {"1", "2", "3", "4"},
                                                  {"--form"},
                                                  {"--batch", "1"},
                                                  {"--fractions", "1:2"},
                                                  {"--output", "x\ny"}}) {
    SCOPED_TRACE(args[0]);
    const result r = run(args);
    EXPECT_EQ(r.status, exit_usage);
    EXPECT_EQ(r.out, "");
    ASSERT_TRUE(r.err.starts_with("zetra-solve: ")) << r.err;
    // Together with the ends_with check this means the only line break is the final one, so the
    // "\n" inside the value "x\ny" must not reach the message as it is.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
    EXPECT_TRUE(r.err.ends_with("\n"));
  }
  EXPECT_EQ(run({"12345678"}).err, "zetra-solve: cell \"12345678\" is longer than 7 characters\n");
}

TEST(RunCli, HelpPrintsTheUsage) {
  const result r = run({"1", "--help", "--frob"});
  EXPECT_EQ(r.status, exit_solved);
  EXPECT_TRUE(r.out.starts_with("Usage: zetra-solve")) << r.out;
  EXPECT_NE(r.out.find("--batch"), std::string::npos);
  EXPECT_EQ(r.err, "");
}

TEST(RunCli, PageIsTheWholeDocumentOnOneLine) {
  const result page = run({"--output", "page"});
  const result body = run({"--output", "body"});
  EXPECT_TRUE(page.out.starts_with("<!DOCTYPE HTML>")) << page.out;
  // The body's own line end is dropped before the search, because inside the page more markup
  // follows on the same line.
  EXPECT_NE(page.out.find(body.out.substr(0, body.out.size() - 1)), std::string::npos);
  EXPECT_EQ(std::count(page.out.begin(), page.out.end(), '\n'), 1);
  EXPECT_TRUE(body.out.starts_with("<div class=\"font2\">-2.5x&#178; &#8209; 10x + 5.2 = 0<br>"))
      << body.out;
}

// --extras adds the section after the page body and leaves everything above it as it was.
TEST(RunCli, ExtrasFollowTheUnchangedWorkedSolution) {
  const std::vector<std::string_view> cells = {"--signs", "++", "2", "-3", "-5"};
  // Takes the options by value so that it can append the shared cells to its own copy; the options
  // always come first.
  const auto with = [&cells](std::vector<std::string_view> options) {
    options.insert(options.end(), cells.begin(), cells.end());
    return run(options);
  };
  const result text = with({"--extras"});
  const std::string plain = with({}).out;
  ASSERT_TRUE(text.out.starts_with(plain)) << text.out;
  // By hand: h = 3/4 and k = −5 − 9/8 = −49/8. The roots are −1 and 5/2, so their sum is 3/2 and
  // their product −5/2. The substr is valid because the ASSERT above has shown that plain is a
  // prefix.
  EXPECT_EQ(text.out.substr(plain.size()),
            "Vertex form:\n"
            "  y = 2x² − 3x − 5\n"
            "  y = 2(x² − 3/2 x) − 5\n"
            "  y = 2((x − 3/4)² − 9/16) − 5\n"
            "  y = 2(x − 3/4)² − 9/8 − 5\n"
            "  h = −b/(2 * a) = 3/(2 * 2) = 3/4\n"
            "  k = c − b²/(4 * a) = −5 − (−3)²/(4 * 2) = −49/8 = −6 1/8\n"
            "  y = 2(x − 3/4)² − 49/8\n"
            "Factored form:\n"
            "  y = a(x − x₁)(x − x₂)\n"
            "  y = 2(x + 1)(x − 5/2)\n"
            "Vieta's formulas:\n"
            "  x₁ + x₂ = (−1) + 5/2 = 3/2\n"
            "  −b/a = 3/2 = 3/2\n"
            "  x₁ * x₂ = (−1) * 5/2 = −5/2\n"
            "  c/a = −5/2 = −5/2\n"
            "  x₁ + x₂ = −b/a\n"
            "  x₁ * x₂ = c/a\n");

  const std::string body = with({"--output", "body"}).out;
  const std::string extras_body = with({"--extras", "--output", "body"}).out;
  ASSERT_TRUE(extras_body.starts_with(body.substr(0, body.size() - 1) + "<div class=\"extras\""));
  EXPECT_TRUE(extras_body.ends_with("</div>\n"));
  EXPECT_EQ(std::count(extras_body.begin(), extras_body.end(), '\n'), 1) << "still one line";
  EXPECT_NE(extras_body.find("<svg "), std::string::npos);

  const std::string page = with({"--extras", "--output", "page"}).out;
  EXPECT_NE(page.find(extras_body.substr(0, extras_body.size() - 1)), std::string::npos);
  // The bare solution has no place for the section, so --extras must leave it unchanged.
  EXPECT_EQ(with({"--extras", "--output", "solution"}).out, with({"--output", "solution"}).out);

  // LaTeX: one environment per part after the steps; JSON: a key of its own.
  const std::string latex = with({"--extras", "--output", "latex"}).out;
  ASSERT_TRUE(latex.starts_with(with({"--output", "latex"}).out));
  EXPECT_EQ(latex.substr(with({"--output", "latex"}).out.size())
                .find("\\begin{align*}\n&\\text{Vertex form:}\\\\\n&y = 2x^{2} - 3x - 5\\\\\n"),
            0u);
  std::string json = with({"--output", "json"}).out;
  json.erase(json.size() - 2);  // the closing "}" and the line end
  // With its closing brace removed, json is a prefix of the longer object. A find result of 0
  // therefore shows that every earlier key is unchanged and "extras" comes right after them.
  EXPECT_EQ(with({"--extras", "--output", "json"})
                .out.find(json + ",\"extras\":{\"vertex_form\":[\"y = 2x² − 3x − 5\","),
            0u);

  // Nothing to add to a rejected entry or to an equation without x.
  EXPECT_EQ(run({"--extras", "--output", "body", "1.2.3"}).out, message1 + "\n");
  EXPECT_EQ(run({"--extras", "--output", "body", "--signs", "++", "0", "0", "5"}).out,
            run({"--output", "body", "--signs", "++", "0", "0", "5"}).out);
  // In a batch, per line or for every line.
  EXPECT_EQ(run({"--batch"}, "--extras --output body --signs ++ 2 -3 -5\n").out, extras_body);
  EXPECT_EQ(run({"--batch", "--extras", "--output", "body"}, "--signs ++ 2 -3 -5\n").out,
            extras_body);
}

TEST(RunBatch, OneOutputLinePerInputLine) {
  // An empty or blank line in a batch is a call without cells, so it gives the built-in entry's
  // body.
  const std::string line1 = run({"--output", "body"}).out;
  const std::string rejected = message1 + "\n";
  // Eight lines, the last without a line end and still answered. The "\r" before a line end must
  // not become part of a cell. The zero byte is added as a char, since a string built from a
  // literal would stop at it.
  const std::string input = std::string("\n1.2.3\r\n--form x\n  \t\r\n1 2 3 4\n--batch\na") + '\0' +
                            "b\n--output solution 0 0 0";
  const result batch = run({"--batch", "--output", "body"}, input);
  // One line with a usage error is enough for this status, although the other lines are answered
  // normally. The error texts are records on standard output, so standard error stays empty.
  EXPECT_EQ(batch.status, exit_usage);
  EXPECT_EQ(batch.err, "");
  EXPECT_EQ(batch.out, line1 + rejected + "error: line 3: --form value \"x\" is not 1, 2 or 3\n" +
                           line1 +
                           "error: line 5: too many cells at \"4\": form 1 takes 3\n"
                           "error: line 6: --batch is not allowed in a batch line\n"
                           "error: line 7: equation \"a\\x00b\", column 2: unexpected \"\\x00\"\n"
                           "<font color='#00688B'>Infinite number of solutions</font>\n");
}

TEST(RunBatch, LinesAreIndependentSolves) {
  // The batch below runs a, b, a rejected entry, b, a. A form, entry mode or rejection left over
  // from one line would change a later repeat.
  const std::string a = run({"--output", "body", "--fractions", "2:1:3", "::", "-::"}).out;
  const std::string b = run({"--output", "body", "--form", "3", "1", "4"}).out;
  const result batch = run({"--batch", "--output", "body"},
                           "--fractions 2:1:3 :: -::\n--form 3 1 4\n1.2.3\n--form 3 1 4\n"
                           "--fractions 2:1:3 :: -::\n");
  // The rejected third line does not change the batch's status, whereas a single call with that
  // entry returns exit_rejected.
  EXPECT_EQ(batch.status, exit_solved);
  EXPECT_EQ(batch.out, a + b + message1 + "\n" + b + a);
}

TEST(RunBatch, CommandLineOptionsAreEveryLinesDefaults) {
  const result batch = run({"--form", "3", "--batch", "--signs", "+", "--output", "solution"},
                           "1 -4\n--signs - 1 4\n--form 1\n--form 1 --signs ++ 0 0 5\n");
  EXPECT_EQ(batch.status, exit_usage);
  EXPECT_EQ(batch.out,
            "x<sub>1</sub> = &#8209; 2<br>x<sub>2</sub> = 2\n"
            "x<sub>1</sub> = &#8209; 2<br>x<sub>2</sub> = 2\n"
            "error: line 3: --signs value \"+\" needs 2 signs in form 1\n"
            "<font color='#E51B16'>No solutions!</font>\n");
}

TEST(RunBatch, TextRecordsEndInAnEmptyLine) {
  const result batch = run({"--batch"}, "1.2.3\n--frob\n--output solution 0 0 0\n");
  EXPECT_EQ(batch.status, exit_usage);
  EXPECT_EQ(batch.out,
            "Incorrect coefficients!\n\n"
            "error: line 2: unknown option \"--frob\"\n\n"
            "<font color='#00688B'>Infinite number of solutions</font>\n");
}

TEST(RunBatch, EmptyInputPrintsNothing) {
  // No bytes means no lines. A single "\n" would be one empty line and would print the built-in
  // entry.
  const result batch = run({"--batch", "--output", "body"}, "");
  EXPECT_EQ(batch.status, exit_solved);
  EXPECT_EQ(batch.out, "");
}

TEST(RunBatch, AnOverlongLineIsAnErrorAndTheBatchGoesOn) {
  // One byte over the limit. The rest of such a line has to be skipped up to its line end, or its
  // tail would be answered as a further line.
  const std::string input = "0 0 0\n" + std::string(max_batch_line_bytes + 1, '1') + "\n0 0 0";
  const result batch = run({"--batch", "--output", "solution"}, input);
  const std::string infinite = "<font color='#00688B'>Infinite number of solutions</font>\n";
  EXPECT_EQ(batch.status, exit_usage);
  EXPECT_EQ(batch.out, infinite + "error: line 2: the line holds more than 1048576 bytes of " +
                           "arguments\n" + infinite);
}

// A batch and what it must print: each line's record is what the line gives as its own call.
struct expected_batch {
  std::string input;
  std::vector<std::string> records;  // one per input line, in order
  // add_line turns this to exit_usage at the first usage error. Rejected entries leave it alone.
  int status = exit_solved;
};

// Lines of every kind for a batch whose default output is the body: forms, entry modes,
// languages, outputs, rejected entries and usage errors.
const std::vector<std::string> batch_line_kinds = {
    "",
    "--signs ++ 1 2 5",
    "--output page --language de 1 -3 2",
    "--output solution --fractions 2:1:3 -:3:4 5::",
    "--form 3 --language ja 1 4",
    "--form 2 --language fr --output solution 2 3",
    "--language ru --signs -- 7 \"\" 2791",
    "--output solution --signs ++ .00001 9999999 1",
    "--output page --fractions --form 3 :: 0::",
    "--output text --language 11 1 0 -7",
    "1.2.3",
    "--output solution --fractions :1:0 1:2:3 ::",
    "--frob",
    "1 2 3 4",
    "--output text --form x",
    "12345678",
};

// Adds `line` to `batch` with the record it must give; `own_call` is the line's own call.
void add_line(expected_batch& batch, const std::string& line, const result& own_call) {
  std::string record = own_call.out;
  if (own_call.status == exit_usage) {
    // A usage error is the call's message as an error line with the line's number.
    const std::string_view message =
        std::string_view(own_call.err).substr(std::string_view("zetra-solve: ").size());
    record =
        "error: line " + std::to_string(batch.records.size() + 1) + ": " + std::string(message);
    batch.status = exit_usage;
  } else if (line.find("--output text") != std::string::npos) {
    // Text records end in an empty line in a batch. Only the line's own option matters here,
    // because these batches default to body. The usage error branch comes first, since an error
    // line gets no empty line in a body batch even if it names --output text. A rejected text
    // entry would not fit here: its own call leaves the message in err.
    record += '\n';
  }
  batch.input += line + '\n';
  batch.records.push_back(std::move(record));
}

result run_one_call(const std::string& line) {
  // Must outlive the run, because args only holds views into these strings.
  const std::vector<std::string> cells = split_batch_line(line);
  // Matches the default output in run_batch_checked. It goes first so that an --output in the line
  // itself comes later and wins.
  std::vector<std::string_view> args = {"--output", "body"};
  args.insert(args.end(), cells.begin(), cells.end());
  return run(args);
}

// Adds `lines` lines picked from batch_line_kinds; `with_errors` false leaves out the usage
// errors.
void add_lines(expected_batch& batch, int lines, bool with_errors) {
  std::vector<result> own_calls;
  // Solved once per kind, because thousands of added lines reuse these results.
  for (const std::string& line : batch_line_kinds) own_calls.push_back(run_one_call(line));
  // Fixed for a given batch, so failures repeat. It depends on the lines already present, so a
  // second call on the same batch starts from another point.
  std::uint32_t seed = static_cast<std::uint32_t>(batch.records.size()) + 7;
  for (int added = 0; added < lines;) {
    seed = seed * 1664525u + 1013904223u;
    // The lowest bits of such a generator repeat after very few steps (the last one just
    // alternates), so they are shifted out before the remainder is taken.
    const std::size_t kind = (seed >> 8) % batch_line_kinds.size();
    // Skipping does not count as adding, so exactly `lines` lines are added. The loop ends because
    // some kinds are not usage errors.
    if (!with_errors && own_calls[kind].status == exit_usage) continue;
    add_line(batch, batch_line_kinds[kind], own_calls[kind]);
    ++added;
  }
}

// Runs `batch` on `threads` threads (0: the default) with its input handed out at most
// `read_size` bytes at a time. At every read, every line read before it must have been answered
// and flushed: an interactive user sees each answer before typing the next line.
result run_batch_checked(const expected_batch& batch, unsigned threads, std::size_t read_size) {
  // Entry k is the total length of the first k records: records of 5 and 7 bytes give 0, 5, 12.
  std::vector<std::size_t> answered_bytes = {0};  // after each number of lines
  for (const std::string& record : batch.records) {
    answered_bytes.push_back(answered_bytes.back() + record.size());
  }
  std::ostringstream out;
  std::ostringstream err;
  std::size_t position = 0;
  std::size_t lines_read = 0;
  std::size_t unanswered_reads = 0;
  const cli_io io{
      [&](char* buffer, std::size_t size) {
        // tellp() is the number of bytes written so far. The index stays in range because the
        // input has exactly one line end for each record. A read in the middle of a line is
        // checked too: nothing more may have been written.
        if (static_cast<std::size_t>(out.tellp()) != answered_bytes[lines_read]) {
          ++unanswered_reads;
        }
        const std::size_t n = std::min({size, read_size, batch.input.size() - position});
        std::copy_n(batch.input.data() + position, n, buffer);
        // Counted after the check, so these lines have to be answered by the next read, not by
        // this one.
        lines_read += static_cast<std::size_t>(std::count(buffer, buffer + n, '\n'));
        position += n;
        return n;
      },
      out, err, false, 1};
  call_options defaults;
  defaults.output = output_format::body;
  // Called directly rather than through run_cli, so that the test can choose the number of
  // threads.
  const int status = run_batch(io, defaults, threads);
  EXPECT_EQ(unanswered_reads, 0u) << "reads before the lines read so far were answered";
  return {status, out.str(), err.str()};
}

// Where `got` first differs from the records, or "" when it is their concatenation.
std::string difference(const std::string& got, const std::vector<std::string>& records) {
  std::size_t at = 0;
  for (std::size_t line = 0; line < records.size(); ++line) {
    const std::string& record = records[line];
    // at only moves past text that matched, so it never exceeds got.size(), beyond which compare
    // would throw. Output that ends early compares as shorter and is reported here.
    if (got.compare(at, record.size(), record) != 0) {
      // Both excerpts are cut at 200 bytes to keep the message readable when the output is very
      // large.
      return "line " + std::to_string(line + 1) + " gave \"" + got.substr(at, 200) +
             "\" instead of \"" + record.substr(0, 200) + "\"";
    }
    at += record.size();
  }
  return at == got.size() ? "" : "more output after the last line: " + got.substr(at, 200);
}

TEST(RunBatch, ManyChunksGiveEachLinesOwnCallInOrder) {
  expected_batch mixed;
  add_lines(mixed, 2000, true);
  // The longest line allowed (one cell far too long) and one byte more, between the others.
  const std::string longest(max_batch_line_bytes, '1');
  add_line(mixed, longest, run_one_call(longest));
  mixed.input += std::string(max_batch_line_bytes + 1, '1') + '\n';
  mixed.records.push_back("error: line " + std::to_string(mixed.records.size() + 1) +
                          ": the line holds more than 1048576 bytes of arguments\n");
  add_lines(mixed, 1000, true);
  expected_batch good;
  add_lines(good, 1500, false);
  // The only usage error in the last line: it is solved by the last thread.
  expected_batch error_last = good;
  add_line(error_last, "--frob", run_one_call("--frob"));

  struct row {
    const char* name;
    // A reference, to avoid copying inputs of megabytes; the batches are locals that outlive the
    // rows.
    const expected_batch& batch;
    int status;
  };
  for (const row& r : {row{"mixed", mixed, exit_usage}, row{"good lines", good, exit_solved},
                       row{"an error last", error_last, exit_usage}}) {
    // Checks the setup itself: the picked lines must really contain a usage error in the first
    // batch and none in the second.
    ASSERT_EQ(r.batch.status, r.status) << r.name;
    for (const unsigned threads : {0u, 1u, 3u}) {
      SCOPED_TRACE(std::string(r.name) + ", threads " + std::to_string(threads));
      // Reads of at most 16384 bytes, so each of the two huge lines needs at least 64 of them and
      // has to be put together across reads.
      const result got = run_batch_checked(r.batch, threads, 1 << 14);
      EXPECT_EQ(got.status, r.status);
      EXPECT_EQ(got.err, "");
      EXPECT_EQ(difference(got.out, r.batch.records), "");
    }
  }
}

TEST(RunBatch, SmallReadsGiveTheSameOutputAnsweredAtEachRead) {
  expected_batch batch;
  add_lines(batch, 300, true);
  for (const unsigned threads : {0u, 1u}) {
    // One byte at a time, 7 bytes so that reads end at shifting places within lines, and a limit
    // larger than all 300 lines together.
    for (const std::size_t read_size : {std::size_t{1}, std::size_t{7}, std::size_t{1} << 16}) {
      SCOPED_TRACE("threads " + std::to_string(threads) + ", reads of " +
                   std::to_string(read_size) + " bytes");
      const result got = run_batch_checked(batch, threads, read_size);
      EXPECT_EQ(got.status, exit_usage);
      EXPECT_EQ(difference(got.out, batch.records), "");
    }
  }
}

// Takes `room` bytes, then fails every write, as a full disk or a closed pipe does.
class failing_buffer : public std::streambuf {
 public:
  explicit failing_buffer(std::size_t room) : room_(room) {}

 protected:
  // No put area is ever set, so every character written arrives here, one call each, and room_
  // counts them exactly. Returning eof reports the failure to the stream.
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof()) || room_ == 0) return traits_type::eof();
    --room_;
    return c;
  }

 private:
  std::size_t room_;
};

TEST(RunBatch, AFailedOutputStopsTheReading) {
  for (const std::string_view jobs : {"1", "8"}) {
    // Fails at the first byte, early in the output, and after 1048576 bytes. The last case needs
    // more than 16 bytes of output per line to fail within 65536 reads, as each read gives at most
    // one line.
    for (const std::size_t room : {std::size_t{0}, std::size_t{100}, std::size_t{1} << 20}) {
      SCOPED_TRACE("--jobs " + std::string(jobs) + ", output room " + std::to_string(room));
      failing_buffer buffer(room);
      std::ostream out(&buffer);
      std::ostringstream err;
      // Endless input, cut off at a bound so that a reader that does not stop ends the test.
      const std::string line = "1 2 3\n";
      constexpr std::size_t read_bound = 1 << 16;
      std::size_t reads = 0;
      const cli_io io{[&](char* text, std::size_t size) -> std::size_t {
                        if (++reads > read_bound) return 0;
                        const std::size_t n = std::min(size, line.size());
                        std::copy_n(line.data(), n, text);
                        return n;
                      },
                      out, err, false, 1};
      const std::vector<std::string_view> args = {"--batch", "--jobs", jobs, "--output", "text"};
      EXPECT_EQ(run_cli(args, io), exit_io);
      // Needed beside the status, since a batch that read to the cut-off and only then noticed the
      // failed stream could return exit_io as well.
      EXPECT_LT(reads, read_bound) << "the batch read on after its output had failed";
    }
  }
}

}  // namespace
}  // namespace zetra
