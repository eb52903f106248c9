// The desktop application's own behaviour on the real Qt host: typing into the cells as a user
// does, the storage's view of the settings file, and a quiet terminal.
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <iterator>
#include <vector>

#include "qt_harness.hpp"

namespace zetra {
namespace {

TEST(QtDesktop, StartsOnTheMainScreen) {
  ASSERT_TRUE(main_screen_up());
}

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
  EXPECT_EQ(host().read_file("zetra_dat.txt"), std::nullopt);
  EXPECT_FALSE(host().file_exists("absent.txt"));
  ASSERT_TRUE(QDir(folder.filePath(QStringLiteral("zetra_dat.txt"))).removeRecursively());
}

// The locale variables as a Linux session sets them; the previous values come back at the end.
class locale_environment {
 public:
  locale_environment(const char* language, const char* lang) {
    for (const char* name : names) saved_.push_back(qgetenv(name));
    for (const char* name : names) qunsetenv(name);
    if (language != nullptr) qputenv("LANGUAGE", language);
    qputenv("LANG", lang);
  }
  ~locale_environment() {
    for (std::size_t i = 0; i < std::size(names); ++i) {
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
    EXPECT_EQ(host().language_code(), "de");
  }
}

// Starts the application itself for a few seconds and returns what it wrote on standard error.
QByteArray stderr_of_a_start(bool debug) {
  QProcess zetra;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("ZETRA_DATA_DIR"), app->storage.path());
  environment.remove(QStringLiteral("QT_LOGGING_RULES"));
  if (debug)
    environment.insert(QStringLiteral("ZETRA_DEBUG"), QStringLiteral("1"));
  else
    environment.remove(QStringLiteral("ZETRA_DEBUG"));
  zetra.setProcessEnvironment(environment);
  zetra.start(QStringLiteral(ZETRA_APP), QStringList());
  if (!zetra.waitForStarted(10000)) return "<did not start>";
  // Past the splash and the first build, which loads the result view.
  QTest::qWait(4000);
  zetra.terminate();
  if (!zetra.waitForFinished(10000)) zetra.kill();
  zetra.waitForFinished(5000);
  return zetra.readAllStandardError();
}

TEST(QtDesktop, ANormalStartKeepsTheTerminalQuietAndTheDebugSwitchTalks) {
  EXPECT_EQ(stderr_of_a_start(false), QByteArray());
  EXPECT_TRUE(stderr_of_a_start(true).contains("qt.webenginecontext"));
}

}  // namespace
}  // namespace zetra

int main(int argc, char** argv) {
  return zetra::run_qt_tests(argc, argv, 100);
}
