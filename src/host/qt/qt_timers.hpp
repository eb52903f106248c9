// The millisecond clock and the one-shot timers. One Qt timer wakes the event thread for the
// earliest due timer; timers are kept in the order of due time and then of start, so that
// timers due at the same moment run in the order they were started.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <cstdint>
#include <map>
#include <utility>

#include "host/clock.hpp"

namespace zetra {

class qt_timers final {
 public:
  qt_timers();
  qt_timers(const qt_timers&) = delete;
  qt_timers& operator=(const qt_timers&) = delete;

  std::int64_t now_ms() const { return clock_.elapsed(); }
  timer_id start(int delay_ms, handler tick);
  void cancel(timer_id id);
  std::size_t pending() const { return pending_.size(); }

 private:
  /// Runs every timer that is due; timers started meanwhile wait for the next wake-up, so
  /// that the event loop runs in between.
  void run_due();
  void arm();

  QElapsedTimer clock_;
  QTimer wake_;
  std::map<std::pair<std::int64_t, timer_id>, handler> pending_;  // (due, id) -> tick
  timer_id next_ = 1;
};

}  // namespace zetra
