/*
 * Brings up one application on the real Qt host, runs every test against it and takes it down
 * again. run_qt_tests publishes the running application through `app`, and the helpers reach the
 * host and the document through that pointer, so they work only while the tests run. Waiting goes
 * through wait_until, which keeps the event loop turning, while a second thread ends the process
 * if the steps hang.
 */
#include "qt_harness.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace zetra {

running_app* app = nullptr;

bool wait_until(const std::function<bool()>& done, int timeout_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  // The condition is tested before the deadline, so it is asked at least once even with a timeout
  // of zero.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    QTest::qWait(10);
  }
  return true;
}

bool view_settled() {
  qt_html_view* view = result_view();
  if (view == nullptr || !wait_until([view] { return view->settled(); })) return false;
  QTest::qWait(300);
  // Asked again after the pause, because another document may have begun to load just after the
  // view first settled.
  return view->settled();
}

bool main_screen_up() {
  return wait_until([] {
           return !document().splash_shown() && find("btn_solve2") != nullptr &&
                  document().mg_done && !document().mg_resizing;
         }) &&
         view_settled();
}

void screenshot(const char* name) {
  // A run on another platform than X11 (offscreen) keeps its pictures apart.
  QString folder = QStringLiteral(ZETRA_SCREENSHOT_DIR);
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    folder += QLatin1Char('/') + QGuiApplication::platformName();
  }
  QDir().mkpath(folder);
  const QString path = folder + QLatin1Char('/') + QLatin1String(name);
  QWidget& window = host().window();
  QPixmap shot = window.grab();
  // An open list's popup is a window of its own: drawn where it stands over the window.
  QPainter painter(&shot);
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top != &window && top->isVisible()) {
      // The popup's origin goes through screen coordinates into the window's own, where the
      // picture is drawn.
      painter.drawPixmap(window.mapFromGlobal(top->mapToGlobal(QPoint(0, 0))), top->grab());
    }
  }
  painter.end();
  EXPECT_TRUE(shot.save(path)) << name;
}

void click(QWidget* widget) {
  ASSERT_NE(widget, nullptr);
  // Delivered through the window to whatever lies topmost there.
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void click(std::string_view name) {
  // An unknown name arrives as null and is reported there; the calling test itself carries on.
  click(host().find(name));
}

void retype(std::string_view cell_name, const QString& text) {
  auto* cell = find<QLineEdit>(cell_name);
  ASSERT_NE(cell, nullptr) << cell_name;
  cell->setFocus();
  cell->selectAll();
  QTest::keyClick(cell, Qt::Key_Delete);
  QTest::keyClicks(cell, text);
}

QString text_of(std::string_view cell_name) {
  auto* cell = find<QLineEdit>(cell_name);
  return cell == nullptr ? QStringLiteral("<none>") : cell->text();
}

namespace {

// Ends the process if the steps hang, before CTest's own timeout.
class watchdog {
 public:
  explicit watchdog(std::chrono::seconds limit)
      : thread_([this, limit] {
          std::unique_lock lock(mutex_);
          // False only when the limit passes with done_ still unset, so a spurious wake-up does
          // not end the process.
          if (!done_cv_.wait_for(lock, limit, [this] { return done_; })) {
            std::fputs("qt test: watchdog expired, the steps hang\n", stderr);
            // Leaves at once without running destructors, which could wait on the hung main
            // thread.
            std::_Exit(3);
          }
        }) {}
  ~watchdog() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    done_cv_.notify_one();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable done_cv_;
  bool done_ = false;
  // Declared last, so the mutex, the condition and the flag exist before the thread starts using
  // them.
  std::thread thread_;
};

}  // namespace

int run_qt_tests(int argc, char** argv, int limit_seconds) {
  // Made first and destroyed last, so a hang in start-up or teardown is caught too.
  const watchdog guard{std::chrono::seconds(limit_seconds)};
  ::testing::InitGoogleTest(&argc, argv);
  qt_host::prepare_application();
  QApplication qt_app(argc, argv);

  running_app running;
  if (!running.storage.isValid()) return 1;
  // Set before the host and the document exist, so neither can pick up another folder.
  qputenv("ZETRA_DATA_DIR", running.storage.path().toUtf8());
  running.host = std::make_unique<qt_host>();
  running.host->window().show();
  if (!QTest::qWaitForWindowExposed(&running.host->window())) return 1;
  // Keyboard steps need the window active; a virtual display has no window manager to do it.
  running.host->window().activateWindow();
  if (!QTest::qWaitForWindowActive(&running.host->window())) return 1;
  running.document = std::make_unique<document_class>(*running.host);
  running.document->start();
  app = &running;

  const int status = RUN_ALL_TESTS();
  // The document was built on a reference to the host, so it goes first.
  running.document.reset();
  running.host.reset();
  app = nullptr;
  return status;
}

}  // namespace zetra
