/*
 * Tracks whether one view's context menu is open and turns the picked command into a call to the
 * page. A request opens the menu, and a pick counts only until the menu closes. Copy texts and
 * file names are derived from the stored document at each pick, so replacing the document leaves
 * no stale result behind.
 */
#include "host/web/web_result_menu.hpp"

#include <algorithm>

#include "host/web/web_imports.hpp"
#include "i18n/result_commands.hpp"
#include "present/inline_styles.hpp"
#include "present/solution_exports.hpp"
#include "present/text_clean.hpp"

namespace zetra {

void web_result_menu::set_labels(const std::vector<std::string>& labels) {
  std::string joined;
  // Labels past the last command are dropped. The rest must keep the order of result_command,
  // because pick casts the reported index straight to that type.
  const std::size_t count = std::min<std::size_t>(labels.size(), result_command_count);
  for (std::size_t i = 0; i < count; ++i) {
    joined += trim_space(labels[i]);
    joined += '\n';
  }
  zetra_views_set_menu_labels(id_, joined.data(), static_cast<int>(joined.size()));
}

void web_result_menu::request(int x, int y) {
  open_ = true;
  zetra_views_show_menu(id_, 1, x, y);
}

void web_result_menu::dismiss() {
  // Without an open menu the page gets no call, so a repeated dismissal does nothing.
  if (!open_) return;
  open_ = false;
  zetra_views_show_menu(id_, 0, 0, 0);
}

void web_result_menu::pick(int index) {
  if (!open_) return;  // a pick that arrives after the menu closed
  // Closing first clears open_, so a second pick from the same menu stops at the check above.
  dismiss();
  // There is no default case: an index that matches no command only closes the menu.
  switch (static_cast<result_command>(index)) {
    case result_command::copy: {
      // The style sheet written into the elements: a word processor pastes the built-up
      // fractions.
      const std::string text = plain_text();
      const std::string html = inline_style_sheet(document_);
      zetra_views_copy(id_, text.data(), static_cast<int>(text.size()), html.data(),
                       static_cast<int>(html.size()));
      break;
    }
    case result_command::copy_latex: {
      const std::string text = latex();
      zetra_views_copy(id_, text.data(), static_cast<int>(text.size()), nullptr, 0);
      break;
    }
    case result_command::save_pdf:
    case result_command::print:
      // The browser's print dialog offers saving as PDF among its printers.
      zetra_views_print(id_);
      break;
    case result_command::save_html: {
      const std::string name = file_name(".html");
      zetra_views_save(id_, name.data(), static_cast<int>(name.size()), document_.data(),
                       static_cast<int>(document_.size()));
      break;
    }
  }
}

std::string web_result_menu::plain_text() const {
  return solution_plain_text(document_);
}

std::string web_result_menu::latex() const {
  return solution_latex(document_);
}

std::string web_result_menu::file_name(std::string_view extension) const {
  return solution_file_name(document_, extension);
}

}  // namespace zetra
