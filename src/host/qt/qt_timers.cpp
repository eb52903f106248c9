/*
 * Pending timers sit in a map sorted by due time and id, and the single-shot wake_ is set for its
 * first entry by arm(), which must follow each change to the map.
 */
#include "host/qt/qt_timers.hpp"

#include <algorithm>

namespace zetra {

qt_timers::qt_timers() {
  clock_.start();
  wake_.setSingleShot(true);
  wake_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&wake_, &QTimer::timeout, &wake_, [this] { run_due(); });
}

timer_id qt_timers::start(int delay_ms, handler tick) {
  const timer_id id = next_++;
  pending_.emplace(std::pair{now_ms() + std::max(delay_ms, 0), id}, std::move(tick));
  arm();
  return id;
}

void qt_timers::cancel(timer_id id) {
  std::erase_if(pending_, [id](const auto& entry) { return entry.first.second == id; });
  arm();
}

void qt_timers::run_due() {
  // Ids only grow, so one from here on was started by a tick of this run.
  const timer_id started_before = next_;
  const std::int64_t now = now_ms();
  while (!pending_.empty()) {
    const auto first = pending_.begin();
    if (first->first.first > now || first->first.second >= started_before) break;
    const handler tick = std::move(first->second);
    // Erased before the call, since the tick may itself start or cancel timers.
    pending_.erase(first);
    if (tick) tick();
  }
  arm();
}

void qt_timers::arm() {
  if (pending_.empty()) {
    wake_.stop();
    return;
  }
  const std::int64_t wait = std::max<std::int64_t>(pending_.begin()->first.first - now_ms(), 0);
  // Capped at a day to fit an int; waking early finds nothing due and arms again.
  wake_.start(static_cast<int>(std::min<std::int64_t>(wait, 24LL * 3600 * 1000)));
}

}  // namespace zetra
