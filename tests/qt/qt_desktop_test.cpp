// The desktop application's own behaviour on the real Qt host: typing into the cells as a user
// does, the storage's view of the settings file, and a quiet terminal.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "qt_harness.hpp"

namespace zetra {
namespace {

// The tests share one application and build on each other's state, so the start-up has to be over
// before the first of them touches a control.
TEST(QtDesktop, StartsOnTheMainScreen) {
  ASSERT_TRUE(main_screen_up());
}

// The rows are typed key by key, so each separator or sign meets the text left by the key before
// it. In "3-,,7" the two commas end as one point, and the minus after the digit stays: "3-.7".
TEST(QtDesktop, DecimalCellsNormaliseEveryEditAsItIsTyped) {
  struct row {
    const char* typed;
    const char* shown;
  };
  const row rows[] = {
      {"1,,5", "1.5"},  // not "15.": two shortened edits in a row
      {"3-,,7", "3-.7"}, {"1.,5", "1.5"}, {"2.,5", "2.5"}, {"1..5", "1.5"},
      {"--5", "-5"},     {"1,5", "1.5"},  {",,,,9", ".9"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.typed);
    retype("ma_textFields_0_0", QString::fromLatin1(r.typed));
    auto* cell = find<QLineEdit>("ma_textFields_0_0");
    EXPECT_EQ(cell->text(), QString::fromLatin1(r.shown));
    EXPECT_EQ(cell->cursorPosition(), cell->text().size()) << "the caret stays at the end";
  }
}

// The columns of the cell's picture that hold text: pixels far from the white face.
std::pair<int, int> inked_columns(QWidget* cell) {
  // The columns are pixels of the grabbed image. They can be compared with widget widths only
  // while one image pixel stands for one widget unit.
  const QImage image = cell->grab().toImage();
  int first = image.width();
  // Without any ink the result is {width, -1}, a first column that lies beyond the last.
  int last = -1;
  for (int x = 0; x < image.width(); ++x) {
    for (int y = 0; y < image.height(); ++y) {
      if (qGray(image.pixel(x, y)) < 160) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
  }
  return {first, last};
}

TEST(QtDesktop, AFullDecimalCellShowsEveryCharacter) {
  // The room in a cell is judged at this window size, so a different size has to stop the test
  // before it measures anything.
  ASSERT_EQ(host().window().size(), QSize(1136, 640));
  for (const char* text : {"1234567", "-123456", "8888888"}) {
    SCOPED_TRACE(text);
    retype("ma_textFields_0_0", QString::fromLatin1(text));
    auto* cell = find<QLineEdit>("ma_textFields_0_0");
    ASSERT_EQ(cell->text(), QString::fromLatin1(text));
    cell->setCursorPosition(0);  // a text that does not fit would scroll its head away
    // The widths below depend on the font. A substituted family is reported by itself here instead
    // of only as a puzzling width.
    EXPECT_EQ(QFontInfo(cell->font()).family(), QStringLiteral("Liberation Sans"));
    const QFontMetrics metrics(cell->font());
    // The font's own measure is checked first, then the painted pixels, which also show text that
    // is cut off or scrolled.
    EXPECT_LT(metrics.horizontalAdvance(cell->text()), cell->width() - 8);
    const auto [first, last] = inked_columns(cell);
    EXPECT_GT(first, 1) << "clear of the left edge";
    EXPECT_LT(last, cell->width() - 2) << "clear of the right edge";
  }
  retype("ma_textFields_0_0", "1234567");
  screenshot("main_decimal_1234567.png");
  // Puts the start-up value back, since later tests use the same cell.
  retype("ma_textFields_0_0", "-2.5");
}

// The first letter of a label, as the window shows it: the rows (in window coordinates) of the
// first run of inked columns inside the widget's box, ink being pixels far from the box's corner.
std::pair<int, int> first_letter_rows(QWidget* widget) {
  // The window is grabbed rather than the widget, so the picture holds whatever is painted in that
  // box, including other widgets lying over it.
  const QRect box(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
  const QImage image = widget->window()->grab(box).toImage();
  // Ink is measured as distance from the corner's grey, so light text on a dark face counts just
  // as dark text on a light one.
  const int face = qGray(image.pixel(0, 0));
  const auto inked = [&](int x, int y) { return std::abs(qGray(image.pixel(x, y)) - face) > 90; };
  // If nothing is inked, top stays at the image height and bottom at -1. The callers' check that
  // bottom exceeds top then fails.
  int top = image.height();
  int bottom = -1;
  bool in_letter = false;
  for (int x = 0; x < image.width(); ++x) {
    bool column_inked = false;
    for (int y = 0; y < image.height(); ++y) {
      if (inked(x, y)) {
        column_inked = true;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    // The first clear column after some ink ends the letter. Going on would take in the "g" of
    // "Settings", whose descender would pull the bottom row down.
    if (in_letter && !column_inked) break;
    in_letter = in_letter || column_inked;
  }
  return {box.y() + top, box.y() + bottom};
}

TEST(QtDesktop, SettingsStandsLevelWithFractionsAndDecimals) {
  // "S" and "F" have neither descenders nor accents: their ink spans the same rows when the
  // labels stand on one line.
  const auto [settings_top, settings_bottom] = first_letter_rows(find<QWidget>("btn_info_label"));
  const auto [fractions_top, fractions_bottom] = first_letter_rows(find<QWidget>("btn_format2_1"));
  ASSERT_GT(settings_bottom, settings_top);
  ASSERT_GT(fractions_bottom, fractions_top);
  // Top plus bottom is twice the middle row, so a tolerance of 4 allows the middles to differ by
  // two pixels. Rows 10..20 and 12..22 give 30 and 34 and still pass.
  EXPECT_NEAR(settings_top + settings_bottom, fractions_top + fractions_bottom, 4)
      << "Settings " << settings_top << ".." << settings_bottom << ", Fractions " << fractions_top
      << ".." << fractions_bottom;
}

// The caret stands between "1" and "5" when the two commas arrive, and must end right after the
// single point they leave. The last key proves it: typed there, "2" gives "1.25", while a caret
// thrown to the end would give "1.52".
TEST(QtDesktop, NormalisingInTheMiddleKeepsTheCaretThere) {
  retype("ma_textFields_0_0", "15");
  auto* cell = find<QLineEdit>("ma_textFields_0_0");
  cell->setCursorPosition(1);
  QTest::keyClicks(cell, ",,");
  EXPECT_EQ(cell->text(), "1.5");
  EXPECT_EQ(cell->cursorPosition(), 2);
  QTest::keyClicks(cell, "2");
  EXPECT_EQ(cell->text(), "1.25");
}

TEST(QtDesktop, ADirectoryInPlaceOfTheSettingsFileExists) {
  const QDir folder(app->storage.path());
  ASSERT_TRUE(folder.mkpath(QStringLiteral("zetra_dat.txt")));
  EXPECT_TRUE(host().file_exists("zetra_dat.txt")) << "it exists and cannot be read";
  EXPECT_EQ(host().read_file("zetra_dat.txt", 64), std::nullopt);
  EXPECT_FALSE(host().file_exists("absent.txt"));
  // The settings test further down opens a file of this very name, so the directory must not stay
  // behind.
  ASSERT_TRUE(QDir(folder.filePath(QStringLiteral("zetra_dat.txt"))).removeRecursively());
}

// The placeholder lets a comparison fail with a readable name when no widget has the focus.
QString focused_name() {
  QWidget* focused = QApplication::focusWidget();
  return focused == nullptr ? QStringLiteral("<none>") : focused->objectName();
}

void press_key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* focused = QApplication::focusWidget();
  // Without a focused widget the key goes to the window, so a lost focus does not end in a null
  // pointer.
  QTest::keyClick(focused != nullptr ? focused : &host().window(), static_cast<Qt::Key>(key),
                  modifiers);
}

// Tab from the focused control once round the chain: the names in the order Tab visits them.
std::vector<QString> tab_round() {
  std::vector<QString> visited{focused_name()};
  // The cap ends the walk if Tab never comes back to the starting name. The starting name is
  // listed once, at position 0.
  for (int i = 0; i < 60; ++i) {
    press_key(Qt::Key_Tab);
    if (focused_name() == visited.front()) break;
    visited.push_back(focused_name());
  }
  return visited;
}

bool tab_to(const QString& name) {
  // Presses nothing if the control already has the focus. A name that Tab does not reach within 60
  // steps gives false.
  for (int i = 0; i < 60 && focused_name() != name; ++i) press_key(Qt::Key_Tab);
  return focused_name() == name;
}

std::ptrdiff_t position(const std::vector<QString>& names, const char* name) {
  const auto at = std::find(names.begin(), names.end(), QString::fromLatin1(name));
  // An absent name gives -1, which is smaller than any real position. An order check with it on
  // the left would therefore pass, so presence needs a check of its own.
  return at == names.end() ? -1 : at - names.begin();
}

TEST(QtDesktop, EscapeOnTheMainScreenClosesAnOpenSignList) {
  auto* sign = find<QComboBox>("ma_Operators_0");
  ASSERT_NE(sign, nullptr);
  sign->setFocus();
  press_key(Qt::Key_Space);  // a focused list opens with Space
  ASSERT_TRUE(wait_until([sign] { return sign->view()->isVisible(); }));
  // The open list is a popup with its own view, so Escape is sent there. The second Escape goes to
  // whatever has the focus on the main screen.
  QTest::keyClick(sign->view(), Qt::Key_Escape);
  ASSERT_TRUE(wait_until([sign] { return !sign->view()->isVisible(); }));
  press_key(Qt::Key_Escape);  // nothing to close: the main screen stays
  // Leaves time for an unwanted screen change to happen before the checks look for it.
  QTest::qWait(100);
  EXPECT_EQ(host().shown_scene(), scene_id::scene1);
  EXPECT_NE(find("btn_solve2"), nullptr);
}

TEST(QtDesktop, SettingsScreenWorksWithTheKeyboardAlone) {
  auto* cell = find<QLineEdit>("ma_textFields_0_0");
  cell->setFocus();
  ASSERT_TRUE(tab_to(QStringLiteral("btn_info")));
  press_key(Qt::Key_Return);
  ASSERT_TRUE(wait_until([] { return find("btn_ok") != nullptr; }));
  // The round below starts from the focused control, so OK is at position 0 in it and its place is
  // not compared with the tabs.
  EXPECT_EQ(focused_name(), QStringLiteral("btn_ok"));

  // About mode: the tabs first (the top bar), the links, OK.
  const std::vector<QString> about = tab_round();
  for (const char* name :
       {"btn_about", "btn_settings", "btn_terms", "btn_ok", "m_HelpBtn", "m_OtherBtn"}) {
    EXPECT_GE(position(about, name), 0) << name;
  }
  EXPECT_LT(position(about, "btn_about"), position(about, "btn_settings"));
  EXPECT_LT(position(about, "btn_settings"), position(about, "btn_terms"));

  ASSERT_TRUE(tab_to(QStringLiteral("btn_settings")));
  press_key(Qt::Key_Space);
  ASSERT_TRUE(wait_until([] { return find("btncolor_0_0") != nullptr; }));
  EXPECT_EQ(focused_name(), QStringLiteral("btn_settings")) << "the tab keeps the keyboard";
  // This round starts at the settings tab, which makes the tab position 0 and lets OK be checked
  // as coming after the last swatch.
  const std::vector<QString> settings = tab_round();
  EXPECT_LT(position(settings, "btn_settings"), position(settings, "btn_language"));
  EXPECT_LT(position(settings, "btn_language"), position(settings, "btn_format"));
  EXPECT_LT(position(settings, "btn_format"), position(settings, "btncolor_0_0"));
  // Compares neighbours: k = 1 checks swatch 0 against swatch 1, and k = 6 checks 5 against 6.
  for (int k = 1; k < 7; ++k) {
    const std::string left = "btncolor_" + std::to_string(k - 1) + "_0";
    const std::string right = "btncolor_" + std::to_string(k) + "_0";
    EXPECT_LT(position(settings, left.c_str()), position(settings, right.c_str())) << right;
  }
  EXPECT_LT(position(settings, "btncolor_6_0"), position(settings, "btn_ok"));

  ASSERT_TRUE(tab_to(QStringLiteral("btncolor_4_0")));
  press_key(Qt::Key_Space);
  ASSERT_TRUE(wait_until([] { return document().settings.mg_bgcolor == 4; }));
  // The focus is compared by name, not by pointer, so the check also holds if the swatch has been
  // built anew for the new theme.
  EXPECT_EQ(focused_name(), QStringLiteral("btncolor_4_0"));

  press_key(Qt::Key_Escape);  // as OK
  ASSERT_TRUE(main_screen_up());
  EXPECT_EQ(host().shown_scene(), scene_id::scene1);
  QFile file(QDir(app->storage.path()).filePath(QStringLiteral("zetra_dat.txt")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().startsWith("btncolor_4_"));
}

QRgb pixel(QWidget* widget, QPoint at) {
  // The mask drops the alpha byte, so the result compares directly with a 0xRRGGBB value.
  return widget->grab().toImage().pixel(at) & 0xffffffu;
}

TEST(QtDesktop, SettingsListsWearTheThemesColours) {
  // The theme was chosen by the keyboard test before this one, and the colours expected below
  // belong to it alone.
  ASSERT_EQ(document().settings.mg_bgcolor, 4);
  click("btn_info");
  ASSERT_TRUE(wait_until([] { return find("btn_settings") != nullptr; }));
  click("btn_settings");
  ASSERT_TRUE(wait_until([] { return find("btncolor_0_0") != nullptr; }));
  ASSERT_TRUE(wait_until([] { return find("btn_format")->isVisible(); }));
  constexpr QRgb bgcolor = 0xec303a;  // theme 4
  constexpr QRgb btncolor = 0xffffff;
  for (const char* name : {"btn_language", "btn_format"}) {
    SCOPED_TRACE(name);
    auto* list = find<QComboBox>(name);
    const int middle = list->height() / 2;
    // Column 0 at half height hits the frame. The next probe, two pixels below the top edge, hits
    // the face above the text.
    EXPECT_EQ(pixel(list, QPoint(0, middle)), bgcolor) << "the frame";
    EXPECT_EQ(pixel(list, QPoint(list->width() / 2, 2)), btncolor) << "the face";
  }
  auto* list = find<QComboBox>("btn_format");
  click(list);
  ASSERT_TRUE(wait_until([list] { return list->view()->isVisible(); }));
  QTest::qWait(200);
  QAbstractItemView* rows = list->view();
  const QRect current = rows->visualRect(rows->currentIndex());
  // One pixel in from the row's corner shows its background, clear of the row's text.
  EXPECT_EQ(pixel(rows->viewport(), current.topLeft() + QPoint(1, 1)), bgcolor)
      << "the highlighted row, not the platform's blue";
  screenshot("settings_lists_theme4.png");
  QTest::keyClick(rows, Qt::Key_Escape);
  ASSERT_TRUE(wait_until([list] { return !list->view()->isVisible(); }));
  click("btn_ok");
  ASSERT_TRUE(main_screen_up());
}

bool resized_to(int width, int height) {
  host().window().resize(width, height);
  // An upright window keeps the landscape layout scaled to its width (the fit rule).
  return wait_until([&] { return document().size.mg_screen_width == width; }) && main_screen_up();
}

TEST(QtDesktop, SmallAndUprightWindows) {
  ASSERT_TRUE(resized_to(400, 250));
  // The sign shows whole in its small list: dark pixels of the "-" in the list's middle.
  auto* sign = find<QComboBox>("ma_Operators_0");
  ASSERT_EQ(sign->currentText(), QStringLiteral("-"));
  const auto [first, last] = inked_columns(sign);
  // The minus sign is one stroke across the middle, so its ink has to start left of the middle and
  // end right of it.
  EXPECT_LT(first, sign->width() / 2);
  EXPECT_GT(last, sign->width() / 2);
  screenshot("main_400x250.png");
  ASSERT_TRUE(resized_to(600, 900));
  click("btn_info");
  ASSERT_TRUE(wait_until([] { return find("btn_settings") != nullptr; }));
  click("btn_settings");
  ASSERT_TRUE(wait_until([] { return find("btncolor_0_0") != nullptr; }));
  QTest::qWait(200);
  screenshot("settings_600x900.png");
  click("btn_ok");
  ASSERT_TRUE(main_screen_up());
  ASSERT_TRUE(resized_to(1000, 600));
  click("btn_format2_1");
  ASSERT_TRUE(wait_until([] { return find("ma_textFields_2_2") != nullptr; }));
  ASSERT_TRUE(view_settled());
  screenshot("main_fraction_1000x600.png");
  click("btn_format2_2");
  // This cell belongs to fraction entry only, so its absence shows that decimal entry is back.
  ASSERT_TRUE(wait_until([] { return find("ma_textFields_2_2") == nullptr; }));
  // Restores the size that the earlier tests measured at.
  ASSERT_TRUE(resized_to(1136, 640));
}

// The locale variables as a Linux session sets them; the previous values come back at the end.
class locale_environment {
 public:
  locale_environment(const char* language, const char* lang) {
    // All four values are saved before any is cleared. Clearing them matters because an inherited
    // LC_ALL would take precedence over the LANG set here. A null `language` leaves LANGUAGE
    // unset.
    for (const char* name : names) saved_.push_back(qgetenv(name));
    for (const char* name : names) qunsetenv(name);
    if (language != nullptr) qputenv("LANGUAGE", language);
    qputenv("LANG", lang);
  }
  ~locale_environment() {
    for (std::size_t i = 0; i < std::size(names); ++i) {
      // A null value means the variable was not set, while an empty one was set to nothing; each
      // comes back as it was. saved_ and names share their index.
      if (saved_[i].isNull())
        qunsetenv(names[i]);
      else
        qputenv(names[i], saved_[i]);
    }
  }

 private:
  static constexpr const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<QByteArray> saved_;
};

TEST(QtDesktop, LanguageCodeFollowsLanguageThenTheLocale) {
  {
    const locale_environment norwegian(nullptr, "nb_NO.UTF-8");
    EXPECT_EQ(host().language_code(), "nb");
  }
  {
    const locale_environment listed("pl:de_AT:fr", "en_US.UTF-8");
    // The expected answer is the second entry of the list cut down to its language, neither the
    // first entry nor the "en" of LANG.
    EXPECT_EQ(host().language_code(), "de");
  }
}

// Starts the application itself for a few seconds and returns what it wrote on standard error.
QByteArray stderr_of_a_start(bool debug) {
  QProcess zetra;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The started process shares this run's temporary folder, so it reads the settings saved by the
  // tests before it.
  environment.insert(QStringLiteral("ZETRA_DATA_DIR"), app->storage.path());
  // Inherited logging rules could silence or add messages in both starts, leaving the debug switch
  // untested.
  environment.remove(QStringLiteral("QT_LOGGING_RULES"));
  if (debug)
    environment.insert(QStringLiteral("ZETRA_DEBUG"), QStringLiteral("1"));
  else
    environment.remove(QStringLiteral("ZETRA_DEBUG"));
  zetra.setProcessEnvironment(environment);
  zetra.start(QStringLiteral(ZETRA_APP), QStringList());
  // This text is neither empty nor contains the expected category, so a failed start fails both
  // checks of the caller.
  if (!zetra.waitForStarted(10000)) return "<did not start>";
  // Past the splash and the first build, which loads the result view.
  QTest::qWait(4000);
  // Asks the process to end, and kills it only if it is still there after ten seconds. The last
  // wait lets it finish before its output is read.
  zetra.terminate();
  if (!zetra.waitForFinished(10000)) zetra.kill();
  zetra.waitForFinished(5000);
  return zetra.readAllStandardError();
}

TEST(QtDesktop, ANormalStartKeepsTheTerminalQuietAndTheDebugSwitchTalks) {
  EXPECT_EQ(stderr_of_a_start(false), QByteArray());
  EXPECT_TRUE(stderr_of_a_start(true).contains("qt.webenginecontext"));
}

// Last: the window closes.
TEST(QtDesktop, QuitAndCloseShortcutsCloseTheWindow) {
  for (const QKeySequence::StandardKey key : {QKeySequence::Close, QKeySequence::Quit}) {
    QWidget& window = host().window();
    // The first shortcut has hidden the window, so the second round must show and activate it
    // again before it can take keys.
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QKeySequence sequence(key);
    // A platform may have no keys for a standard shortcut. Nothing would then be pressed, and the
    // wait below would simply run out.
    ASSERT_FALSE(sequence.isEmpty());
    QTest::keySequence(&window, sequence);
    EXPECT_TRUE(wait_until([&window] { return !window.isVisible(); }))
        << sequence.toString().toStdString();
  }
}

}  // namespace
}  // namespace zetra

int main(int argc, char** argv) {
  // The limit in seconds covers the whole run, including the two starts of the application that
  // take at least four seconds each.
  return zetra::run_qt_tests(argc, argv, 100);
}
