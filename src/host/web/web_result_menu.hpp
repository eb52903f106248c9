// The result view's context menu in the browser: the page reports the request for it (a right
// click or a long press on the view) and the command picked; this side keeps the labels and the
// document shown, decides what opens and closes, and hands the page the texts to copy, the
// document to save and the request to print.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zetra {

class web_result_menu {
 public:
  explicit web_result_menu(int view_id) : id_(view_id) {}

  /// The labels, in html_view's order (copy, copy as LaTeX, save as PDF, print, save as HTML);
  /// what follows them is not shown here.
  void set_labels(const std::vector<std::string>& labels);
  /// The whole document the view shows now.
  void set_document(std::string_view document) { document_.assign(document); }

  /// The page asks for the menu at (x, y), in CSS pixels of the display.
  void request(int x, int y);
  /// A touch or a key outside the open menu closes it.
  void dismiss();
  /// The command at `index` (a result_command) was picked: the menu closes, the command runs.
  void pick(int index);

  bool is_open() const { return open_; }

  /// The plain text of the document, as zetra-solve --output text prints it.
  std::string plain_text() const;
  /// The worked solution as LaTeX, as zetra-solve --output latex prints it.
  std::string latex() const;
  /// A file name for the document: its first line (the equation), without the characters a file
  /// system refuses, and `extension`.
  std::string file_name(std::string_view extension) const;

 private:
  int id_;
  bool open_ = false;
  std::string document_;
};

}  // namespace zetra
