/*
 * Classifies a device by case-sensitive substring tests, where the first match decides.
 */
#include "layout/device_class.hpp"

namespace zetra {

std::int32_t device_class(std::string_view os_description) {
  const auto names = [os_description](std::string_view name) {
    return os_description.find(name) != std::string_view::npos;
  };
  // Text naming both iPad and iPhone gives device_tablet.
  if (names("iPad")) return device_tablet;
  if (names("iPod")) return device_media_player;
  if (names("iPhone")) return device_phone;
  return device_other;
}

}  // namespace zetra
