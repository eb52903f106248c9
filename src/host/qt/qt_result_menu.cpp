/*
 * Each command is a QAction that works twice: added to the view it answers its shortcut, and
 * listed in a menu built per request it answers a click. The text, the LaTeX, the HTML and the
 * suggested file names are made from document_() at the moment of the call, so they follow
 * whatever the view shows then. PDF and print jobs instead go through the web view and end later
 * by a signal, so what they need is kept on the heap until that signal comes. The order of
 * actions_ ties the command table, the labels and the dialog titles together.
 */
#include "host/qt/qt_result_menu.hpp"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <vector>

#include "host/qt/qt_save_file.hpp"
#include "present/inline_styles.hpp"
#include "present/solution_exports.hpp"

namespace zetra {

namespace {

// Letter where it is the usual paper, A4 everywhere else.
QPageSize paper_of(const QLocale& locale) {
  const QLocale::Territory t = locale.territory();
  // The measurement system settles the United States; the listed territories are metric but use
  // Letter all the same, so they are tested by name. A Mexican locale gets Letter through its
  // territory, a German one matches neither test and gets A4.
  const bool letter = locale.measurementSystem() == QLocale::ImperialUSSystem ||
                      t == QLocale::Canada || t == QLocale::Mexico || t == QLocale::Chile ||
                      t == QLocale::Colombia || t == QLocale::Philippines ||
                      t == QLocale::Venezuela;
  return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

QPageLayout page_layout() {
  return QPageLayout(paper_of(QLocale::system()), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                     QPageLayout::Millimeter);
}

}  // namespace

qt_result_menu::qt_result_menu(QWebEngineView& view, std::function<const std::string&()> document)
    : QObject(&view), view_(view), document_(std::move(document)) {
  // A row's position becomes its index in actions_. set_labels gives out labels by that index, and
  // save_pdf and save_html read their titles from actions_[2] and actions_[4], so moving a row
  // means changing all of these.
  struct command {
    QKeySequence keys;
    Qt::ShortcutContext context;
    void (qt_result_menu::*run)();
  };
  // Copying acts on the view only (a cell keeps its own Ctrl+C); saving and printing act in
  // the whole window while the view is on the screen.
  const std::vector<command> commands{
      {QKeySequence(Qt::CTRL | Qt::Key_C), Qt::WidgetWithChildrenShortcut, &qt_result_menu::copy},
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), Qt::WidgetWithChildrenShortcut,
       &qt_result_menu::copy_latex},
      {QKeySequence(Qt::CTRL | Qt::Key_S), Qt::WindowShortcut, &qt_result_menu::save_pdf},
      {QKeySequence(Qt::CTRL | Qt::Key_P), Qt::WindowShortcut, &qt_result_menu::print},
      {QKeySequence(), Qt::WidgetWithChildrenShortcut, &qt_result_menu::save_html},
  };
  for (const command& c : commands) {
    auto* action = new QAction(&view_);
    action->setShortcut(c.keys);
    action->setShortcutContext(c.context);
    QObject::connect(action, &QAction::triggered, this, c.run);
    // Adding the action to the view is what makes its shortcut work; the view also owns it as its
    // parent, and actions_ only borrows it.
    view_.addAction(action);
    actions_.push_back(action);
  }
  // Qt WebEngine asks for the menu on a right click and on a long press alike.
  view_.setContextMenuPolicy(Qt::CustomContextMenu);
  // The menu lives for one request: exec() blocks until it closes. It does not own the actions, so
  // they outlast it. The requested position is in the view's coordinates, hence the mapping to the
  // screen.
  QObject::connect(&view_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    QMenu menu(&view_);
    for (QAction* action : actions_) menu.addAction(action);
    menu.exec(view_.mapToGlobal(at));
  });
  // Five labels for five actions: without a sixth, not_saved_ keeps its default text.
  set_labels({"Copy", "Copy as LaTeX", "Save as PDF…", "Print…", "Save as HTML…"});
}

void qt_result_menu::set_labels(const std::vector<std::string>& labels) {
  // A short list changes only the first labels and leaves the others as they were.
  for (std::size_t i = 0; i < actions_.size() && i < labels.size(); ++i) {
    actions_[i]->setText(QString::fromStdString(labels[i]).trimmed());
  }
  if (labels.size() > actions_.size()) not_saved_ = QString::fromStdString(labels[actions_.size()]);
}

std::string qt_result_menu::plain_text() const {
  return solution_plain_text(document_());
}

std::string qt_result_menu::latex() const {
  return solution_latex(document_());
}

void qt_result_menu::copy() {
  if (view_.hasSelection()) {
    view_.page()->triggerAction(QWebEnginePage::Copy);
    return;
  }
  // The style sheet written into the elements: a word processor pastes the built-up fractions.
  auto* data = new QMimeData;
  data->setText(QString::fromStdString(plain_text()));
  data->setHtml(QString::fromStdString(inline_style_sheet(document_())));
  // The clipboard takes ownership of the data, so it is not deleted here.
  QApplication::clipboard()->setMimeData(data);
}

void qt_result_menu::copy_latex() {
  QApplication::clipboard()->setText(QString::fromStdString(latex()));
}

// Returns before the PDF is written; `done` runs later from the event loop and may be empty.
void qt_result_menu::write_pdf(const QString& path, std::function<void(bool)> done) {
  QWebEnginePage* page = view_.page();
  auto* connection = new QMetaObject::Connection;
  *connection = QObject::connect(page, &QWebEnginePage::pdfPrintingFinished, this,
                                 [connection, path, done](const QString& written, bool ok) {
                                   // The signal belongs to the page and reports any PDF job of it,
                                   // so a job for another path is passed over and this handler
                                   // keeps waiting.
                                   if (written != path) return;
                                   // One handler serves one job. The connection's handle is on the
                                   // heap because the lambda needs it, yet it has its value only
                                   // after connect() has returned.
                                   QObject::disconnect(*connection);
                                   delete connection;
                                   if (done) done(ok);
                                 });
  page->printToPdf(path, page_layout());
}

bool qt_result_menu::write_html(const QString& path) const {
  return save_whole_file(path, document_());
}

QString qt_result_menu::file_name(const QString& extension) const {
  return QString::fromStdString(solution_file_name(document_(), extension.toStdString()));
}

// Gives an empty path when the dialog is cancelled, which both save commands take as a quiet end,
// not as a failure.
QString qt_result_menu::ask_path(const QString& label, const QString& extension,
                                 const QString& filter) {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString start = QDir(folder).filePath(file_name(extension));
  return QFileDialog::getSaveFileName(&view_, label, start, filter);
}

void qt_result_menu::save_pdf() {
  const QString path =
      ask_path(actions_[2]->text(), QStringLiteral(".pdf"), QStringLiteral("PDF (*.pdf)"));
  if (path.isEmpty()) return;
  // The title is copied because the job ends later, when set_labels may have changed the action's
  // text.
  const QString title = actions_[2]->text();
  write_pdf(path, [this, title, path](bool ok) {
    if (!ok) tell_not_saved(title, path);
  });
}

void qt_result_menu::save_html() {
  const QString path =
      ask_path(actions_[4]->text(), QStringLiteral(".html"), QStringLiteral("HTML (*.html *.htm)"));
  // The HTML is written before write_html returns, so its result is tested at once, without a
  // callback.
  if (!path.isEmpty() && !write_html(path)) tell_not_saved(actions_[4]->text(), path);
}

void qt_result_menu::tell_not_saved(const QString& title, const QString& path) {
  QMessageBox::warning(&view_, title, not_saved_ + QStringLiteral("\n") + path);
}

void qt_result_menu::print() {
  // The printer must outlive this function, as the view still draws to it after print() has
  // returned.
  auto* printer = new QPrinter(QPrinter::HighResolution);
  printer->setPageLayout(page_layout());
  QPrintDialog dialog(printer, &view_);
  // On cancel no print job starts and no signal would come to delete the printer, so it goes here.
  if (dialog.exec() != QDialog::Accepted) {
    delete printer;
    return;
  }
  // The view prints in the background and tells when it is done with the printer.
  auto* connection = new QMetaObject::Connection;
  *connection =
      QObject::connect(&view_, &QWebEngineView::printFinished, this, [connection, printer](bool) {
        QObject::disconnect(*connection);
        delete connection;
        delete printer;
      });
  view_.print(printer);
}

}  // namespace zetra
