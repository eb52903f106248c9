// The millisecond clock and one-shot timers.
#pragma once

#include <cstdint>

#include "host/controls.hpp"

namespace zetra {

using timer_id = std::uint64_t;

class timer_service {
 public:
  virtual ~timer_service() = default;
  /// Milliseconds since an arbitrary start; never goes back.
  virtual std::int64_t now_ms() const = 0;
  /// Runs `tick` once, `delay_ms` (0 or more) from now, on the event thread. Timers due at the
  /// same moment run in the order they were started.
  virtual timer_id start_timer(int delay_ms, handler tick) = 0;
  /// A timer that has not run yet never runs; an unknown or finished id is ignored.
  virtual void cancel_timer(timer_id id) = 0;
};

}  // namespace zetra
