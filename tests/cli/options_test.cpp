/*
 * Checks the path from argument words to a solve call. parse_arguments sorts the words into
 * options and cells and reports errors about options; make_solve_call then checks the cells
 * against form and mode and fills the entry. Tables of rows drive both steps, and the last tests
 * compare the values a call carries with its cells and fill the same storage twice. Command line
 * and batch line share the parser and differ in the options they allow.
 */
#include "cli/options.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "../solver/texts_of.hpp"

namespace zetra {
namespace {

// Starts from default options, so that what a test expects beyond its own arguments is the
// built-in default.
parsed_arguments parse(const std::vector<std::string_view>& args,
                       argument_source source = argument_source::command_line) {
  return parse_arguments(args, call_options{}, source);
}

struct parse_row {
  const char* name;
  std::vector<std::string_view> args;
  int form;
  int mode;
  std::string signs;  // effective
  int language;
  output_format output;
  std::vector<std::string> cells;
  bool help;
  bool batch;
};

TEST(ParseArguments, SortsOptionsAndCells) {
  // Form 1 takes two signs, forms 2 and 3 take one. The parser does not check that number:
  // "--signs -" passes here in form 1, since a later --form may still change the form, and
  // make_solve_call rejects it. --help ends the parse, so neither the unknown option nor the cells
  // after it show up.
  const std::vector<parse_row> rows = {
      {"nothing", {}, 1, mode_decimals, "-+", 1, output_format::text, {}, false, false},
      {"negative cells need no quoting",
       {"-2.5", "10", "-5.2"},
       1,
       mode_decimals,
       "++",  // not "-+": the cells carry their signs
       1,
       output_format::text,
       {"-2.5", "10", "-5.2"},
       false,
       false},
      {"options between cells",
       {"1", "--form", "2", "3", "--fractions"},
       2,
       mode_fractions,
       "+",
       1,
       output_format::text,
       {"1", "3"},
       false,
       false},
      {"form with leading zeros and plus",
       {"--form", "+0002"},
       2,
       mode_decimals,
       "-",
       1,
       output_format::text,
       {},
       false,
       false},
      {"the last option counts",
       {"--form", "3", "--form", "1", "--fractions", "--decimals", "--output", "page", "--output",
        "solution", "--language", "de", "--language", "2"},
       1,
       mode_decimals,
       "-+",
       2,
       output_format::solution,
       {},
       false,
       false},
      {"values after \"=\"",
       {"--form=2", "--signs=+", "--output=body", "--language=de", "--form=3"},
       3,
       mode_decimals,
       "+",
       3,
       output_format::body,
       {},
       false,
       false},
      {"an equation is no option",
       {"-x^2+4", "--signs", "-"},
       1,
       mode_decimals,
       "-",
       1,
       output_format::text,
       {"-x^2+4"},
       false,
       false},
      {"-h is help", {"-h", "5"}, 1, mode_decimals, "-+", 1, output_format::text, {}, true, false},
      {"signs as given",
       {"--signs", "++"},
       1,
       mode_decimals,
       "++",
       1,
       output_format::text,
       {},
       false,
       false},
      {"language index with zeros",
       {"--language", "007"},
       1,
       mode_decimals,
       "-+",
       7,
       output_format::text,
       {},
       false,
       false},
      {"empty cell", {""}, 1, mode_decimals, "++", 1, output_format::text, {""}, false, false},
      {"double dash ends the options",
       {"--", "--form", "-x", "--"},
       1,
       mode_decimals,
       "++",
       1,
       output_format::text,
       {"--form", "-x", "--"},
       false,
       false},
      {"a cell of dashes and digits is no option",
       {"--5", "---"},
       1,
       mode_decimals,
       "++",
       1,
       output_format::text,
       {"--5", "---"},
       false,
       false},
      {"a minus alone or before a digit, point, colon or \"=\" is a cell",
       {"-", "-7", "-.5", "-:3:4", "-=1"},
       1,
       mode_decimals,
       "++",
       1,
       output_format::text,
       {"-", "-7", "-.5", "-:3:4", "-=1"},
       false,
       false},
      {"help wins over what follows",
       {"--help", "--bogus", "1234567890"},
       1,
       mode_decimals,
       "-+",
       1,
       output_format::text,
       {},
       true,
       false},
      {"batch with defaults",
       {"--output", "body", "--batch", "--form", "2"},
       2,
       mode_decimals,
       "-",
       1,
       output_format::body,
       {},
       false,
       true},
  };
  for (const parse_row& row : rows) {
    SCOPED_TRACE(row.name);
    const parsed_arguments parsed = parse(row.args);
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.form, row.form);
    EXPECT_EQ(parsed.options.mode, row.mode);
    // The signs in force depend on whether cells were given: without --signs the stored entry's
    // signs apply to its own cells, such as "-+" in form 1, but given cells carry their signs and
    // get plus.
    EXPECT_EQ(effective_signs(parsed.options, !parsed.cells.empty()), row.signs);
    EXPECT_EQ(parsed.options.language, row.language);
    EXPECT_EQ(parsed.options.output, row.output);
    EXPECT_EQ(parsed.cells, row.cells);
    EXPECT_EQ(parsed.help, row.help);
    EXPECT_EQ(parsed.batch, row.batch);
  }
}

TEST(ParseArguments, JobsCountsTheBatchThreads) {
  // 0 stands for no --jobs given; as a value, 0 is refused.
  EXPECT_EQ(parse({"--batch"}).jobs, 0u);
  EXPECT_EQ(parse({"--batch", "--jobs", "1"}).jobs, 1u);
  // 256 is the highest value allowed, a plus sign is accepted, the last --jobs counts, and --jobs
  // may come before --batch or after it.
  EXPECT_EQ(parse({"--jobs", "256", "--batch", "--jobs", "+8"}).jobs, 8u);
}

TEST(ParseArguments, StartsFromTheDefaults) {
  call_options defaults;
  defaults.form = 3;
  defaults.mode = mode_fractions;
  defaults.signs = "+";
  defaults.language = 13;
  defaults.output = output_format::body;
  // Only --output is given, so the other four options must come through from the defaults. "1::"
  // is a cell and changes none of them.
  const std::vector<std::string_view> args = {"--output", "solution", "1::"};
  const parsed_arguments parsed = parse_arguments(args, defaults, argument_source::batch_line);
  EXPECT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.form, 3);
  EXPECT_EQ(parsed.options.mode, mode_fractions);
  EXPECT_EQ(parsed.options.signs, "+");
  EXPECT_EQ(parsed.options.language, 13);
  EXPECT_EQ(parsed.options.output, output_format::solution);
}

struct error_row {
  const char* name;
  std::vector<std::string_view> args;
  argument_source source;
  std::string error;
};

TEST(ParseArguments, UsageErrorsNameTheArgument) {
  constexpr auto cl = argument_source::command_line;
  constexpr auto bl = argument_source::batch_line;
  // 4294967298 is 2^32 + 2, so cut to 32 bits it would pass as form 2. Quoted arguments are cut
  // after 40 bytes with "..." added, and control bytes, bytes such as 0xff, quotes and backslashes
  // are escaped, so a line feed in an argument cannot break the message. In a batch line the
  // options that concern the whole run, such as --jobs and --batch, are refused.
  const std::vector<error_row> rows = {
      {"unknown long option", {"1", "--verbose"}, cl, "unknown option \"--verbose\""},
      {"unknown short option", {"-v"}, cl, "unknown option \"-v\""},
      {"value after an option that takes none",
       {"--fractions=1"},
       cl,
       "unknown option \"--fractions=1\""},
      {"missing form value", {"--form"}, cl, "option --form needs a value"},
      {"missing signs value", {"1", "--signs"}, cl, "option --signs needs a value"},
      {"missing language value", {"--language"}, bl, "option --language needs a value"},
      {"missing output value", {"--output"}, cl, "option --output needs a value"},
      {"fractional form", {"--form", "2.5"}, cl, "--form value \"2.5\" is not 1, 2 or 3"},
      // not form 3: the screens' rule for a stray form is for the settings file only
      {"form 99", {"--form", "99"}, cl, "--form value \"99\" is not 1, 2 or 3"},
      {"form 0", {"--form=0"}, cl, "--form value \"0\" is not 1, 2 or 3"},
      {"negative form", {"--form", "-1"}, cl, "--form value \"-1\" is not 1, 2 or 3"},
      {"form past 32 bits",
       {"--form", "4294967298"},
       cl,
       "--form value \"4294967298\" is not 1, 2 or 3"},
      {"empty form", {"--form="}, cl, "--form value \"\" is not 1, 2 or 3"},
      {"bare sign as form", {"--form", "-"}, cl, "--form value \"-\" is not 1, 2 or 3"},
      {"form with blank", {"--form", " 2"}, cl, "--form value \" 2\" is not 1, 2 or 3"},
      {"sign character",
       {"--signs", "+*"},
       cl,
       "--signs value \"+*\" may hold only \"+\" and \"-\""},
      {"output name",
       {"--output", "html"},
       cl,
       "--output value \"html\" is not text, body, page, solution, latex or json"},
      {"cells with batch",
       {"--batch", "5"},
       cl,
       "cell \"5\" cannot go with --batch: the cells come from the lines of standard input"},
      {"batch in a batch line", {"1", "--batch"}, bl, "--batch is not allowed in a batch line"},
      {"help in a batch line", {"--help"}, bl, "--help is not allowed in a batch line"},
      {"missing jobs value", {"--batch", "--jobs"}, cl, "option --jobs needs a value"},
      {"no threads",
       {"--jobs", "0"},
       cl,
       "--jobs value \"0\" is not a number of threads from 1 to 256"},
      {"too many threads",
       {"--jobs", "257"},
       cl,
       "--jobs value \"257\" is not a number of threads from 1 to 256"},
      {"jobs in a batch line", {"--jobs", "2"}, bl, "--jobs is not allowed in a batch line"},
      {"-h in a batch line", {"-h"}, bl, "-h is not allowed in a batch line"},
      {"version in a batch line", {"--version"}, bl, "--version is not allowed in a batch line"},
      {"control bytes are escaped",
       {"--output", "a\nb\x01\xff"},
       cl,
       "--output value \"a\\x0ab\\x01\\xff\" is not text, body, page, solution, latex or json"},
      {"long arguments are cut",
       {"--form", "12345678901234567890123456789012345678901234567890"},
       cl,
       "--form value \"1234567890123456789012345678901234567890...\" is not 1, 2 or 3"},
      {"quotes and backslashes are escaped",
       {"--form", "a\"b\\c"},
       cl,
       "--form value \"a\\\"b\\\\c\" is not 1, 2 or 3"},
      {"40 bytes are not cut",  // the bound itself
       {"--form", "1234567890123456789012345678901234567890"},
       cl,
       "--form value \"1234567890123456789012345678901234567890\" is not 1, 2 or 3"},
      {"41 bytes are cut at 40",
       {"--form", "12345678901234567890123456789012345678901"},
       cl,
       "--form value \"1234567890123456789012345678901234567890...\" is not 1, 2 or 3"},
  };
  for (const error_row& row : rows) {
    SCOPED_TRACE(row.name);
    // Only the message counts after an error; the other fields are not looked at.
    EXPECT_EQ(parse(row.args, row.source).error, row.error);
  }
}

struct call_error_row {
  const char* name;
  std::vector<std::string_view> args;
  std::string error;
};

TEST(MakeSolveCall, UsageErrorsNameTheCell) {
  // Each of these passes the parser and fails on the cells or on the number of signs, which needs
  // the final form. The 7 characters are counted on the text as typed: "1,,,,,,5" has 8, though
  // normalising would shorten it. In fraction mode each part has its own limit, and the minus of
  // "-1234567" counts. The NUL row gives its length, as the text would otherwise end at the NUL.
  const std::vector<call_error_row> rows = {
      {"four cells in form 1", {"1", "2", "3", "4"}, "too many cells at \"4\": form 1 takes 3"},
      {"three cells in form 2",
       {"--form", "2", "1", "2", "3"},
       "too many cells at \"3\": form 2 takes 2"},
      {"one sign in form 1", {"--signs", "+"}, "--signs value \"+\" needs 2 signs in form 1"},
      {"two signs in form 3",
       {"--form", "3", "--signs", "++"},
       "--signs value \"++\" needs 1 sign in form 3"},
      {"empty signs", {"--signs", ""}, "--signs value \"\" needs 2 signs in form 1"},
      {"other character in a decimal cell",
       {"1", "2#5"},
       "cell \"2#5\" may hold only digits, \".\", \",\" and \"-\""},
      {"colon in a decimal cell",
       {"1:2:3"},
       "cell \"1:2:3\" may hold only digits, \".\", \",\" and \"-\""},
      {"decimal cell over 7 characters",
       {"12345678"},
       "cell \"12345678\" is longer than 7 characters"},
      {"limit counts before the normalisation",
       {"1,,,,,,5"},
       "cell \"1,,,,,,5\" is longer than 7 characters"},
      {"fraction cell with one colon",
       {"--fractions", "1:2"},
       "cell \"1:2\" needs the form WHOLE:NUMERATOR:DENOMINATOR with exactly two \":\""},
      {"fraction cell with three colons",
       {"--fractions", "1:2:3:"},
       "cell \"1:2:3:\" needs the form WHOLE:NUMERATOR:DENOMINATOR with exactly two \":\""},
      {"fraction cell without colon",
       {"--fractions", "5"},
       "cell \"5\" needs the form WHOLE:NUMERATOR:DENOMINATOR with exactly two \":\""},
      {"point in a whole part",
       {"--fractions", "1.5::"},
       "cell \"1.5::\": the whole part may hold only digits and \"-\""},
      {"minus in a numerator",
       {"--fractions", "::", "1:-2:3"},
       "cell \"1:-2:3\": the numerator may hold only digits"},
      {"minus in a denominator",
       {"--fractions", "::-"},
       "cell \"::-\": the denominator may hold only digits"},
      {"long whole part",
       {"--fractions", "-1234567::"},
       "cell \"-1234567::\": the whole part is longer than 7 characters"},
      {"long denominator",
       {"--fractions", "1:1:12345678"},
       "cell \"1:1:12345678\": the denominator is longer than 7 characters"},
      {"NUL byte",
       {std::string_view("1\0", 2)},
       "cell \"1\\x00\" may hold only digits, \".\", \",\" and \"-\""},
  };
  for (const call_error_row& row : rows) {
    SCOPED_TRACE(row.name);
    const parsed_arguments parsed = parse(row.args);
    // The error has to come from make_solve_call, so a row the parser rejects ends the test here.
    ASSERT_EQ(parsed.error, "");
    solve_call call;
    EXPECT_EQ(make_solve_call(parsed.options, parsed.cells, call), row.error);
  }
}

// Uses EXPECT because GoogleTest's ASSERT macros return without a value and so cannot stand in a
// function that returns one; a failed step is reported and the call is still returned.
solve_call make_call(const std::vector<std::string_view>& args) {
  const parsed_arguments parsed = parse(args);
  EXPECT_EQ(parsed.error, "");
  solve_call call;
  EXPECT_EQ(make_solve_call(parsed.options, parsed.cells, call), "");
  return call;
}

TEST(MakeSolveCall, DecimalCellsFillRowsInOrderAndAreNormalised) {
  // Doubled separators and signs collapse: "1,,5" becomes "1.5" and "--5" becomes "-5". Two cells
  // are given for three rows, so row 2 keeps its default.
  const solve_call call = make_call({"1,,5", "--5", "--language", "4", "--output", "body"});
  EXPECT_EQ(call.entry.form, 1);
  EXPECT_EQ(call.entry.mode, mode_decimals);
  EXPECT_EQ(call.entry.cells[0][0], "1.5");
  EXPECT_EQ(call.entry.cells[1][0], "-5");
  EXPECT_EQ(call.entry.cells[2][0], "5.2");  // the stored default of row 2
  EXPECT_EQ(call.entry.operators[0], "+");   // not the default entry's "-": cells were given
  EXPECT_EQ(call.entry.operators[1], "+");
  EXPECT_EQ(call.language, 4);
  EXPECT_EQ(call.output, output_format::body);
}

TEST(MakeSolveCall, SevenCharactersAndEmptyCellsAreAccepted) {
  // An empty cell that is given stays empty, unlike a missing one, which takes the stored default.
  // Seven minus signs pass the limit and then normalise to one.
  const solve_call call = make_call({"-123456", "", "-------"});
  EXPECT_EQ(call.entry.cells[0][0], "-123456");
  EXPECT_EQ(call.entry.cells[1][0], "");
  EXPECT_EQ(call.entry.cells[2][0], "-");
}

TEST(MakeSolveCall, NoCellsGiveTheStoredDefaults) {
  const solve_call decimals = make_call({});
  EXPECT_EQ(decimals.entry.cells[0][0], "-2.5");
  EXPECT_EQ(decimals.entry.cells[1][0], "10");
  EXPECT_EQ(decimals.entry.cells[2][0], "5.2");

  // The stored defaults depend on the mode: here the first row is the fraction -1/2, held as a
  // bare minus, 1 and 2.
  const solve_call fractions = make_call({"--fractions", "--form", "3"});
  EXPECT_EQ(fractions.entry.form, 3);
  EXPECT_EQ(fractions.entry.mode, mode_fractions);
  EXPECT_EQ(fractions.entry.cells[0], (std::array<std::string, 3>{"-", "1", "2"}));
  EXPECT_EQ(fractions.entry.cells[1], (std::array<std::string, 3>{"1", "1", "3"}));
  EXPECT_EQ(fractions.entry.operators[0], "-");
}

TEST(MakeSolveCall, FractionCellsSplitIntoTheirThreeParts) {
  // "::" is a given cell with three empty parts, so it does not fall back to a default; row 2,
  // which gets no cell, does. The characters of --signs go to the operators in order.
  const solve_call call = make_call({"--fractions", "--signs", "+-", "5::", "::"});
  EXPECT_EQ(call.entry.cells[0], (std::array<std::string, 3>{"5", "", ""}));
  EXPECT_EQ(call.entry.cells[1], (std::array<std::string, 3>{"", "", ""}));
  EXPECT_EQ(call.entry.cells[2], (std::array<std::string, 3>{"-", "1", "4"}));
  EXPECT_EQ(call.entry.operators[0], "+");
  EXPECT_EQ(call.entry.operators[1], "-");

  // Fraction parts are kept as typed, leading zeros included, and each may have 7 characters, so
  // the cell as a whole may be longer.
  const solve_call mixed = make_call({"--fractions", "--form", "2", "-12:1234567:0000007"});
  EXPECT_EQ(mixed.entry.cells[0], (std::array<std::string, 3>{"-12", "1234567", "0000007"}));
}

// The carried values bit for bit (a negative zero, a NaN), all zero bits when none are carried.
std::array<std::uint64_t, 9> values_bits(const std::optional<fraction_cell_values>& values) {
  std::array<std::uint64_t, 9> bits{};
  // No values and nine positive zeros give the same bits, so a test that must tell them apart
  // checks has_value as well.
  if (!values) return bits;
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t cell = 0; cell < 3; ++cell) {
      // Compared as doubles, -0.0 would equal 0.0 and a NaN would differ from itself; the bits
      // avoid both. The index runs row by row, so row 1, cell 2 lands at 5.
      bits[row * 3 + cell] = std::bit_cast<std::uint64_t>((*values)[row][cell]);
    }
  }
  return bits;
}

// The solve takes the values a call carries for the ones it would read from the call's cells:
// they must be those, bit for bit, and a call whose cells need no normalisation carries them.
TEST(MakeSolveCall, CarriedValuesAreTheTextValuesOfTheCells) {
  std::vector<std::string> decimals = texts_of("05.,-#", 5);
  // These go up to the limit and past it: "-123456" has 7 characters, "-1234567" has 8 and must be
  // refused.
  for (const char* longer : {"1234567", "-123456", "-.00009", "9999.99", "0000000", "12345678",
                             "-1234567", "1.2.3.4", "7-7-7-7", "5......"}) {
    decimals.emplace_back(longer);
  }
  for (const std::string& cell : decimals) {
    SCOPED_TRACE("decimal cell \"" + cell + "\"");
    solve_call call;
    const std::string error = make_solve_call(call_options{}, std::vector<std::string>{cell}, call);
    // The expected result is worked out apart from the tested code: "#" is the one character in
    // these texts that a decimal cell may not hold.
    const bool fit = cell.size() <= 7 && cell.find('#') == std::string::npos;
    ASSERT_EQ(error.empty(), fit) << error;
    if (!fit) continue;
    EXPECT_EQ(call.entry.cells[0][0], normalise_decimal_text(cell));
    // A cell changed by normalising, such as "--5", leaves the call without values, so they have
    // to be read from the cells.
    EXPECT_EQ(call.values.has_value(), cell == normalise_decimal_text(cell));
    if (call.values) {
      // Covers all three rows, so the values of the default cells in rows 1 and 2 are checked too.
      EXPECT_EQ(values_bits(call.values), values_bits(read_fraction_cells(call.entry.cells)));
    }
  }

  call_options fractions;
  fractions.mode = mode_fractions;
  for (const std::string& whole : texts_of("07-", 3)) {
    // Each list mixes parts that fit, empty or up to 7 digits, with parts that are too long or
    // hold a character that is not allowed.
    for (const char* numerator : {"", "0", "3", "0012", "1234567", "12345678", "-1", "1.5"}) {
      // "9:" puts a third colon into the cell, which must be refused as well.
      for (const char* denominator : {"", "0", "9", "1234567", "12345678", "9:"}) {
        const std::string cell = whole + ':' + numerator + ':' + denominator;
        SCOPED_TRACE("fraction cell \"" + cell + "\"");
        solve_call call;
        // The cell in row 1, the default cells around it.
        const std::string error =
            make_solve_call(fractions, std::vector<std::string>{"1::", cell}, call);
        // An empty part fits: find_first_not_of returns npos on it.
        const auto fits = [](std::string_view part, std::string_view alphabet) {
          return part.size() <= 7 && part.find_first_not_of(alphabet) == std::string_view::npos;
        };
        // The whole part is not tested, as digits and "-" are allowed there in any order.
        const bool fit = fits(numerator, "0123456789") && fits(denominator, "0123456789");
        ASSERT_EQ(error.empty(), fit) << error;
        if (!fit) continue;
        EXPECT_EQ(call.entry.cells[1], (std::array<std::string, 3>{whole, numerator, denominator}));
        // Fraction cells are stored as typed, so every accepted call carries values, unlike in
        // decimal mode.
        ASSERT_TRUE(call.values.has_value());
        EXPECT_EQ(values_bits(call.values), values_bits(read_fraction_cells(call.entry.cells)));
      }
    }
  }
}

// A batch sorts every line into the same parsed arguments and call: nothing of the line before
// may show in the next one.
TEST(MakeSolveCall, ACallFilledAgainKeepsNothingOfTheOneBefore) {
  struct row {
    const char* name;
    std::vector<std::string_view> before;
    std::vector<std::string_view> after;
  };
  // The first line of a pair leaves something the second does not set, such as a mode, a third
  // cell, signs or an error text. --help is refused in a batch line, so its row counts among the
  // errors.
  const std::vector<row> rows = {
      {"fractions, then decimals", {"--fractions", "1:2:3", "4:5:6", "7:8:9"}, {"1", "2"}},
      {"decimals, then fractions", {"1", "2", "3"}, {"--fractions", "--form", "3", "::"}},
      {"an equation, then the defaults", {"x^2", "-", "4", "=", "0"}, {}},
      {"cells, then no cells", {"--form", "2", "7", "8"}, {"--form", "2"}},
      {"signs and extras, then neither", {"--signs", "--", "--extras", "1", "2", "3"}, {"4"}},
      {"help, then a call", {"--help"}, {"--output", "json", "5"}},
      {"a usage error, then a call", {"--form", "9"}, {"--language", "3", "1"}},
      {"a rejected cell, then a call", {"1", "2#"}, {"--fractions", "5::"}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    parsed_arguments reused;
    solve_call call;
    parse_arguments(r.before, call_options{}, argument_source::batch_line, reused);
    // The result is not looked at: for "2#" the call is rejected, and whatever that left in it
    // must not reach the next one.
    if (reused.error.empty()) make_solve_call(reused.options, reused.cells, call);
    // The test does not clear reused in between, so the parser itself has to reset its fields.
    parse_arguments(r.after, call_options{}, argument_source::batch_line, reused);

    // The yardstick is the same line parsed into new storage.
    const parsed_arguments fresh = parse(r.after, argument_source::batch_line);
    EXPECT_EQ(reused.error, fresh.error);
    EXPECT_EQ(reused.cells, fresh.cells);
    EXPECT_EQ(reused.help, fresh.help);
    EXPECT_EQ(reused.options.signs, fresh.options.signs);
    EXPECT_EQ(reused.options.extras, fresh.options.extras);
    solve_call expected;
    const std::string expected_error = make_solve_call(fresh.options, fresh.cells, expected);
    // Fatal on a mismatch, because the call's fields are worth comparing only when both results
    // agree.
    ASSERT_EQ(make_solve_call(reused.options, reused.cells, call), expected_error);
    const auto expect_same_call = [&expected](const solve_call& got) {
      EXPECT_EQ(got.entry.form, expected.entry.form);
      EXPECT_EQ(got.entry.mode, expected.entry.mode);
      EXPECT_EQ(got.entry.cells, expected.entry.cells);
      EXPECT_EQ(got.entry.operators, expected.entry.operators);
      EXPECT_EQ(values_bits(got.values), values_bits(expected.values));
      EXPECT_EQ(got.language, expected.language);
      EXPECT_EQ(got.output, expected.output);
      EXPECT_EQ(got.extras, expected.extras);
    };
    expect_same_call(call);

    // The batch's own way, straight from the line into the call, in the same storage too.
    batch_line_scratch scratch;
    // scratch and line_call serve both lines, so the second call has to overwrite what the first
    // one left, whose result is again ignored.
    solve_call line_call;
    make_batch_line_call(r.before, call_options{}, scratch, line_call);
    const std::string line_error =
        make_batch_line_call(r.after, call_options{}, scratch, line_call);
    // This way has one error for both steps, so a parse error comes first and hides any error
    // about cells.
    EXPECT_EQ(line_error, fresh.error.empty() ? expected_error : fresh.error);
    // After an error the contents of the call are not compared.
    if (line_error.empty()) expect_same_call(line_call);
  }
}

}  // namespace
}  // namespace zetra
