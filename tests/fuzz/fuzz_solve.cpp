// fuzz_solve: entries of every form, mode, language and sign through the solve driver, with
// cells drawn from the cells' alphabets or passed through the command line's cell check.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/equation_text.hpp"
#include "cli/options.hpp"
#include "fuzz_check.hpp"
#include "i18n/catalogue.hpp"
#include "present/result_page.hpp"
#include "solve_input.hpp"
#include "solver/solve_session.hpp"

namespace zetra::fuzz {

namespace {

bool long_cells_allowed = false;

constexpr std::string_view entered_block = "<div class=\"font2\">";

// The command line's view of a record: its pieces as CELL arguments. Returns false when the
// tool rejects them, after checking that it does so exactly when a cell breaks its alphabet or
// length, or there are more cells than rows. `values` are the cells' values the call carries.
bool cli_entry(const solve_record& record, entry_input& entry,
               std::optional<fraction_cell_values>& values) {
  call_options options;
  options.form = record.form;
  options.mode = record.mode == mode_fractions ? mode_fractions : mode_decimals;
  options.language = record.language;
  const std::array<std::string, 2> ops = record_operators(record);
  options.signs = ops[0] + (operators_of_form(record.form) > 1 ? ops[1] : "");

  const std::vector<std::string> cells(record.pieces.begin(), record.pieces.end());
  // Cells of which one can only be part of an equation are read as an equation, not as cells;
  // fuzz_cli_args runs those.
  if (std::any_of(cells.begin(), cells.end(), is_equation_argument)) return false;
  const bool fractions = options.mode == mode_fractions;
  const std::size_t rows = static_cast<std::size_t>(rows_of_form(record.form));
  bool acceptable = cells.size() <= rows;
  for (const std::string& cell : cells)
    acceptable = acceptable && cli_cell_acceptable(cell, fractions);

  solve_call call;
  const std::string error = make_solve_call(options, cells, call);
  require(error.empty() == acceptable,
          "the command line's cell check disagrees with the cell alphabets", error);
  if (!error.empty()) {
    require(error.find('\n') == std::string::npos, "a usage error spans lines", error);
    return false;
  }

  // Given rows hold the cells as typed (decimal ones normalised), the others the defaults.
  const entry_input defaults = stored_entry{}.input(options.form, options.mode);
  for (std::size_t row = 0; row < call.entry.cells.size(); ++row) {
    if (row >= cells.size()) {
      require(call.entry.cells[row] == defaults.cells[row], "a missing row lost its default");
    } else if (fractions) {
      const std::string& c = cells[row];
      const std::size_t first = c.find(':');
      const std::size_t second = c.find(':', first + 1);
      require(call.entry.cells[row][0] == c.substr(0, first) &&
                  call.entry.cells[row][1] == c.substr(first + 1, second - first - 1) &&
                  call.entry.cells[row][2] == c.substr(second + 1),
              "a fraction cell was not split at its two \":\"", c);
    } else {
      require(call.entry.cells[row][0] == normalised_decimal(cells[row]),
              "a decimal cell was not normalised as on the screen", cells[row]);
    }
  }
  require(call.entry.form == options.form && call.entry.mode == options.mode &&
              call.language == options.language,
          "the call lost its form, mode or language");
  require(call.entry.operators[0] == ops[0], "sign operator 0 was not taken");
  if (call.values) {
    // The solve takes them for the cells' own: bit for bit (a negative zero, a NaN).
    const fraction_cell_values read = read_fraction_cells(call.entry.cells);
    for (std::size_t row = 0; row < read.size(); ++row) {
      for (std::size_t cell = 0; cell < read[row].size(); ++cell) {
        require(std::bit_cast<std::uint64_t>((*call.values)[row][cell]) ==
                    std::bit_cast<std::uint64_t>(read[row][cell]),
                "a value the call carries is not its cell's", call.entry.cells[row][cell]);
      }
    }
  }
  entry = call.entry;
  values = call.values;
  return true;
}

// The same entry with everything the form does not read blanked: rows past the form's rows,
// the second and third cell of decimal rows, the operators past the form's operators.
entry_input without_unused(entry_input entry) {
  const auto rows = static_cast<std::size_t>(rows_of_form(entry.form));
  for (std::size_t row = 0; row < entry.cells.size(); ++row) {
    if (row >= rows) entry.cells[row] = {"", "", ""};
    if (entry.mode != mode_fractions) entry.cells[row][1] = entry.cells[row][2] = "";
  }
  if (operators_of_form(entry.form) < 2) entry.operators[1] = "+";
  return entry;
}

// The overflow value as the discriminant's overflow report shows it, and the report's last
// line.
constexpr std::string_view overflow_term =
    "<div class=\"fraction\"><div class=\"numerator\">NaN</div><div class=\"divider\">/</div>"
    "<div class=\"denominator\">NaN</div></div>";
constexpr std::string_view overflow_line = "<br>NaN<br>";

// Where the "NaN"s stand in the report's pieces.
constexpr std::size_t term_first_nan = overflow_term.find("NaN");
constexpr std::size_t term_second_nan = overflow_term.rfind("NaN");
constexpr std::size_t line_nan = overflow_line.find("NaN");

// Whether `text` holds `part` at `at`, compared byte by byte: memcmp would hand every
// candidate to libFuzzer's comparison hooks.
bool holds_at(std::string_view text, std::size_t at, std::string_view part) {
  if (at > text.size() || text.size() - at < part.size()) return false;
  for (std::size_t k = 0; k < part.size(); ++k) {
    if (text[at + k] != part[k]) return false;
  }
  return true;
}

// Whether the "NaN" at `at` is the one at `offset` of `part`.
bool nan_in(std::string_view text, std::size_t at, std::string_view part, std::size_t offset) {
  return at >= offset && holds_at(text, at - offset, part);
}

// The texts of non-finite doubles in a body, found in one pass: "NaN" and "Infinity" from the
// number text, "nan" and "inf" from the standard library. No catalogue message holds them,
// except "inf" at the start of a word such as "infinite".
struct non_finite_texts {
  std::size_t terms = 0;  // overflow terms of the report (two "NaN" each)
  std::size_t lines = 0;  // overflow lines of the report
  bool stray = false;     // any other "NaN", or any of the other texts
};

non_finite_texts find_non_finite_texts(std::string_view body) {
  non_finite_texts found;
  for (std::size_t at = 0; at < body.size(); ++at) {
    switch (body[at]) {
      case 'N':
        if (!holds_at(body, at, "NaN")) break;
        if (nan_in(body, at, overflow_term, term_first_nan)) {
          ++found.terms;
        } else if (nan_in(body, at, overflow_line, line_nan)) {
          ++found.lines;
        } else if (!nan_in(body, at, overflow_term, term_second_nan)) {
          found.stray = true;
        }
        break;
      case 'I':
        found.stray = found.stray || holds_at(body, at, "Infinity");
        break;
      case 'n':
        found.stray = found.stray || holds_at(body, at, "nan");
        break;
      case 'i':
        found.stray = found.stray || (holds_at(body, at, "inf") && !holds_at(body, at, "infinit"));
        break;
      default:
        break;
    }
  }
  return found;
}

// A solved body shows a non-finite number only as the overflow report does, and that report
// has no solution text. The body is scanned once, never copied or changed.
void require_finite_numbers(const solve_session& session) {
  const std::string_view body = session.texts.mg_result;
  const non_finite_texts found = find_non_finite_texts(body);
  require(!found.stray, "a solved body shows a non-finite number", body);
  if (found.terms != 0 || found.lines != 0) {
    require(found.terms != 0 && found.lines != 0 && session.texts.m_solution.empty(),
            "an overflow value outside the overflow report", body);
  }
}

// Whether every cell fits the screen's 7 characters. Longer cells (a run by hand) can hold
// coefficients past the largest exact value, and the steps then show NaN where the arithmetic
// gave up; only crashes and the shape of the page are checked for them.
bool fits_the_screen(const entry_input& entry) {
  for (const auto& row : entry.cells) {
    for (const std::string& cell : row) {
      if (cell.size() > 7) return false;
    }
  }
  return true;
}

// The empty page, built once: every solve shows it first.
const std::string& empty_page(const page_frame& frame) {
  static const std::string page = result_page(frame, "");
  return page;
}

// Whether `page` is the frame around the body that result_page makes of `text`, checked piece
// by piece so that no second page is built.
bool frames_body(const std::string& page, const page_frame& frame, std::string_view text) {
  static std::string body;
  body.clear();
  append_page_body(body, text);
  const std::size_t head = frame.m_header.size() + frame.m_header1.size();
  return page.size() == head + body.size() + frame.m_footter1.size() &&
         page.compare(0, frame.m_header.size(), frame.m_header) == 0 &&
         page.compare(frame.m_header.size(), frame.m_header1.size(), frame.m_header1) == 0 &&
         page.compare(head, body.size(), body) == 0 && page.ends_with(frame.m_footter1);
}

// Adds `count` short entries to the history, as solves before this one would.
void fill_history(solve_history& history, int count) {
  for (int k = 0; k < count; ++k) history.record("x = " + std::to_string(k), "x = 0");
}

// The solve of `entry`, with the cells' values when the caller read them.
solve_outcome solve(solve_session& session, const entry_input& entry,
                    const std::optional<fraction_cell_values>& values) {
  return values ? session.btn_solve2Click(entry, *values) : session.btn_solve2Click(entry);
}

void solve_and_check(solve_session& session, const solve_record& record, const entry_input& entry,
                     const std::optional<fraction_cell_values>& values) {
  // The result view's calls: the first must show the empty page, the last the result.
  std::size_t pages = 0;
  bool empty_first = false;
  static std::string last_shown;  // keeps its storage from solve to solve
  session.result_view = [&](const std::string& page) {
    if (pages++ == 0) empty_first = page == empty_page(session.frame);
    last_shown = page;
  };
  fill_history(session.history, record.history_fill);
  session.mg_language = record.language;
  const int before = session.history.count();
  const std::string history_before = session.history.text();

  const solve_outcome outcome = solve(session, entry, values);
  const std::string& body = session.texts.mg_result;
  const std::string_view message1 = message(record.language, msg::incorrect_coefficients);

  require((outcome != solve_outcome::solved) == (body == message1),
          "rejected or failed must show message 1 alone, and only they", body);
  if (outcome == solve_outcome::solved) {
    require(body.starts_with(entered_block),
            "a solved body does not open with the entered equation", body);
    require(body.find(message(record.language, msg::solution_heading)) != std::string::npos,
            "a solved body lacks the steps heading", body);
    if (fits_the_screen(entry)) require_finite_numbers(session);
  }

  const int after = session.history.count();
  require(after <= solve_history::mg_history_max, "the history holds more than 25 solves");
  if (outcome == solve_outcome::rejected) {
    require(after == before && session.history.text() == history_before,
            "a rejected entry changed the history");
  } else {
    require(after == std::min(before + 1, solve_history::mg_history_max),
            "a solve was not recorded once");
    const std::string newest = session.texts.m_original_txt + "<br>" + session.texts.m_solution;
    require(std::string_view(session.history.text()).starts_with(newest),
            "the history does not start with the newest solve");
  }
  require(session.history_button_enabled() == (after > 0), "history button state is wrong");

  const std::string& page = session.shown_page();
  require(page.starts_with("<!DOCTYPE HTML>"), "the page is not a document", page);
  require(frames_body(page, session.frame, body), "the page does not show the body", page);
  require(pages >= 2 && empty_first && last_shown == page,
          "the result view did not get the empty page first and the result last");
  require(!session.mg_ishistory, "a solve left the history page on");

  if (record.has(flag_history)) {
    session.btn_hClick();
    require(session.mg_ishistory &&
                session.shown_page() == result_page(session.frame, session.history.text()),
            "the history button did not show the history");
    session.btn_hClick();
    require(!session.mg_ishistory && session.shown_page() == page,
            "the history button did not bring the result back");
  }

  if (record.has(flag_unused_rows)) {
    solve_session plain(record.language);
    plain.builds_pages = false;  // only its texts are compared
    const entry_input used = without_unused(entry);
    const solve_outcome plain_outcome =
        solve(plain, used, values ? std::optional(read_fraction_cells(used.cells)) : std::nullopt);
    require(plain_outcome == outcome && plain.texts.mg_result == body,
            "a cell or operator the form does not use changed the solve");
  }
  session.result_view = nullptr;
}

}  // namespace

}  // namespace zetra::fuzz

// Cells longer than the screen's 7 characters only with ZETRA_FUZZ_LONG_CELLS=1 in the
// environment: the screen and the command line never pass them, so they are a robustness run
// by hand rather than part of the bounded runs.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* long_cells = std::getenv("ZETRA_FUZZ_LONG_CELLS");
  zetra::fuzz::long_cells_allowed = long_cells != nullptr && std::string_view(long_cells) == "1";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zetra::fuzz;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  zetra::solve_session session;
  for (solve_record record : read_solve_records(input)) {
    if (!long_cells_allowed) record.cell_limit = std::min<std::size_t>(record.cell_limit, 7);
    zetra::entry_input entry;
    std::optional<zetra::fraction_cell_values> values;
    if (record.has(flag_cli_cells)) {
      if (!cli_entry(record, entry, values)) continue;
    } else {
      entry = alphabet_entry(record);
    }
    solve_and_check(session, record, entry, values);
  }
  return 0;
}
