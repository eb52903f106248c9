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
#include "present/short_copy.hpp"

namespace zetra {

namespace {

enum class option_kind {
  end_of_options,  // "--": every argument after it is a cell
  form,
  fractions,
  decimals,
  extras,
  signs,
  language,
  output,
  jobs,
  batch,
  help,
  version,
};

struct option_name {
  std::string_view name;
  option_kind kind;
  bool takes_value;
};

constexpr std::array<option_name, 13> option_names = {{
    {"--", option_kind::end_of_options, false},
    {"--form", option_kind::form, true},
    {"--fractions", option_kind::fractions, false},
    {"--decimals", option_kind::decimals, false},
    {"--extras", option_kind::extras, false},
    {"--signs", option_kind::signs, true},
    {"--language", option_kind::language, true},
    {"--output", option_kind::output, true},
    {"--jobs", option_kind::jobs, true},
    {"--batch", option_kind::batch, false},
    {"--help", option_kind::help, false},
    {"-h", option_kind::help, false},
    {"--version", option_kind::version, false},
}};

const option_name* option_named(std::string_view arg) {
  for (const option_name& option : option_names) {
    if (option.name == arg) return &option;
  }
  return nullptr;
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

// Whether one part of a fraction cell is fit to be read; when it is not, the error is in `error`.
bool check_fraction_part(std::string_view cell, std::string_view part, std::string_view part_name,
                         const byte_set& allowed, std::string_view alphabet_name,
                         std::string& error) {
  if (!allowed.holds_only(part)) {
    error = "cell " + quoted(cell) + ": the " + std::string(part_name) + " may hold only " +
            std::string(alphabet_name);
    return false;
  }
  if (too_long(part)) {
    error =
        "cell " + quoted(cell) + ": the " + std::string(part_name) + " is longer than 7 characters";
    return false;
  }
  return true;
}

// A cell's texts are a few bytes each: copied into the storage they keep, without the general
// assignment's care for a text that overlaps its own. A batch fills the same call line after
// line, and a text often has the length of the one it replaces (a sign, a one-digit part, an
// empty whole part): that is copied over it in place, with no call into the string.
[[gnu::always_inline]] inline void set_text(std::string& text, std::string_view value) {
  if (text.size() == value.size()) {
    copy_short(text.data(), value.data(), value.size());
    return;
  }
  text.clear();
  text.append(value);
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
  std::string error;
  if (!check_fraction_part(cell, whole, "whole part", whole_part_set, "digits and \"-\"", error) ||
      !check_fraction_part(cell, numerator, "numerator", fraction_part_set, "digits", error) ||
      !check_fraction_part(cell, denominator, "denominator", fraction_part_set, "digits", error)) {
    return error;
  }
  set_text(row[0], whole);
  set_text(row[1], numerator);
  set_text(row[2], denominator);
  return error;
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
    set_text(text, cell);
  } else {
    text = normalise_decimal_text(cell);
  }
  return {};
}

// Reads a fraction cell that is fit as it is into `row` and its text_values into `values`:
// false, with nothing promised of either, when the cell is not fit (read_fraction_cell then
// says why).
bool read_fit_fraction_cell(std::string_view cell, std::array<std::string, 3>& row,
                            std::array<double, 3>& values) {
  // One look for both ":" of a cell this short.
  std::size_t colons[2] = {};
  std::size_t count = 0;
  for (std::size_t i = 0; i < cell.size() && count < 2; ++i) {
    if (cell[i] == ':') colons[count++] = i;
  }
  if (count != 2) return false;
  const std::size_t first = colons[0];
  const std::size_t second = colons[1];
  const std::array<std::string_view, 3> parts = {
      cell.substr(0, first), cell.substr(first + 1, second - first - 1), cell.substr(second + 1)};
  for (std::size_t part = 0; part < parts.size(); ++part) {
    // A third ":" is a character no part may hold.
    const std::optional<double> value =
        read_typed_cell(parts[part], part == 0 ? cell_kind::whole_part : cell_kind::fraction_part);
    if (!value) return false;
    values[part] = *value;
    set_text(row[part], parts[part]);
  }
  return true;
}

// Fills the rows of `entry` from cells that are each fit for the entry mode as they are, and
// `values` with their text_values, the rows after them with the stored defaults: false when a
// cell is not, and then nothing is promised of either. Such cells hold nothing that only an
// equation holds.
bool read_fit_cells(std::span<const std::string_view> cells, bool fractions,
                    const entry_input& stored, const fraction_cell_values& stored_values,
                    entry_input& entry, fraction_cell_values& values) {
  for (std::size_t row = 0; row < entry.cells.size(); ++row) {
    std::array<std::string, 3>& texts = entry.cells[row];
    if (row >= cells.size()) {
      for (std::size_t cell = 0; cell < texts.size(); ++cell)
        set_text(texts[cell], stored.cells[row][cell]);
      values[row] = stored_values[row];
      continue;
    }
    if (fractions) {
      if (!read_fit_fraction_cell(cells[row], texts, values[row])) return false;
      continue;
    }
    // A cell that needs its normalisation is read again by read_decimal_cell_text.
    const std::optional<double> value = read_typed_cell(cells[row], cell_kind::decimal);
    if (!value) return false;
    set_text(texts[0], cells[row]);
    texts[1].clear();
    texts[2].clear();
    values[row] = {*value, 0.0, 0.0};  // the text_value of the empty cells
  }
  return true;
}

}  // namespace

namespace {

// parse_arguments with the cells left where they are in `args`: in `cells`, not in
// parsed.cells, which is not touched.
void sort_arguments(std::span<const std::string_view> args, const call_options& defaults,
                    argument_source source, parsed_arguments& parsed,
                    std::vector<std::string_view>& cells) {
  // Everything back to its default, the storage kept for the next line.
  parsed.options = defaults;
  parsed.help = false;
  parsed.version = false;
  parsed.batch = false;
  parsed.jobs = 0;
  parsed.error.clear();
  cells.clear();
  call_options& options = parsed.options;
  bool options_ended = false;

  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    // Every option, and everything that looks like one, starts with "-" and then a "-" or a
    // letter: the rest are cells ("-", "-2.5", "-:3:4").
    if (options_ended || !arg.starts_with('-') || arg.size() == 1 ||
        (arg[1] != '-' && !is_ascii_letter(arg[1]))) {
      cells.push_back(arg);
      continue;
    }
    const option_name* option = option_named(arg);
    // "--option=value" is "--option value" (no option's name holds a "=").
    std::optional<std::string_view> attached;
    if (option == nullptr) {
      if (const std::size_t equals = arg.find('='); equals != std::string_view::npos) {
        const option_name* named = option_named(arg.substr(0, equals));
        if (named != nullptr && named->takes_value) {
          option = named;
          attached = arg.substr(equals + 1);
          arg = arg.substr(0, equals);
        }
      }
    }
    if (option == nullptr) {
      if (looks_like_option(arg)) {
        parsed.error = "unknown option " + quoted(arg);
        return;
      }
      cells.push_back(arg);
      continue;
    }
    if (option->takes_value && !attached && i + 1 == args.size()) {
      parsed.error = "option " + std::string(arg) + " needs a value";
      return;
    }
    const auto value_of = [&] { return attached ? *attached : args[++i]; };
    switch (option->kind) {
      case option_kind::end_of_options:
        options_ended = true;
        break;
      case option_kind::form: {
        const std::string_view value = value_of();
        const std::optional<int> form = parse_int32(value);
        if (!form || *form < 1 || *form > 3) {
          parsed.error = "--form value " + quoted(value) + " is not 1, 2 or 3";
          return;
        }
        options.form = *form;
        break;
      }
      case option_kind::fractions:
        options.mode = mode_fractions;
        break;
      case option_kind::decimals:
        options.mode = mode_decimals;
        break;
      case option_kind::extras:
        options.extras = true;
        break;
      case option_kind::signs: {
        const std::string_view value = value_of();
        if (!only_signs(value)) {
          parsed.error = "--signs value " + quoted(value) + " may hold only \"+\" and \"-\"";
          return;
        }
        if (options.signs) {
          options.signs->assign(value);
        } else {
          options.signs.emplace(value);
        }
        break;
      }
      case option_kind::language:
        options.language = language_from_option(value_of());
        break;
      case option_kind::output: {
        const std::string_view value = value_of();
        const output_row* output = output_row_named(value);
        if (output == nullptr) {
          parsed.error = "--output value " + quoted(value) + " is not " + output_names();
          return;
        }
        options.output = output->format;
        break;
      }
      case option_kind::jobs: {
        const std::string_view value = value_of();
        if (source == argument_source::batch_line) {
          parsed.error = "--jobs is not allowed in a batch line";
          return;
        }
        const std::optional<int> jobs = parse_int32(value);
        if (!jobs || *jobs < 1 || *jobs > max_jobs) {
          parsed.error = "--jobs value " + quoted(value) +
                         " is not a number of threads from 1 to " + std::to_string(max_jobs);
          return;
        }
        parsed.jobs = static_cast<unsigned>(*jobs);
        break;
      }
      case option_kind::batch:
      case option_kind::help:
      case option_kind::version:
        if (source == argument_source::batch_line) {
          parsed.error = std::string(arg) + " is not allowed in a batch line";
          return;
        }
        // Help and the version are printed whatever follows them.
        if (option->kind == option_kind::version) {
          parsed.version = true;
          return;
        }
        if (option->kind == option_kind::help) {
          parsed.help = true;
          return;
        }
        parsed.batch = true;
        break;
    }
  }

  if (parsed.batch && !cells.empty()) {
    parsed.error = "cell " + quoted(cells.front()) +
                   " cannot go with --batch: the cells come from the lines of standard input";
  }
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
  std::vector<std::string_view> cells;
  sort_arguments(args, defaults, source, parsed, cells);
  parsed.cells.assign(cells.begin(), cells.end());
}

std::string make_batch_line_call(std::span<const std::string_view> args,
                                 const call_options& defaults, batch_line_scratch& scratch,
                                 solve_call& call) {
  sort_arguments(args, defaults, argument_source::batch_line, scratch.parsed, scratch.cells);
  if (!scratch.parsed.error.empty()) return scratch.parsed.error;
  return make_solve_call(scratch.parsed.options, scratch.cells, call);
}

std::string effective_signs(const call_options& options, bool cells_given) {
  return std::string(effective_signs_view(options, cells_given));
}

std::string make_solve_call(const call_options& options, std::span<const std::string> cells,
                            solve_call& call) {
  const std::vector<std::string_view> views(cells.begin(), cells.end());
  return make_solve_call(options, views, call);
}

std::string make_solve_call(const call_options& options, std::span<const std::string_view> cells,
                            solve_call& call) {
  call.language = options.language;
  call.output = options.output;
  call.extras = options.extras;
  entry_input& entry = call.entry;

  // The stored defaults never change: the entry of each mode is made once, and every call
  // (every batch line) starts from a copy of it in the storage of its own entry.
  static const std::array<entry_input, 2> defaults = [] {
    const stored_entry stored;
    return std::array<entry_input, 2>{stored.input(1, mode_fractions),
                                      stored.input(1, mode_decimals)};
  }();
  static const std::array<fraction_cell_values, 2> default_values = {
      read_fraction_cells(defaults[0].cells), read_fraction_cells(defaults[1].cells)};
  const bool fractions = options.mode == mode_fractions;
  const std::size_t stored = fractions ? 0 : 1;
  const int rows = rows_of_form(options.form);

  // Nearly every call: cells fit as they are, read once for the check and their values. Any
  // other call is read again below, for its equation or the usage error.
  // read_fit_cells sets every value of a call it fills: the values of the call before need no
  // clearing.
  if (!call.values) call.values.emplace();
  const bool fit = cells.size() <= static_cast<std::size_t>(rows) &&
                   read_fit_cells(cells, fractions, defaults[stored], default_values[stored], entry,
                                  *call.values);
  if (!fit) call.values.reset();
  if (!fit && std::any_of(cells.begin(), cells.end(), is_equation_argument)) {
    // In a batch line the blanks split the equation into several arguments.
    std::string text;
    for (const std::string_view cell : cells) {
      if (!text.empty()) text += ' ';
      text += cell;
    }
    std::string error = read_equation(text, call.entry);
    return error.empty() ? error : "equation " + quoted(text) + ", " + error;
  }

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

  entry.form = options.form;
  entry.mode = options.mode;
  for (std::size_t row = 0; row < entry.cells.size() && !fit; ++row) {
    std::array<std::string, 3>& texts = entry.cells[row];
    if (row >= cells.size()) {
      texts = defaults[stored].cells[row];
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
  set_text(entry.operators[0], signs.substr(0, 1));
  set_text(entry.operators[1], operators > 1 ? signs.substr(1, 1) : "+");
  return {};
}

}  // namespace zetra
