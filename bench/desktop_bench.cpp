// The desktop application's own figures, on the real Qt host: the time from the start of the
// process to the main screen built (less the splash's fixed 1.5 s; the splash covers the built
// screen for a further fixed wait, and the time to its removal is printed beside), the time from a
// press of Solve to the page shown in the result view, and the resident memory of the application
// with its helper processes after the start and after 25 solves. The page is shown when the view
// has its document in place (loaded, or put in place of the one before) and the widget that
// Chromium draws into has painted after that; the time to the document in place alone is
// printed too.
//
// Run under a display: xvfb-run -a build/release/bench/desktop_bench [STARTS]
// The program starts itself STARTS times (default 5) as the application, each time with a fresh
// storage folder, and prints the medians with their targets.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/document_class.hpp"
#include "host/qt/qt_application.hpp"
#include "host/qt/qt_host.hpp"
#include "host/qt/qt_html_view.hpp"

namespace {

constexpr double splash_ms = 1500;
constexpr double build_wait_ms = 100;
constexpr double start_target_ms = 300;
constexpr double solve_target_ms = 30;
constexpr int solves_per_start = 25;

// CLOCK_MONOTONIC is one clock for every process of the machine: the parent's time before the
// start and the child's time at the main screen can be subtracted.
double monotonic_ms() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The parent process id and the resident and proportional set sizes (kB) of a process.
struct process_memory {
  long parent = -1;
  long rss_kb = 0;
  long pss_kb = 0;
};

long field_kb(const std::string& path, const std::string& key) {
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
  }
  return 0;
}

process_memory memory_of(long pid) {
  process_memory m;
  const std::string dir = "/proc/" + std::to_string(pid);
  std::ifstream stat(dir + "/stat");
  std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The command name, in parentheses, may hold blanks: the fields after it are counted from the
  // last ")".
  const std::size_t close = all.rfind(')');
  if (close == std::string::npos) return m;
  std::istringstream rest(all.substr(close + 2));
  std::string state;
  rest >> state >> m.parent;
  m.rss_kb = field_kb(dir + "/status", "VmRSS:");
  m.pss_kb = field_kb(dir + "/smaps_rollup", "Pss:");
  return m;
}

// The memory of this process and every process it started, and theirs (Qt WebEngine's helpers).
process_memory memory_of_tree() {
  std::map<long, process_memory> all;
  for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    bool number = false;
    const long pid = entry.toLong(&number);
    if (number) all[pid] = memory_of(pid);
  }
  std::vector<long> tree = {static_cast<long>(QCoreApplication::applicationPid())};
  process_memory sum;
  for (std::size_t i = 0; i < tree.size(); ++i) {
    sum.rss_kb += all[tree[i]].rss_kb;
    sum.pss_kb += all[tree[i]].pss_kb;
    for (const auto& [pid, m] : all)
      if (m.parent == tree[i]) tree.push_back(pid);
  }
  return sum;
}

// Notes the time of the latest paint of the widget it watches.
class paint_clock final : public QObject {
 public:
  double last_paint = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) last_paint = monotonic_ms();
    return QObject::eventFilter(watched, event);
  }
};

bool wait_until(const std::function<bool()>& done, int timeout_ms = 20000) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > timeout_ms) return false;
    QTest::qWait(1);
  }
  return true;
}

// Runs an event loop as the application's own runs, asleep until an event comes, and asks
// `done` each time the loop has handled what had come and is about to sleep again: a poll that
// sleeps on its own would hold up the very events that show the page.
bool wait_in_loop(const std::function<bool()>& done, int timeout_ms) {
  if (done()) return true;
  QEventLoop loop;
  bool met = false;
  const QMetaObject::Connection asleep = QObject::connect(
      QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop, [&] {
        if (!met && done()) {
          met = true;
          loop.quit();
        }
      });
  QTimer::singleShot(timeout_ms, &loop, &QEventLoop::quit);
  loop.exec();
  QObject::disconnect(asleep);
  return met;
}

// The application as the desktop program runs it; prints "built", "solve" and "memory" lines.
int run_application(int argc, char** argv) {
  zetra::qt_application desktop(argc, argv);
  zetra::document_class document(desktop.host());
  document.start();
  zetra::qt_host& host = desktop.qt();
  // The main screen is built at the first build; the splash stays on it for the build's fixed
  // wait and is removed after.
  double built_at = 0;
  if (!wait_until([&] {
        if (built_at == 0 && host.find("btn_solve2") != nullptr && document.mg_done) {
          built_at = monotonic_ms();
        }
        return built_at != 0 && !document.splash_shown() && !document.mg_resizing;
      })) {
    std::fprintf(stderr, "the main screen was not built\n");
    return 1;
  }
  std::printf("built %.3f\nuncovered %.3f\n", built_at, monotonic_ms());

  auto* view = dynamic_cast<zetra::qt_html_view*>(host.find("result_webview"));
  auto* a = dynamic_cast<QLineEdit*>(host.find("ma_textFields_0_0"));
  QWidget* solve = host.find("btn_solve2");
  if (view == nullptr || a == nullptr || !wait_until([view] { return view->settled(); })) {
    std::fprintf(stderr, "no result view or no cell a\n");
    return 1;
  }
  // The helper processes settle after the first page.
  QTest::qWait(500);
  const process_memory started = memory_of_tree();
  std::printf("memory start %ld %ld\n", started.rss_kb, started.pss_kb);

  // Chromium's frames reach the screen through the view's focus proxy.
  paint_clock painted;
  QWidget* canvas = view->focusProxy() != nullptr ? view->focusProxy() : view;
  canvas->installEventFilter(&painted);
  for (int i = 0; i < solves_per_start; ++i) {
    // Each solve gets entries of its own, so that each page is new to the view.
    a->setText(QString::number(i + 2));
    const std::string before = view->document();
    const double pressed = monotonic_ms();
    QTest::mouseClick(solve, Qt::LeftButton, {}, solve->rect().center());
    double in_place = 0;
    if (!wait_in_loop(
            [&] {
              if (view->document() != before && view->document() == document.session.shown_page() &&
                  view->settled()) {
                in_place = monotonic_ms();
              }
              return in_place != 0;
            },
            20000)) {
      std::fprintf(stderr, "solve %d did not show its page\n", i + 1);
      return 1;
    }
    // Chromium's frame may reach the widget before the view hears that the document is in
    // place: when no paint follows, the page was shown when it was in place.
    const double shown = wait_in_loop([&] { return painted.last_paint > in_place; }, 1000)
                             ? painted.last_paint
                             : in_place;
    std::printf("solve %.3f %.3f\n", shown - pressed, in_place - pressed);
    QTest::qWait(20);
  }
  QTest::qWait(500);
  const process_memory solved = memory_of_tree();
  std::printf("memory solved %ld %ld\n", solved.rss_kb, solved.pss_kb);
  std::fflush(stdout);
  return 0;
}

int run_starts(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int starts = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  std::vector<double> start_ms, uncovered_ms, solve_ms, in_place_ms;
  std::vector<double> rss_start, pss_start, rss_solved, pss_solved;
  for (int run = 0; run < starts; ++run) {
    QTemporaryDir storage;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ZETRA_DATA_DIR"), storage.path());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const double begun = monotonic_ms();
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--application")});
    if (!child.waitForFinished(120000) || child.exitCode() != 0) {
      std::fprintf(stderr, "start %d failed\n", run + 1);
      return 1;
    }
    std::istringstream lines(child.readAllStandardOutput().toStdString());
    std::string kind;
    while (lines >> kind) {
      if (kind == "built" || kind == "uncovered") {
        double at = 0;
        lines >> at;
        (kind == "built" ? start_ms : uncovered_ms).push_back(at - begun - splash_ms);
      } else if (kind == "solve") {
        double shown = 0, in_place = 0;
        lines >> shown >> in_place;
        solve_ms.push_back(shown);
        in_place_ms.push_back(in_place);
      } else if (kind == "memory") {
        std::string when;
        long rss = 0, pss = 0;
        lines >> when >> rss >> pss;
        (when == "start" ? rss_start : rss_solved).push_back(static_cast<double>(rss) / 1024);
        (when == "start" ? pss_start : pss_solved).push_back(static_cast<double>(pss) / 1024);
      }
    }
  }
  std::printf(
      "start to main screen, less the 1.5 s splash: median %.1f ms over %d starts "
      "(target <= %.0f ms); to the splash removed after the build's fixed %.0f ms wait: median "
      "%.1f ms\n",
      median(start_ms), starts, start_target_ms, build_wait_ms, median(uncovered_ms));
  std::printf(
      "Solve press to page shown (painted): median %.1f ms, slowest %.1f ms over %zu solves "
      "(target: median <= %.0f ms); to the document in place: median %.1f ms\n",
      median(solve_ms), *std::max_element(solve_ms.begin(), solve_ms.end()), solve_ms.size(),
      solve_target_ms, median(in_place_ms));
  std::printf(
      "resident memory with helper processes after start: %.0f MiB (proportional %.0f "
      "MiB); after %d solves: %.0f MiB (proportional %.0f MiB)\n",
      median(rss_start), median(pss_start), solves_per_start, median(rss_solved),
      median(pss_solved));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--application") {
    // The application reads its own command line and refuses options it does not know: it
    // sees the program's name only.
    int program_only = 1;
    return run_application(program_only, argv);
  }
  return run_starts(argc, argv);
}
