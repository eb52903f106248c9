// The result view's commands on the real Qt host: the context menu in the screen's language,
// copying the solved default entry as text (what zetra-solve --output text prints, with the
// page's HTML beside it) and as LaTeX, the PDF of the page (pages and the roots' text, read
// back with pdftotext) and the HTML file, and a file name from the equation.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <string>

#include "host/qt/qt_html_view.hpp"
#include "i18n/result_commands.hpp"
#include "qt_harness.hpp"

namespace zetra {
namespace {

// What a program prints for `arguments`; empty when it did not finish.
QString output_of(const QString& program, const QStringList& arguments) {
  QProcess process;
  // Not a pipe: zetra-solve without cells would read a piped standard input as a batch.
  process.setStandardInputFile(QProcess::nullDevice());
  process.start(program, arguments);
  if (!process.waitForFinished(20000)) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

// zetra-solve for the default entry in the application's language, with the section after the
// steps that the screens show.
QString zetra_solve(const char* output) {
  return output_of(QStringLiteral(ZETRA_SOLVE), {"--extras", "--output", output, "--language",
                                                 QString::number(document().settings.mg_language)});
}

TEST(ResultMenu, LabelsFollowTheLanguage) {
  ASSERT_TRUE(main_screen_up());
  const QList<QAction*> actions = result_view()->actions();
  ASSERT_EQ(actions.size(), result_command_count);
  const int language = document().settings.mg_language;
  for (int i = 0; i < result_command_count; ++i) {
    const auto command = static_cast<result_command>(i);
    EXPECT_EQ(actions[i]->text().toStdString(),
              QString::fromStdString(std::string(result_command_label(language, command)))
                  .trimmed()
                  .toStdString());
  }
  EXPECT_EQ(actions[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
  EXPECT_EQ(actions[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
}

TEST(ResultMenu, CopiesTheSolvedDefaultEntryAsZetraSolvePrintsIt) {
  click("btn_solve2");
  ASSERT_TRUE(view_settled());
  QApplication::clipboard()->clear();
  result_view()->menu().copy();
  const QMimeData* data = QApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->text(), zetra_solve("text"));
  EXPECT_TRUE(data->hasHtml());
  EXPECT_TRUE(data->html().contains(
      QStringLiteral("<div class=\"fraction\" style=\"display:inline-block;")))
      << "the style sheet is written into the elements";

  result_view()->menu().copy_latex();
  EXPECT_EQ(QApplication::clipboard()->text(), zetra_solve("latex"));
  screenshot("result_solved_for_copy.png");
}

TEST(ResultMenu, CopiesTheHistoryWhenTheViewShowsIt) {
  click("btn_history");
  ASSERT_TRUE(view_settled());
  ASSERT_TRUE(document().session.mg_ishistory);
  result_view()->menu().copy();
  // The history's entry: the entered equation and the solution, no steps.
  const QString text = QApplication::clipboard()->text();
  EXPECT_TRUE(text.startsWith(QStringLiteral("−2.5x² − 10x + 5.2 = 0\nx₁ = −2 − 2√38/5")))
      << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("LCM")));
  click("btn_history");
  ASSERT_TRUE(view_settled());
}

TEST(ResultMenu, SavesThePageAsPdfWithTheRoots) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(result_view()->menu().file_name(QStringLiteral(".pdf")));
  bool done = false;
  bool ok = false;
  result_view()->menu().write_pdf(path, [&](bool written) {
    done = true;
    ok = written;
  });
  ASSERT_TRUE(wait_until([&] { return done; }, 30000));
  ASSERT_TRUE(ok);
  const QString info = output_of(QStringLiteral("pdfinfo"), {path});
  if (info.isEmpty()) GTEST_SKIP() << "pdfinfo (poppler-utils) is missing";
  const QString pages = info.section(QStringLiteral("Pages:"), 1).section(QLatin1Char('\n'), 0, 0);
  EXPECT_GE(pages.trimmed().toInt(), 1) << info.toStdString();
  const QString text = output_of(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
  EXPECT_TRUE(text.contains(QStringLiteral("-4.4657656"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("0.4657656"))) << text.toStdString();
}

TEST(ResultMenu, SavesTheHtmlAndNamesFilesAfterTheEquation) {
  EXPECT_EQ(result_view()->menu().file_name(QStringLiteral(".pdf")),
            QStringLiteral("−2.5x² − 10x + 5.2 = 0.pdf"));
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("page.html"));
  ASSERT_TRUE(result_view()->menu().write_html(path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().toStdString(), result_view()->document());
}

TEST(ResultMenu, AFileThatCannotBeWrittenIsReportedSo) {
  QTemporaryDir folder;
  const QString missing = folder.filePath(QStringLiteral("no/such/folder/page"));
  EXPECT_FALSE(result_view()->menu().write_html(missing + QStringLiteral(".html")));
  bool done = false;
  bool ok = true;
  result_view()->menu().write_pdf(missing + QStringLiteral(".pdf"), [&](bool written) {
    done = true;
    ok = written;
  });
  ASSERT_TRUE(wait_until([&] { return done; }, 30000));
  EXPECT_FALSE(ok);
}

}  // namespace
}  // namespace zetra

int main(int argc, char** argv) {
  return zetra::run_qt_tests(argc, argv, 100);
}
