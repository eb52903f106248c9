// The solve driver and the result state around it: one solve from the press of Solve to the
// finished page, the history, the history flag and what the result view shows. The screens
// and the command-line tool run this same code.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "present/history.hpp"
#include "present/result_page.hpp"
#include "present/solve_texts.hpp"
#include "solver/entry.hpp"

namespace zetra {

/// How a solve ended.
enum class solve_outcome {
  rejected,  ///< the cells were unusable: message 1 alone, no history record
  failed,    ///< the normalisation left the exact range: message 1 alone, recorded
  solved,    ///< a finished page (including "No solutions!" and the overflow report)
};

class solve_session {
 public:
  explicit solve_session(int language = 1, int base_font_size = desktop_font_size);

  int mg_language;            ///< the language the solve writes its texts in
  page_frame frame;           ///< the page frame of the result view
  solve_texts texts;          ///< mg_result, m_original_txt, m_solution, ... of the current solve
  solve_history history;      ///< the last 25 solves
  bool mg_ishistory = false;  ///< the result view shows the history page

  /// Receives every page loaded into the result view; may be empty.
  std::function<void(const std::string& page)> result_view;

  /// Whether show_results builds pages at all. A caller that reads only the texts (the
  /// command-line tool, unless it prints the page) turns this off: then shown_page() stays as it
  /// was and result_view is not called.
  bool builds_pages = true;

  /// Whether solves are recorded in the history. A caller that never shows the history (the
  /// command-line tool) turns this off.
  bool keeps_history = true;

  /// Set: every solve that finishes its page adds the section after the page body (graph,
  /// vertex form, factored form, Vieta's check), in the theme this returns. The history keeps
  /// what it always keeps.
  std::function<int()> extras_theme;

  /// The press of Solve: clears the result, shows the empty page, solves, records the history.
  solve_outcome btn_solve2Click(const entry_input& entry);
  /// btn_solve2Click with the text_value of every cell text of `entry` read already, as
  /// read_fraction_cells gives them (the command line reads them while it checks the cells).
  solve_outcome btn_solve2Click(const entry_input& entry, const fraction_cell_values& values);

  /// How the last solve ended, given what btn_solve2Click returned for it.
  solve_status status(solve_outcome outcome) const;

  /// The history button: switches the view between the history page and the current result.
  void btn_hClick();

  /// The history button is enabled exactly when the history is not empty.
  bool history_button_enabled() const { return !history.empty(); }

  /// Builds the page around `text` and loads it into the result view.
  void show_results(std::string_view text);

  /// The page most recently loaded into the result view.
  const std::string& shown_page() const { return last_page_; }

 private:
  /// What a press of Solve does first: the result and the history page go, the empty page shows.
  void clear_result();

  /// The solve itself, on the texts btn_solve2Click cleared: reads and validates the entry,
  /// writes the first line, runs the quadratic solution, shows the page and records the history.
  /// `values` are the cells' text_values when the caller has read them; null, they are read.
  solve_outcome solve_equation(const entry_input& entry, const fraction_cell_values* values);

  std::string last_page_;
  std::string first_line_;  // the entered equation as the log's first line, in kept storage
};

}  // namespace zetra
