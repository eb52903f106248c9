// The section after the worked solution in the desktop application on the real Qt host: two
// solves, one with real irrational roots and one with complex roots, each shown in the result
// view with the section scrolled into sight and left as a screenshot.
#include <gtest/gtest.h>

#include <QTest>
#include <QVariant>
#include <QWebEngineScript>
#include <string>

#include "qt_harness.hpp"
#include "solver/solve_session.hpp"

namespace zetra {
namespace {

// Types the three decimal cells (the operators stay "-" and "+"), presses Solve and checks that
// the view shows the application's page with the section; then scrolls the section into view
// and saves the window.
void solve_and_show_section(const QString& a, const QString& b, const QString& c,
                            const char* shot) {
  retype("ma_textFields_0_0", a);
  retype("ma_textFields_1_0", b);
  retype("ma_textFields_2_0", c);
  click("btn_solve2");
  ASSERT_TRUE(view_settled());

  entry_input entry;
  entry.cells = {{{a.toStdString(), "", ""}, {b.toStdString(), "", ""}, {c.toStdString(), "", ""}}};
  entry.operators = {"-", "+"};
  solve_session reference(document().settings.mg_language);
  reference.extras_theme = [] { return document().settings.mg_bgcolor; };
  reference.btn_solve2Click(entry);
  ASSERT_EQ(result_view()->document(), reference.shown_page());
  ASSERT_NE(result_view()->document().find("<svg "), std::string::npos);

  // The page runs no script of its own; the application's world may still scroll it.
  double scrolled = -1;
  result_view()->page()->runJavaScript(
      QStringLiteral("document.querySelector('.extras').scrollIntoView(); window.scrollY;"),
      QWebEngineScript::ApplicationWorld,
      [&scrolled](const QVariant& y) { scrolled = y.toDouble(); });
  ASSERT_TRUE(wait_until([&scrolled] { return scrolled >= 0; }));
  EXPECT_GT(scrolled, 0) << "the section lies below the steps";
  QTest::qWait(400);
  screenshot(shot);
}

TEST(QtExtras, StartsOnTheMainScreen) {
  ASSERT_TRUE(main_screen_up());
}

TEST(QtExtras, IrrationalRootsShowTheParabolaWithBothRoots) {
  // -2.5x² - 10x + 5.2 = 0: x = -2 -+ 2√38/5
  solve_and_show_section("-2.5", "10", "5.2", "extras_irrational_roots.png");
}

TEST(QtExtras, ComplexRootsShowTheParabolaAndItsVertexAlone) {
  // x² + 2x + 5 = 0: x = -1 -+ 2i
  solve_and_show_section("1", "-2", "5", "extras_complex_roots.png");
}

}  // namespace
}  // namespace zetra

int main(int argc, char** argv) {
  return zetra::run_qt_tests(argc, argv, 100);
}
