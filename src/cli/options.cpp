#include "cli/options.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "cli/equation_text.hpp"
#include "cli/language_choice.hpp"
#include "cli/output_formats.hpp"
#include "cli/quote.hpp"
#include "present/characters.hpp"

namespace zetra {

namespace {

bool takes_value(std::string_view name) {
  return name == "--form" || name == "--signs" || name == "--language" || name == "--output" ||
         name == "--jobs";
}

// "-x" or "--xyz", letters and "-" only after the first "-" (with "=..." after them): an
// equation such as "-x^2+4" holds more, so this can only be a mistyped option.
bool looks_like_option(std::string_view arg) {
  if (arg.starts_with("--")) {
    arg.remove_prefix(2);
  } else if (arg.starts_with("-")) {
    arg.remove_prefix(1);
  } else {
    return false;
  }
  arg = arg.substr(0, arg.find('='));
  if (arg.empty() || !is_ascii_letter(arg[0])) return false;
  for (const char c : arg) {
    if (!is_ascii_letter(c) && c != '-') return false;
  }
  return true;
}

// An optional "+" or "-", then one or more digits, with a value that fits in 32 bits.
std::optional<int> parse_int32(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  std::int64_t magnitude = 0;
  const std::int64_t limit = negative ? -static_cast<std::int64_t>(std::numeric_limits<int>::min())
                                      : std::numeric_limits<int>::max();
  for (const char c : text) {
    if (!is_digit(c)) return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > limit) return std::nullopt;
  }
  return static_cast<int>(negative ? -magnitude : magnitude);
}

bool only_signs(std::string_view text) {
  for (const char c : text) {
    if (c != '+' && c != '-') return false;
  }
  return true;
}

constexpr byte_set whole_part_set(whole_part_characters);
constexpr byte_set fraction_part_set(fraction_part_characters);
constexpr byte_set decimal_set(decimal_characters);

bool too_long(std::string_view text) {
  return text.size() > static_cast<std::size_t>(cell_max_length);
}

// The error for one part of a fraction cell, or an empty text.
std::string check_fraction_part(std::string_view cell, std::string_view part,
                                std::string_view part_name, const byte_set& allowed,
                                std::string_view alphabet_name) {
  if (!allowed.holds_only(part)) {
    return "cell " + quoted(cell) + ": the " + std::string(part_name) + " may hold only " +
           std::string(alphabet_name);
  }
  if (too_long(part)) {
    return "cell " + quoted(cell) + ": the " + std::string(part_name) +
           " is longer than 7 characters";
  }
  return {};
}

// Splits WHOLE:NUMERATOR:DENOMINATOR into `row`, or returns the error.
std::string read_fraction_cell(std::string_view cell, std::array<std::string, 3>& row) {
  // One look for both ":" of a cell this short.
  std::size_t colons[2] = {};
  std::size_t count = 0;
  for (std::size_t i = 0; i < cell.size(); ++i) {
    if (cell[i] != ':') continue;
    if (count < 2) colons[count] = i;
    ++count;
  }
  const std::size_t first = colons[0];
  const std::size_t second = colons[1];
  if (count != 2) {
    return "cell " + quoted(cell) +
           " needs the form WHOLE:NUMERATOR:DENOMINATOR with exactly two \":\"";
  }
  const std::string_view whole = cell.substr(0, first);
  const std::string_view numerator = cell.substr(first + 1, second - first - 1);
  const std::string_view denominator = cell.substr(second + 1);
  std::string error =
      check_fraction_part(cell, whole, "whole part", whole_part_set, "digits and \"-\"");
  if (error.empty())
    error = check_fraction_part(cell, numerator, "numerator", fraction_part_set, "digits");
  if (error.empty())
    error = check_fraction_part(cell, denominator, "denominator", fraction_part_set, "digits");
  if (!error.empty()) return error;
  row[0].assign(whole);
  row[1].assign(numerator);
  row[2].assign(denominator);
  return {};
}

// The sign operators of effective_signs, without a copy.
std::string_view effective_signs_view(const call_options& options, bool cells_given) {
  if (options.signs) return *options.signs;
  // Cells carry their own signs; the default entry has its own operators.
  if (cells_given) return options.form == 1 ? "++" : "+";
  return options.form == 1 ? "-+" : "-";
}

// No "," and no run of "." or of "-": the normalisation of most cells, which leaves them as
// they are, need not run.
bool already_normalised(std::string_view cell) {
  for (std::size_t i = 0; i < cell.size(); ++i) {
    const char c = cell[i];
    if (c == ',' || ((c == '.' || c == '-') && i > 0 && cell[i - 1] == c)) return false;
  }
  return true;
}

std::string read_decimal_cell_text(std::string_view cell, std::string& text) {
  if (!decimal_set.holds_only(cell)) {
    return "cell " + quoted(cell) + " may hold only digits, \".\", \",\" and \"-\"";
  }
  // The limit applies to the text as typed; the normalisation only ever shortens it.
  if (too_long(cell)) {
    return "cell " + quoted(cell) + " is longer than 7 characters";
  }
  if (already_normalised(cell)) {
    text.assign(cell);
  } else {
    text = normalise_decimal_text(cell);
  }
  return {};
}

}  // namespace

parsed_arguments parse_arguments(std::span<const std::string_view> args,
                                 const call_options& defaults, argument_source source) {
  parsed_arguments parsed;
  parse_arguments(args, defaults, source, parsed);
  return parsed;
}

void parse_arguments(std::span<const std::string_view> args, const call_options& defaults,
                     argument_source source, parsed_arguments& parsed) {
  // Everything back to its default, the cells' storage kept for the next line.
  std::vector<std::string> cells = std::move(parsed.cells);
  cells.clear();
  parsed = parsed_arguments{};
  parsed.options = defaults;
  parsed.cells = std::move(cells);
  call_options& options = parsed.options;
  bool options_ended = false;

  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    // Every option, and everything that looks like one, starts with "-": the rest are cells.
    if (options_ended || !arg.starts_with('-')) {
      parsed.cells.emplace_back(arg);
      continue;
    }
    // "--option=value" is "--option value".
    std::optional<std::string_view> attached;
    if (const std::size_t equals = arg.find('=');
        equals != std::string_view::npos && takes_value(arg.substr(0, equals))) {
      attached = arg.substr(equals + 1);
      arg = arg.substr(0, equals);
    }
    if (takes_value(arg) && !attached && i + 1 == args.size()) {
      parsed.error = "option " + std::string(arg) + " needs a value";
      return;
    }
    const auto value_of = [&] { return attached ? *attached : args[++i]; };
    if (arg == "--") {
      options_ended = true;
    } else if (arg == "--form") {
      const std::string_view value = value_of();
      const std::optional<int> form = parse_int32(value);
      if (!form || *form < 1 || *form > 3) {
        parsed.error = "--form value " + quoted(value) + " is not 1, 2 or 3";
        return;
      }
      options.form = *form;
    } else if (arg == "--fractions") {
      options.mode = mode_fractions;
    } else if (arg == "--decimals") {
      options.mode = mode_decimals;
    } else if (arg == "--extras") {
      options.extras = true;
    } else if (arg == "--signs") {
      const std::string_view value = value_of();
      if (!only_signs(value)) {
        parsed.error = "--signs value " + quoted(value) + " may hold only \"+\" and \"-\"";
        return;
      }
      options.signs = std::string(value);
    } else if (arg == "--language") {
      options.language = language_from_option(value_of());
    } else if (arg == "--output") {
      const std::string_view value = value_of();
      const output_row* output = output_row_named(value);
      if (output == nullptr) {
        parsed.error = "--output value " + quoted(value) + " is not " + output_names();
        return;
      }
      options.output = output->format;
    } else if (arg == "--jobs") {
      const std::string_view value = value_of();
      if (source == argument_source::batch_line) {
        parsed.error = "--jobs is not allowed in a batch line";
        return;
      }
      const std::optional<int> jobs = parse_int32(value);
      if (!jobs || *jobs < 1 || *jobs > max_jobs) {
        parsed.error = "--jobs value " + quoted(value) + " is not a number of threads from 1 to " +
                       std::to_string(max_jobs);
        return;
      }
      parsed.jobs = static_cast<unsigned>(*jobs);
    } else if (arg == "--batch" || arg == "--help" || arg == "-h" || arg == "--version") {
      if (source == argument_source::batch_line) {
        parsed.error = std::string(arg) + " is not allowed in a batch line";
        return;
      }
      // Help and the version are printed whatever follows them.
      if (arg == "--version") {
        parsed.version = true;
        return;
      }
      if (arg != "--batch") {
        parsed.help = true;
        return;
      }
      parsed.batch = true;
    } else if (looks_like_option(arg)) {
      parsed.error = "unknown option " + quoted(arg);
      return;
    } else {
      parsed.cells.emplace_back(arg);
    }
  }

  if (parsed.batch && !parsed.cells.empty()) {
    parsed.error = "cell " + quoted(parsed.cells.front()) +
                   " cannot go with --batch: the cells come from the lines of standard input";
  }
}

std::string effective_signs(const call_options& options, bool cells_given) {
  return std::string(effective_signs_view(options, cells_given));
}

std::string make_solve_call(const call_options& options, std::span<const std::string> cells,
                            solve_call& call) {
  call.language = options.language;
  call.output = options.output;
  call.extras = options.extras;
  if (std::any_of(cells.begin(), cells.end(), is_equation_argument)) {
    // In a batch line the blanks split the equation into several arguments.
    std::string text;
    for (const std::string& cell : cells) {
      if (!text.empty()) text += ' ';
      text += cell;
    }
    std::string error = read_equation(text, call.entry);
    return error.empty() ? error : "equation " + quoted(text) + ", " + error;
  }

  const int rows = rows_of_form(options.form);
  const int operators = operators_of_form(options.form);
  // Named only in the messages: a batch line that solves builds no text for it.
  const auto form_name = [&] { return "form " + std::to_string(options.form); };

  if (cells.size() > static_cast<std::size_t>(rows)) {
    return "too many cells at " + quoted(cells[static_cast<std::size_t>(rows)]) + ": " +
           form_name() + " takes " + std::to_string(rows);
  }
  const std::string_view signs = effective_signs_view(options, !cells.empty());
  if (signs.size() != static_cast<std::size_t>(operators)) {
    return "--signs value " + quoted(signs) + " needs " + std::to_string(operators) +
           (operators == 1 ? " sign in " : " signs in ") + form_name();
  }

  // The stored defaults never change: the entry of each mode is made once, and every call
  // (every batch line) starts from a copy of it in the storage of its own entry.
  static const std::array<entry_input, 2> defaults = [] {
    const stored_entry stored;
    return std::array<entry_input, 2>{stored.input(1, mode_fractions),
                                      stored.input(1, mode_decimals)};
  }();
  const bool fractions = options.mode == mode_fractions;
  const entry_input& stored = defaults[fractions ? 0 : 1];
  entry_input& entry = call.entry;
  entry.form = options.form;
  entry.mode = options.mode;
  for (std::size_t row = 0; row < entry.cells.size(); ++row) {
    std::array<std::string, 3>& texts = entry.cells[row];
    if (row >= cells.size()) {
      texts = stored.cells[row];
      continue;
    }
    std::string error = fractions ? read_fraction_cell(cells[row], texts)
                                  : read_decimal_cell_text(cells[row], texts[0]);
    if (!error.empty()) return error;
    if (!fractions) {
      texts[1].clear();
      texts[2].clear();
    }
  }
  entry.operators[0].assign(1, signs[0]);
  entry.operators[1].assign(1, operators > 1 ? signs[1] : '+');
  return {};
}

}  // namespace zetra
