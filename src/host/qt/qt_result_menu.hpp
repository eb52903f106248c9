// The result view's commands: the context menu (a right click, or a long press on a touch
// screen) and the shortcuts to copy the solution as text (with its HTML beside it for word
// processors) or as LaTeX, save it as PDF or HTML and print it.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QWebEngineView;

namespace zetra {

class qt_result_menu final : public QObject {
 public:
  /// Serves `view`, whose shown document `document` gives.
  qt_result_menu(QWebEngineView& view, std::function<const std::string&()> document);

  /// The labels of copy, copy as LaTeX, save as PDF, print, save as HTML, then the message for
  /// a file that could not be saved.
  void set_labels(const std::vector<std::string>& labels);

  /// The shown solution (the current result or the history) as plain text and as LaTeX.
  std::string plain_text() const;
  std::string latex() const;

  /// Copy: the selection when the view has one, else the whole solution as plain text with
  /// the page's HTML beside it.
  void copy();
  void copy_latex();
  /// Writes the page as shown into a PDF at `path`, A4 or Letter by the locale; `done` learns
  /// whether it worked.
  void write_pdf(const QString& path, std::function<void(bool)> done);
  /// Writes the page's document into `path`; false when that failed.
  bool write_html(const QString& path) const;

  /// A file name for the shown solution: its entered equation, with the characters file
  /// systems refuse replaced, then `extension` (".pdf").
  QString file_name(const QString& extension) const;

 private:
  void save_pdf();
  void save_html();
  void print();
  QString ask_path(const QString& label, const QString& extension, const QString& filter);
  void tell_not_saved(const QString& title, const QString& path);

  QWebEngineView& view_;
  std::function<const std::string&()> document_;
  std::vector<QAction*> actions_;  // in the order of the labels
  QString not_saved_ = QStringLiteral("The file could not be saved.");
};

}  // namespace zetra
