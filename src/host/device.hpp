// What the screens learn about the device, and the display policies they set.
#pragma once

#include <string>

#include "host/controls.hpp"
#include "host/geometry.hpp"

namespace zetra {

enum class orientation_policy { any, landscape };

class device_info {
 public:
  virtual ~device_info() = default;
  /// The operating system's description, e.g. "iPhone OS 16.1" or "Debian GNU/Linux 12".
  virtual std::string os_description() const = 0;
  /// The device language's code, e.g. "de".
  virtual std::string language_code() const = 0;
  /// The display's resolution; a side not yet known is 0.
  virtual pixel_size screen_resolution() const = 0;
  /// The size the application's screen has for itself; a side not yet known is 0.
  virtual pixel_size full_screen_size() const = 0;
  /// The handler runs after each change of the full-screen size; one subscriber at a time.
  virtual void subscribe_size_change(handler h) = 0;
  virtual void unsubscribe_size_change() = 0;
  virtual void set_orientation_policy(orientation_policy policy) = 0;
  /// Whether the landscape policy really holds the display in landscape, as on a phone. A
  /// desktop window or a browser tab outside full screen can take any shape the user gives it.
  virtual bool can_lock_orientation() const = 0;
  virtual void set_auto_rotation(bool on) = 0;
  /// Touches arrive as single touch points (the start and end of one touch).
  virtual void use_single_touch_points() = 0;
  /// The display is aligned to its top-left corner and not scaled: one unit is one pixel.
  virtual void align_top_left_unscaled() = 0;
};

}  // namespace zetra
