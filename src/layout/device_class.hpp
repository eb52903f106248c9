// The device class, read once at start from the operating-system description. It chooses the
// base font size of the result page.
#pragma once

#include <cstdint>
#include <string_view>

namespace zetra {

inline constexpr std::int32_t device_phone = 0;
inline constexpr std::int32_t device_media_player = 1;
inline constexpr std::int32_t device_tablet = 2;
inline constexpr std::int32_t device_other = 3;

/// The device class of an operating-system description: device_tablet if it contains "iPad",
/// else device_media_player if it contains "iPod", else device_phone if it contains "iPhone",
/// else device_other. The tests are case-sensitive substring tests in that order.
std::int32_t device_class(std::string_view os_description);

}  // namespace zetra
