// fuzz_solve: entries of every form, mode, language and sign through the solve driver, with
// cells drawn from the cells' alphabets or passed through the command line's cell check.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
// length, or there are more cells than rows.
bool cli_entry(const solve_record& record, entry_input& entry) {
  call_options options;
  options.form = record.form;
  options.mode = record.mode == mode_fractions ? mode_fractions : mode_decimals;
  options.language = record.language;
  const std::array<std::string, 2> ops = record_operators(record);
  options.signs = ops[0] + (operators_of_form(record.form) > 1 ? ops[1] : "");

  const std::vector<std::string> cells(record.pieces.begin(), record.pieces.end());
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
  entry = call.entry;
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

// Removes every occurrence of `part` from `text`; returns whether there was one.
bool remove_all(std::string& text, std::string_view part) {
  bool found = false;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
    text.erase(at, part.size());
    found = true;
  }
  return found;
}

// The texts of a non-finite double: "NaN" and "Infinity" from the number text, "nan" and "inf"
// from the standard library. No catalogue message holds them, except "inf" at the start of a
// word such as "infinite".
bool holds_non_finite_text(std::string_view body) {
  for (const std::string_view text : {"NaN", "Infinity", "nan"}) {
    if (body.find(text) != std::string_view::npos) return true;
  }
  for (std::size_t at = body.find("inf"); at != std::string_view::npos;
       at = body.find("inf", at + 1)) {
    if (body.substr(at, 7) != "infinit") return true;
  }
  return false;
}

// A solved body shows a non-finite number only as the overflow report does, and that report
// has no solution text.
void require_finite_numbers(const solve_session& session) {
  std::string rest = session.texts.mg_result;
  const bool term = remove_all(rest, overflow_term);
  const bool line = remove_all(rest, overflow_line);
  if (term || line) {
    require(term && line && session.texts.m_solution.empty(),
            "an overflow value outside the overflow report", session.texts.mg_result);
  }
  require(!holds_non_finite_text(rest), "a solved body shows a non-finite number",
          session.texts.mg_result);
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

void solve_and_check(solve_session& session, const solve_record& record, const entry_input& entry) {
  std::vector<std::string> pages;
  session.result_view = [&pages](const std::string& page) { pages.push_back(page); };
  session.mg_language = record.language;
  const int before = session.history.count();
  const std::string history_before = session.history.text();

  const solve_outcome outcome = session.btn_solve2Click(entry);
  const std::string& body = session.texts.mg_result;
  const std::string_view message1 = message(record.language, 1);

  require((outcome != solve_outcome::solved) == (body == message1),
          "rejected or failed must show message 1 alone, and only they", body);
  if (outcome == solve_outcome::solved) {
    require(body.starts_with(entered_block),
            "a solved body does not open with the entered equation", body);
    require(body.find(message(record.language, 22)) != std::string::npos,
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
  require(page.ends_with(session.frame.m_footter1), "the page does not end with the footer", page);
  require(page == result_page(session.frame, body), "the page does not show the body");
  require(
      pages.size() >= 2 && pages.front() == result_page(session.frame, "") && pages.back() == page,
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
    const solve_outcome plain_outcome = plain.btn_solve2Click(without_unused(entry));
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
    if (record.has(flag_cli_cells)) {
      if (!cli_entry(record, entry)) continue;
    } else {
      entry = alphabet_entry(record);
    }
    solve_and_check(session, record, entry);
  }
  return 0;
}
