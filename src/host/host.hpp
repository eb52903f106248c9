// The platform port: everything the screens and the application shell need from a device, split
// by capability. Each host (headless for tests and tools, Qt for the desktop) implements every
// call. Everything runs on one event thread; no call blocks it.
#pragma once

#include "host/clock.hpp"
#include "host/control_factory.hpp"
#include "host/controls.hpp"
#include "host/device.hpp"
#include "host/geometry.hpp"
#include "host/scenes.hpp"
#include "host/storage.hpp"

namespace zetra {

class host : public control_factory,
             public scene_switch,
             public device_info,
             public timer_service,
             public private_storage,
             public system_browser {};

}  // namespace zetra
