#include "cli/runner.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch_split.hpp"

namespace zetra {
namespace {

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
  std::size_t position = 0;
  const cli_io io{[&](char* buffer, std::size_t size) {
                    const std::size_t n = std::min(size, input.size() - position);
                    std::copy_n(input.data() + position, n, buffer);
                    position += n;
                    return n;
                  },
                  out, err, false, default_language};
  const int status = run_cli(args, io);
  return {status, out.str(), err.str()};
}

TEST(RunCli, DefaultEntryPrintsTheWorkedSolution) {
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
  EXPECT_EQ(r.out.find_first_of("<&"), std::string::npos) << r.out;
}

TEST(RunCli, StatusFollowsTheOutcome) {
  struct row {
    const char* name;
    std::vector<std::string_view> args;
    int status;
    std::string out;
  };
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
      {"rejected text", {"--output", "text", "5-"}, exit_rejected, "Incorrect coefficients!\n"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    const result got = run(r.args);
    EXPECT_EQ(got.status, r.status);
    EXPECT_EQ(got.out, r.out);
    EXPECT_EQ(got.err, "");
  }
}

TEST(RunCli, LanguageDefaultsToTheEnvironmentsChoice) {
  EXPECT_EQ(run({"--output", "solution", "1", "0", "-7", "--signs", "++"}, "", 3).out,
            run({"--output", "solution", "1", "0", "-7", "--signs", "++", "--language", "3"}).out);
  EXPECT_EQ(
      run({"--output", "body", "0", "0", "5"}, "", 3).out.find("Die Lösung:") != std::string::npos,
      true);
  EXPECT_EQ(run({"--output", "solution", "0", "0", "5", "--language", "1"}, "", 3).out,
            "<font color='#E51B16'>No solutions!</font>\n");
}

TEST(RunCli, UsageErrorIsOneLineOnStandardErrorOnly) {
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
  EXPECT_NE(page.out.find(body.out.substr(0, body.out.size() - 1)), std::string::npos);
  EXPECT_EQ(std::count(page.out.begin(), page.out.end(), '\n'), 1);
  EXPECT_TRUE(body.out.starts_with("<div class=\"font2\">-2.5x&#178; &#8209; 10x + 5.2 = 0<br>"))
      << body.out;
}

TEST(RunBatch, OneOutputLinePerInputLine) {
  const std::string line1 = run({"--output", "body"}).out;
  const std::string rejected = message1 + "\n";
  const std::string input = std::string("\n1.2.3\r\n--form x\n  \t\r\n1 2 3 4\n--batch\na") + '\0' +
                            "b\n--output solution 0 0 0";
  const result batch = run({"--batch", "--output", "body"}, input);
  EXPECT_EQ(batch.status, exit_usage);
  EXPECT_EQ(batch.err, "");
  EXPECT_EQ(batch.out,
            line1 + rejected + "error: line 3: --form value \"x\" is not an integer of 32 bits\n" +
                line1 +
                "error: line 5: too many cells at \"4\": form 1 takes 3\n"
                "error: line 6: --batch is not allowed in a batch line\n"
                "error: line 7: cell \"a\\x00b\" may hold only digits, \".\", \",\" and \"-\"\n"
                "<font color='#00688B'>Infinite number of solutions</font>\n");
}

TEST(RunBatch, LinesAreIndependentSolves) {
  const std::string a = run({"--output", "body", "--fractions", "2:1:3", "::", "-::"}).out;
  const std::string b = run({"--output", "body", "--form", "3", "1", "4"}).out;
  const result batch = run({"--batch", "--output", "body"},
                           "--fractions 2:1:3 :: -::\n--form 3 1 4\n1.2.3\n--form 3 1 4\n"
                           "--fractions 2:1:3 :: -::\n");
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
  const result batch = run({"--batch", "--output", "body"}, "");
  EXPECT_EQ(batch.status, exit_solved);
  EXPECT_EQ(batch.out, "");
}

TEST(RunBatch, AnOverlongLineIsAnErrorAndTheBatchGoesOn) {
  const std::string input = "0 0 0\n" + std::string(max_batch_line_bytes + 1, '1') + "\n0 0 0";
  const result batch = run({"--batch", "--output", "solution"}, input);
  const std::string infinite = "<font color='#00688B'>Infinite number of solutions</font>\n";
  EXPECT_EQ(batch.status, exit_usage);
  EXPECT_EQ(batch.out, infinite + "error: line 2: the line holds more than 1048576 bytes of " +
                           "arguments\n" + infinite);
}

}  // namespace
}  // namespace zetra
