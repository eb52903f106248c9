#include "solver/solve_session.hpp"

#include <array>
#include <cassert>
#include <functional>
#include <optional>
#include <string>

#include "arith/fraction.hpp"
#include "i18n/catalogue.hpp"
#include "present/characters.hpp"
#include "present/forms.hpp"
#include "present/markup.hpp"
#include "present/terms.hpp"
#include "solver/extras_section.hpp"
#include "solver/quadratic.hpp"
#include "solver/step_text.hpp"

namespace zetra {

namespace {

// The rows of each coefficient: a is row 0; b is row 1 in forms 1 and 2; c is row 2 in form 1
// and row 1 in form 3. -1 marks the absent coefficient, which is 0.
struct coefficient_rows {
  int b = -1;
  int c = -1;
};
coefficient_rows rows_of(int form) {
  if (form == 1) return {1, 2};
  if (form == 2) return {1, -1};
  return {-1, 1};
}

// Which coefficient each sign operator negates: operator 0 stands before row 1, operator 1
// before row 2.
bool negates(const entry_input& entry, int row) {
  return row >= 1 && entry.operators[static_cast<std::size_t>(row - 1)] == "-";
}

struct exact_coefficients {
  fraction a, b, c;
};

const std::array<std::string, 3>& row_cells(const entry_input& entry, int row) {
  return entry.cells[static_cast<std::size_t>(row)];
}

}  // namespace

solve_session::solve_session(int language, int base_font_size)
    : mg_language(language), frame(make_page_frame(base_font_size)) {}

void solve_session::show_results(std::string_view text) {
  if (!builds_pages) return;
  // Every page is built into the same string, which keeps its storage from solve to solve.
  const std::less_equal<const char*> no_later;
  const bool inside_page = no_later(last_page_.data(), text.data()) &&
                           no_later(text.data(), last_page_.data() + last_page_.size());
  if (inside_page) {
    last_page_ = result_page(frame, text);
  } else {
    write_result_page(frame, text, last_page_);
  }
  if (result_view) result_view(last_page_);
}

void solve_session::clear_result() {
  mg_ishistory = false;
  texts.clear();
  show_results(texts.mg_result);  // the previous result disappears at once
}

solve_outcome solve_session::btn_solve2Click(const entry_input& entry) {
  clear_result();
  return solve_equation(entry, nullptr);
}

solve_outcome solve_session::btn_solve2Click(const entry_input& entry,
                                             const fraction_cell_values& values) {
  clear_result();
  return solve_equation(entry, &values);
}

solve_status solve_session::status(solve_outcome outcome) const {
  if (outcome != solve_outcome::solved) return solve_status::rejected;
  // The solution text tells the cases apart: the overflow report leaves it empty, the
  // degenerate linear equations set it to their message.
  if (texts.m_solution.empty()) return solve_status::overflow;
  if (texts.m_solution == message(mg_language, msg::no_solutions))
    return solve_status::no_solutions;
  if (texts.m_solution == message(mg_language, msg::infinite_solutions))
    return solve_status::infinitely_many;
  return solve_status::solved;
}

void solve_session::btn_hClick() {
  mg_ishistory = !mg_ishistory;
  show_results(mg_ishistory ? history.text() : texts.mg_result);
}

solve_outcome solve_session::solve_equation(const entry_input& entry,
                                            const fraction_cell_values* values_read) {
  const int form = effective_form(entry.form);
  const coefficient_rows rows = rows_of(form);
  const auto reject = [this] {
    step_log{texts, mg_language}.reject();
    show_results(texts.mg_result);
    return solve_outcome::rejected;
  };

  exact_coefficients k;
  std::string& first_line = first_line_;
  first_line.clear();
  if (entry.mode == mode_fractions) {
    // Each cell text is read as a number once, for the check, the values and the typed text.
    const fraction_cell_values values =
        values_read
            ? *values_read
            : read_fraction_cells(entry.cells, static_cast<std::size_t>(rows_of_form(form)));
    const auto row_values = [&values](int row) { return values[static_cast<std::size_t>(row)]; };
    for (int row = 0; row < rows_of_form(form); ++row) {
      const auto& cells = row_cells(entry, row);
      if (!check_fraction(cells[0], cells[1], cells[2], row_values(row))) return reject();
    }
    const auto prepared = [&](int row, bool empty_means_one) {
      if (row < 0) return fraction{};
      const auto& cells = row_cells(entry, row);
      const fraction f =
          prepare(cells[0], cells[1], cells[2], row_values(row), empty_means_one, true);
      return negates(entry, row) ? negated(f) : f;
    };
    k.a = prepared(0, true);
    k.b = prepared(rows.b, true);
    k.c = prepared(rows.c, false);
    // The entered equation shows the cells as typed, in the page's markup already; the working
    // one is reduced.
    write_shown_original(texts.m_original_txt, k.a, k.b, k.c, form, entry.cells, values);
    texts.original_clean = true;
    reduce(k.a);
    reduce(k.b);
    reduce(k.c);
  } else {
    const auto read = [&](int row, bool empty_means_one) -> std::optional<double> {
      if (row < 0) return 0.0;
      const std::string& text = row_cells(entry, row)[0];
      const auto value =
          values_read ? read_decimal_cell(text, (*values_read)[static_cast<std::size_t>(row)][0],
                                          empty_means_one)
                      : read_decimal_cell(text, empty_means_one);
      if (!value) return std::nullopt;
      return negates(entry, row) ? 0 - *value : *value;
    };
    const auto a = read(0, true);
    const auto b = read(rows.b, true);
    const auto c = read(rows.c, false);
    if (!a || !b || !c) return reject();
    append_equation_text(first_line, *a, *b, *c);
    // The entered equation is the first line as it stands: decimal terms have single blanks, none
    // at either end, and no "^" (the square is an entity), so the log's clean-up and markup leave
    // it as it is; it holds no "<", ">" or line feed, so no clean-up of the body or the page
    // starts a change in it either.
    assert(solve_texts::leaves_space_as_it_is(first_line) &&
           update_string_format(first_line) == first_line);
    texts.m_original_txt = first_line;
    texts.original_clean = true;
    k.a = line_convert2fraction(*a, false);
    k.b = line_convert2fraction(*b, false);
    k.c = line_convert2fraction(*c, false);
  }
  if (entry.mode == mode_fractions) {
    // The first line is written as the log shows it, where it stays; the working equation is
    // that line.
    step_log log{texts, mg_language};
    append_shown_equation_text(log.step(), k.a, k.b, k.c);
    log.append_step();
    texts.m_equation1 = texts.m_result_new();
  } else {
    texts.m_equation1 = first_line;
    step_log{texts, mg_language}.append_terms(first_line);
  }

  const quadro_end end = quadro_exact(texts, mg_language, k.a, k.b, k.c);
  if (end == quadro_end::finished && extras_theme && texts.facts.normalised) {
    append_extras_section(texts.mg_result, *texts.facts.normalised, mg_language, extras_theme());
  }
  show_results(texts.mg_result);
  if (keeps_history) history.record(texts.m_original_txt, texts.m_solution);
  return end == quadro_end::finished ? solve_outcome::solved : solve_outcome::failed;
}

}  // namespace zetra
