// The desktop application on the real Qt host, under a virtual X display: start-up, typing,
// Solve, the history, the entry modes, the settings screen, themes, a resize and a document
// too large for setHtml. The steps run in order on one application, as a user would go, and
// each leaves a screenshot in the build folder.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "app/settings_file.hpp"
#include "host/qt/qt_button.hpp"
#include "host/qt/qt_html_view.hpp"
#include "present/result_page.hpp"
#include "qt_harness.hpp"
#include "solver/solve_session.hpp"

namespace zetra {
namespace {

// The page the result view must show for an entry: solve_session's own with the section after
// the worked solution, at the desktop's base font size, the page zetra-solve --extras --output
// page prints.
std::string expected_page(const entry_input& entry) {
  solve_session session(document().settings.mg_language, desktop_font_size);
  const int theme = document().settings.mg_bgcolor;
  session.extras_theme = [theme] { return theme; };
  session.btn_solve2Click(entry);
  return session.shown_page();
}

// What zetra-solve prints for the same cells, in the application's language.
std::string zetra_solve_page(const QString& cells) {
  QProcess tool;
  QStringList arguments{"--extras",
                        "--output",
                        "page",
                        "--language",
                        QString::number(document().settings.mg_language),
                        "--"};
  arguments += cells.split(QLatin1Char(' '));
  tool.start(QStringLiteral(ZETRA_SOLVE), arguments);
  if (!tool.waitForFinished(20000)) return "<zetra-solve did not finish>";
  QByteArray out = tool.readAllStandardOutput();
  if (out.endsWith('\n')) out.chop(1);
  return out.toStdString();
}

// The longest pause of the event loop while `act` runs and the result view settles.
std::int64_t longest_pause(const std::function<void()>& act) {
  std::int64_t longest = 0;
  std::int64_t last = host().now_ms();
  QTimer heartbeat;
  QObject::connect(&heartbeat, &QTimer::timeout, [&] {
    const std::int64_t now = host().now_ms();
    longest = std::max(longest, now - last);
    last = now;
  });
  heartbeat.start(5);
  act();
  EXPECT_TRUE(view_settled());
  return longest;
}

TEST(QtHost, StartsWithTheSplashThenShowsTheMainScreen) {
  EXPECT_TRUE(document().splash_shown());
  EXPECT_NE(find("splash_square"), nullptr);
  QTest::qWait(100);
  screenshot("splash.png");
  ASSERT_TRUE(main_screen_up());
  EXPECT_EQ(find("splash_square"), nullptr);
  EXPECT_EQ(document().size.mg_screen_width, 1136);
  EXPECT_EQ(document().size.mg_screen_height, 640);
  EXPECT_EQ(text_of("ma_textFields_0_0"), "-2.5");
  EXPECT_EQ(text_of("ma_textFields_1_0"), "10");
  EXPECT_EQ(text_of("ma_textFields_2_0"), "5.2");
  EXPECT_EQ(find<QComboBox>("ma_Operators_0")->currentText(), "-");
  EXPECT_EQ(find<QComboBox>("ma_Operators_1")->currentText(), "+");
  EXPECT_FALSE(find<qt_button>("btn_history")->isEnabled());
  screenshot("main_decimal_form1.png");
}

TEST(QtHost, WindowCarriesTheApplicationIcon) {
  const QIcon icon = host().window().windowIcon();
  ASSERT_FALSE(icon.isNull());
  for (const int size : {16, 32, 48, 64, 128, 256}) {
    EXPECT_EQ(icon.pixmap(size, size).size(), QSize(size, size)) << size;
  }
}

TEST(QtHost, CellsKeepOnlyTheirCharactersAndLength) {
  retype("ma_textFields_0_0", "1a,5b");
  EXPECT_EQ(text_of("ma_textFields_0_0"), "1.5");  // the comma normalised, letters dropped
  retype("ma_textFields_0_0", "123456789");
  EXPECT_EQ(text_of("ma_textFields_0_0"), "1234567");
  // A paste keeps the allowed characters that fit.
  auto* cell = find<QLineEdit>("ma_textFields_0_0");
  cell->selectAll();
  QApplication::clipboard()->setText(QStringLiteral("x-7y.25 "));
  QTest::keyClick(cell, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(cell->text(), "-7.25");
}

TEST(QtHost, TabMovesAlongTheRowAndEnterSolves) {
  retype("ma_textFields_0_0", "2");
  auto* a = find<QLineEdit>("ma_textFields_0_0");
  QTest::keyClick(a, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), host().find("ma_Operators_0"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), host().find("ma_textFields_1_0"));
  retype("ma_textFields_1_0", "2");
  retype("ma_textFields_2_0", "-1");

  // Enter in a cell presses Solve; the window keeps answering meanwhile.
  EXPECT_LT(
      longest_pause([] { QTest::keyClick(find<QLineEdit>("ma_textFields_2_0"), Qt::Key_Return); }),
      2000);

  entry_input entry;
  entry.cells = {{{"2", "", ""}, {"2", "", ""}, {"-1", "", ""}}};
  entry.operators = {"-", "+"};
  const std::string page = expected_page(entry);
  EXPECT_EQ(result_view()->document(), page);
  EXPECT_EQ(result_view()->document(), zetra_solve_page("2 -2 -1")) << "zetra-solve shows the same";
  EXPECT_NE(page.find("sqrtsign"), std::string::npos) << "the roots carry a root sign";
  EXPECT_TRUE(find<qt_button>("btn_history")->isEnabled());
  EXPECT_FALSE(find<qt_button>("btn_solve2")->pressed());  // back to normal when the touch ends
  screenshot("main_solved_roots.png");
}

TEST(QtHost, HistoryButtonShowsTheHistoryAndBack) {
  click("btn_history");
  ASSERT_TRUE(view_settled());
  EXPECT_TRUE(document().session.mg_ishistory);
  EXPECT_EQ(result_view()->document(), document().session.shown_page());
  screenshot("main_history.png");
  click("btn_history");
  ASSERT_TRUE(view_settled());
  EXPECT_FALSE(document().session.mg_ishistory);
}

TEST(QtHost, FractionModeAndBackKeepsEachModesEntry) {
  click("btn_format2_1");
  ASSERT_TRUE(wait_until([] { return find("ma_textFields_2_2") != nullptr; }));
  ASSERT_TRUE(view_settled());
  EXPECT_EQ(text_of("ma_textFields_0_0"), "-");
  EXPECT_EQ(text_of("ma_textFields_0_1"), "1");
  EXPECT_EQ(text_of("ma_textFields_0_2"), "2");
  EXPECT_EQ(host().with_role("fraction_bar").size(), 3u);
  retype("ma_textFields_1_1", "12x-3");
  EXPECT_EQ(text_of("ma_textFields_1_1"), "123");  // a numerator takes digits only
  screenshot("main_fraction_form1.png");

  click("btn_format2_2");
  ASSERT_TRUE(wait_until([] { return find("ma_textFields_0_1") == nullptr; }));
  ASSERT_TRUE(view_settled());
  EXPECT_EQ(text_of("ma_textFields_0_0"), "2");
  EXPECT_EQ(text_of("ma_textFields_1_0"), "2");
  EXPECT_EQ(text_of("ma_textFields_2_0"), "-1");
}

TEST(QtHost, SettingsScreenInAboutAndSettingsMode) {
  click("btn_info");  // through its label, which lets touches through
  ASSERT_TRUE(wait_until([] { return find("btn_ok") != nullptr; }));
  EXPECT_EQ(host().shown_scene(), scene_id::scene2);
  EXPECT_NE(find("btn_terms"), nullptr);
  QTest::qWait(200);
  screenshot("settings_about.png");

  click("btn_settings");
  ASSERT_TRUE(wait_until([] { return find("btncolor_0_0") != nullptr; }));
  ASSERT_TRUE(wait_until([] { return find("btncolor_0_0")->isVisible(); }));
  QTest::qWait(200);
  screenshot("settings_settings.png");
}

TEST(QtHost, LanguageListOpensAndClosesWithItsNotifications) {
  auto* list = find<QComboBox>("btn_language");
  ASSERT_NE(list, nullptr);
  const int language = document().settings.mg_language;
  click("m_Triangle21");  // the closed marker opens the list
  ASSERT_TRUE(wait_until([list] { return list->view()->isVisible(); }));
  EXPECT_FALSE(find("btn_ok")->isVisible());  // nothing under the open list can be pressed
  EXPECT_TRUE(find("m_Triangle22")->isVisible());
  QTest::qWait(100);
  screenshot("settings_language_open.png");
  QTest::keyClick(list->view(), Qt::Key_Escape);
  ASSERT_TRUE(wait_until([list] { return !list->view()->isVisible(); }));
  EXPECT_TRUE(find("btn_ok")->isVisible());
  EXPECT_FALSE(find("m_Triangle22")->isVisible());
  EXPECT_EQ(document().settings.mg_language, language);
}

TEST(QtHost, FormListPicksForm3) {
  auto* list = find<QComboBox>("btn_format");
  ASSERT_NE(list, nullptr);
  click(list);
  ASSERT_TRUE(wait_until([list] { return list->view()->isVisible(); }));
  // A list ignores a release right after it opened, as the end of the click that opened it.
  QTest::qWait(QApplication::doubleClickInterval() + 100);
  QAbstractItemView* items = list->view();
  QTest::mouseClick(items->viewport(), Qt::LeftButton, {},
                    items->visualRect(items->model()->index(2, 0)).center());
  ASSERT_TRUE(wait_until([list] { return !list->view()->isVisible(); }));
  EXPECT_EQ(document().settings.mg_format, 3);
}

TEST(QtHost, ThemeSwatchThenOkShowsTheMainScreenInForm3) {
  // A swatch shows its pressed look while held and rebuilds the screen at the release.
  click("btncolor_4_0");
  ASSERT_TRUE(wait_until([] { return document().settings.mg_bgcolor == 4; }));
  ASSERT_TRUE(wait_until([] { return find("btncolor_4_0") != nullptr; }));
  QTest::qWait(200);
  screenshot("settings_theme4.png");

  click("btn_ok");
  ASSERT_TRUE(main_screen_up());
  EXPECT_EQ(host().shown_scene(), scene_id::scene1);
  EXPECT_EQ(find("ma_textFields_2_0"), nullptr);  // two rows in form 3
  EXPECT_NE(find("ma_textFields_1_0"), nullptr);
  EXPECT_TRUE(find<qt_button>("btn_history")->isEnabled()) << "the history survives the visit";
  screenshot("main_form3_theme4.png");

  QFile file(QDir(app->storage.path()).filePath(QString::fromUtf8(settings_file_name.data())));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray saved = file.readAll();
  EXPECT_TRUE(saved.startsWith("btncolor_4_")) << saved.constData();
  EXPECT_TRUE(saved.contains("mg_format_3;")) << saved.constData();
}

TEST(QtHost, FractionModeInForm3AndAnotherTheme) {
  click("btn_info");
  ASSERT_TRUE(wait_until([] { return find("btncolor_6_0") != nullptr; }));
  click("btncolor_6_0");
  ASSERT_TRUE(wait_until([] { return document().settings.mg_bgcolor == 6; }));
  ASSERT_TRUE(wait_until([] { return find("btn_ok") != nullptr; }));
  click("btn_ok");
  ASSERT_TRUE(main_screen_up());
  click("btn_format2_1");
  ASSERT_TRUE(wait_until([] { return find("ma_textFields_1_2") != nullptr; }));
  ASSERT_TRUE(view_settled());
  EXPECT_EQ(find("ma_textFields_2_0"), nullptr);
  screenshot("main_fraction_form3_theme6.png");
}

TEST(QtHost, ResizeLaysTheScreenOutAgain) {
  host().window().resize(900, 560);
  ASSERT_TRUE(wait_until([] {
    return document().size.mg_screen_width == 900 && document().size.mg_screen_height == 560;
  }));
  ASSERT_TRUE(main_screen_up());
  QWidget* background = find("r_background");
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->geometry(), QRect(0, 0, 900, 560));
  const QRect view = result_view()->geometry();
  EXPECT_LE(view.right(), 900);
  EXPECT_LE(view.bottom(), 560);
  screenshot("main_resized_900x560.png");
}

// A desktop window cannot be locked to landscape: held upright, it shows the landscape screen
// scaled to its width, whole, and keeps what was typed and shown.
TEST(QtHost, UprightWindowShowsTheWholeScreenAndKeepsTheWork) {
  retype("ma_textFields_0_0", "3");
  click("btn_solve2");
  ASSERT_TRUE(view_settled());
  const std::string solved = result_view()->document();
  host().window().resize(600, 900);
  ASSERT_TRUE(wait_until([] { return document().size.mg_screen_width == 600; }));
  ASSERT_TRUE(main_screen_up());
  EXPECT_EQ(text_of("ma_textFields_0_0"), QStringLiteral("3"));
  EXPECT_EQ(result_view()->document(), solved);
  const QRect window(0, 0, 600, 900);
  for (QWidget* control : host().window().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control->isVisible()) {
      EXPECT_TRUE(window.contains(control->geometry())) << control->objectName().toStdString();
    }
  }
  EXPECT_GT(find("btn_clear")->geometry().top(), 800);  // on the bottom edge, not cut off
  screenshot("main_upright_600x900.png");
  host().window().resize(900, 560);
  ASSERT_TRUE(wait_until([] { return document().size.mg_screen_width == 900; }));
  ASSERT_TRUE(main_screen_up());
}

TEST(QtHost, LargeCoefficientsInForm3SolveWithoutBlocking) {
  click("btn_format2_2");
  ASSERT_TRUE(wait_until([] { return find("ma_textFields_0_1") == nullptr; }));
  retype("ma_textFields_0_0", "9999999");
  retype("ma_textFields_1_0", "-999998");
  EXPECT_LT(longest_pause([] { click("btn_solve2"); }), 2000);
  entry_input entry;
  entry.form = 3;
  entry.cells = {{{"9999999", "", ""}, {"-999998", "", ""}, {"", "", ""}}};
  entry.operators = {"-", "+"};
  EXPECT_EQ(result_view()->document(), expected_page(entry));
}

TEST(QtHost, ClearAnswersATouch) {
  static QPointingDevice* const touch = QTest::createTouchDevice();
  QWidget& window = host().window();
  QWidget* clear = host().find("btn_clear");
  ASSERT_NE(clear, nullptr);
  const QPoint at = clear->geometry().center();
  QTest::touchEvent(&window, touch).press(0, at, &window);
  QTest::touchEvent(&window, touch).release(0, at, &window);
  ASSERT_TRUE(wait_until([] { return text_of("ma_textFields_0_0").isEmpty(); }));
  EXPECT_EQ(text_of("ma_textFields_1_0"), "");
  EXPECT_EQ(find<QComboBox>("ma_Operators_0")->currentText(), "+");
  EXPECT_FALSE(find<qt_button>("btn_clear")->pressed());
}

TEST(QtHost, DocumentTooLargeForSetHtmlStillShows) {
  auto& view = dynamic_cast<qt_html_view&>(host().make_html_view("large_view", "test"));
  view.attach({0, 0, 400, 300});
  std::string large = "<html><body><p id=\"mark\">large document</p>";
  while (large.size() < 3 * 1024 * 1024) large += "<p>filler &lt; filler &gt; filler</p>";
  large += "</body></html>";
  view.load(large);
  ASSERT_TRUE(wait_until([&view] { return view.settled(); }, 30000));
  QString text;
  bool answered = false;
  view.page()->toPlainText([&](const QString& t) {
    text = t.left(100);
    answered = true;
  });
  ASSERT_TRUE(wait_until([&] { return answered; }));
  EXPECT_TRUE(text.startsWith("large document")) << text.toStdString();
  host().remove(view);
}

// The text Chromium shows in `view`, and the result of a script of the application's world.
// A document just put in place can read as empty until Chromium has laid it out (the
// documents here all have text): the text is asked for again until it comes.
QString shown_text(qt_html_view& view) {
  QString text;
  EXPECT_TRUE(wait_until([&] {
    bool answered = false;
    view.page()->toPlainText([&](const QString& t) {
      text = t;
      answered = true;
    });
    return wait_until([&] { return answered; }) && !text.isEmpty();
  }));
  return text;
}

QVariant run_in_view(qt_html_view& view, const QString& script) {
  QVariant result;
  bool answered = false;
  view.page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [&](const QVariant& r) {
    result = r;
    answered = true;
  });
  EXPECT_TRUE(wait_until([&] { return answered; }));
  return result;
}

TEST(QtHost, LaterDocumentsTakeThePlaceOfTheOneShownWithoutANavigation) {
  auto& view = dynamic_cast<qt_html_view&>(host().make_html_view("replaced_view", "test"));
  view.attach({0, 0, 400, 300});
  int navigations = 0;
  QObject::connect(view.page(), &QWebEnginePage::loadStarted, [&] { ++navigations; });
  std::string large = "<!DOCTYPE HTML><html><body><p>large document</p>";
  while (large.size() < 3 * 1024 * 1024) large += "<p>filler</p>";
  large += "</body></html>";
  struct shown {
    std::string document;
    QString text;  ///< how the text begins
    int navigations;
  };
  const std::vector<shown> documents = {
      {"<!DOCTYPE HTML><html><body><p>first</p></body></html>", "first", 1},
      // Quotes, backslashes, a line separator, script-like text and a script of the page's own:
      // the text arrives as it is, and the page's script does not run.
      {"<!DOCTYPE HTML><html><head><title>second</title></head><body><p>\"q\" 'a' \\ ` ${x} "
       "\xe2\x80\xa8 &lt;/script&gt; \xc3\xa4</p><script>document.title = 'ran';</script>"
       "</body></html>",
       "\"q\" 'a' \\ ` ${x} \u2028 </script> \u00e4", 1},
      {large, "large document", 2},  // too large for a data address: served by the store
      {"<!DOCTYPE HTML><html><body><p>after the large one</p></body></html>", "after the large one",
       2},
      // Another compatibility mode would lay the page out otherwise in place: a navigation.
      {"<html><body><p>no document type</p></body></html>", "no document type", 3},
  };
  for (const shown& d : documents) {
    view.load(d.document);
    ASSERT_TRUE(wait_until([&view] { return view.settled(); }, 30000));
    EXPECT_TRUE(shown_text(view).startsWith(d.text)) << d.text.toStdString();
    EXPECT_EQ(navigations, d.navigations) << d.text.toStdString();
    if (d.text.startsWith('"')) {
      EXPECT_EQ(run_in_view(view, QStringLiteral("document.title")).toString(), "second");
    }
  }
  host().remove(view);
}

TEST(QtHost, ADocumentPutInPlaceStartsAtTheTop) {
  auto& view = dynamic_cast<qt_html_view&>(host().make_html_view("scrolled_view", "test"));
  view.attach({0, 0, 400, 300});
  const std::string tall = "<!DOCTYPE HTML><html><body><div style=\"height:5000px\">tall</div>";
  view.load(tall + "</body></html>");
  ASSERT_TRUE(wait_until([&view] { return view.settled(); }, 30000));
  EXPECT_GT(
      run_in_view(view, QStringLiteral("window.scrollTo(0, 2000); window.scrollY;")).toDouble(), 0);
  view.load(tall + "<p>again</p></body></html>");
  ASSERT_TRUE(wait_until([&view] { return view.settled(); }, 30000));
  EXPECT_EQ(run_in_view(view, QStringLiteral("window.scrollY")).toDouble(), 0);
  host().remove(view);
}

TEST(QtHost, HeadOfADocumentRunsThroughItsBodyStartTag) {
  struct split {
    std::string_view document;
    std::string_view head;  ///< empty: the document is replaced whole
  };
  const std::vector<split> cases = {
      {"<!DOCTYPE HTML><head><style>p{}</style></head><body style=\"a:b\"><p>x</p></body>",
       "<!DOCTYPE HTML><head><style>p{}</style></head><body style=\"a:b\">"},
      {"<html><body><p>x</p></body></html>", "<html><body>"},
      {"<body></body>", "<body>"},
      // Text after the end would land in the body: such a document is not split.
      {"<html><body><p>x</p></body></html>\n", ""},
      {"<html><body><p>x</p></body><p>after</p>", ""},
      {"<html><body><p>x</p>", ""},
      {"<p>no body</p>", ""},
      {"<body", ""},
      // A '>' inside an attribute value is not the end of the tag.
      {"<body title=\"a>b\">x</body>", ""},
      {"<body title='a>b'>x</body>", ""},
  };
  for (const split& c : cases) {
    EXPECT_EQ(qt_html_view::head_of(c.document), c.head) << c.document;
  }
}

TEST(QtHost, ADocumentWithTheHeadShownGetsOnlyItsBodyAndShowsAsIfLoadedAfresh) {
  auto& view = dynamic_cast<qt_html_view&>(host().make_html_view("body_view", "test"));
  view.attach({0, 0, 400, 300});
  int navigations = 0;
  QObject::connect(view.page(), &QWebEnginePage::loadStarted, [&] { ++navigations; });
  const std::string head = "<!DOCTYPE HTML><head><style>p{color:rgb(1, 2, 3)}</style></head>";
  const std::string other_head = "<!DOCTYPE HTML><head><style>p{color:rgb(4, 5, 6)}</style></head>";
  struct shown {
    std::string document;
    std::string colour;  ///< of the first paragraph, from the head's style sheet
  };
  const std::vector<shown> documents = {
      {head + "<body style=\"margin:3px\"><p>first</p></body>", "rgb(1, 2, 3)"},
      // Only the body's contents change; text that looks like tags and a script stay text and
      // an element that does not run.
      {head + "<body style=\"margin:3px\"><p id=\"x\">&lt;/body&gt; second</p><svg><title>t</title>"
              "</svg><script>document.title = 'ran';</script></body></html>",
       "rgb(1, 2, 3)"},
      {other_head + "<body style=\"margin:3px\"><p>third</p></body>", "rgb(4, 5, 6)"},
      {other_head + "<body style=\"margin:4px\"><p>fourth</p></body>", "rgb(4, 5, 6)"},
      {other_head + "<body style=\"margin:4px\"><p>fifth</p></body>", "rgb(4, 5, 6)"},
  };
  const QString dom = QStringLiteral("document.documentElement.outerHTML");
  for (const shown& d : documents) {
    // Each document is loaded afresh too, in a view of its own, to compare with.
    auto& fresh = dynamic_cast<qt_html_view&>(host().make_html_view("fresh_view", "test"));
    fresh.attach({0, 300, 400, 300});
    view.load(d.document);
    fresh.load(d.document);
    ASSERT_TRUE(wait_until([&] { return view.settled() && fresh.settled(); }, 30000));
    EXPECT_EQ(run_in_view(view, dom).toString(), run_in_view(fresh, dom).toString()) << d.document;
    EXPECT_EQ(
        run_in_view(view, QStringLiteral("getComputedStyle(document.querySelector('p')).color"))
            .toString()
            .toStdString(),
        d.colour);
    EXPECT_EQ(run_in_view(view, QStringLiteral("document.title")).toString(), "");
    host().remove(fresh);
  }
  EXPECT_EQ(navigations, 1);
  host().remove(view);
}

TEST(QtHost, ADocumentAfterTheRendererEndedIsLoadedAfresh) {
  auto& view = dynamic_cast<qt_html_view&>(host().make_html_view("crashed_view", "test"));
  view.attach({0, 0, 400, 300});
  view.load("<!DOCTYPE HTML><html><body><p>before</p></body></html>");
  ASSERT_TRUE(wait_until([&view] { return view.settled(); }, 30000));
  bool ended = false;
  QObject::connect(view.page(), &QWebEnginePage::renderProcessTerminated, [&] { ended = true; });
  ASSERT_GT(view.page()->renderProcessPid(), 0);
  ::kill(static_cast<pid_t>(view.page()->renderProcessPid()), SIGKILL);
  ASSERT_TRUE(wait_until([&] { return ended; }));
  view.load("<!DOCTYPE HTML><html><body><p>after</p></body></html>");
  ASSERT_TRUE(wait_until([&view] { return view.settled(); }, 30000));
  EXPECT_TRUE(shown_text(view).startsWith("after"));
  host().remove(view);
}

TEST(QtHost, PagesHandLinksToTheBrowserAndLoadOnlyTheirOwnDocuments) {
  QWebEngineProfile profile;
  std::vector<QUrl> opened;
  qt_page page(&profile, nullptr, [&opened](const QUrl& url) { opened.push_back(url); });
  const QUrl link(QStringLiteral("https://support.zetra.example/"));
  EXPECT_FALSE(page.acceptNavigationRequest(link, QWebEnginePage::NavigationTypeLinkClicked, true));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], link);
  EXPECT_FALSE(page.acceptNavigationRequest(QUrl(QStringLiteral("file:///etc/passwd")),
                                            QWebEnginePage::NavigationTypeLinkClicked, true));
  EXPECT_EQ(opened.size(), 1u);  // only web and mail addresses go to the browser
  EXPECT_FALSE(page.acceptNavigationRequest(link, QWebEnginePage::NavigationTypeTyped, true));
  EXPECT_TRUE(page.acceptNavigationRequest(QUrl(QStringLiteral("data:text/html,x")),
                                           QWebEnginePage::NavigationTypeTyped, true));
  EXPECT_FALSE(page.acceptNavigationRequest(QUrl(QStringLiteral("data:text/html,x")),
                                            QWebEnginePage::NavigationTypeTyped, false));
}

TEST(QtHost, StorageKeepsWholeFilesInItsOwnFolder) {
  EXPECT_EQ(host().storage_folder(), app->storage.path());
  EXPECT_FALSE(host().file_exists("probe.txt"));
  EXPECT_EQ(host().read_file("probe.txt", 64), std::nullopt);
  EXPECT_TRUE(host().write_file("probe.txt", "one;\xc3\xa9;"));
  EXPECT_TRUE(host().write_file("probe.txt", "two;"));  // replaced whole, not appended
  EXPECT_EQ(host().read_file("probe.txt", 64), "two;");
  EXPECT_FALSE(host().write_file("../escape.txt", "x"));
  EXPECT_FALSE(host().write_file("a/b.txt", "x"));
  EXPECT_FALSE(host().write_file("", "x"));
  EXPECT_FALSE(QFile::exists(QDir(app->storage.path()).filePath(QStringLiteral("../escape.txt"))));
}

}  // namespace
}  // namespace zetra

int main(int argc, char** argv) {
  return zetra::run_qt_tests(argc, argv, 100);
}
