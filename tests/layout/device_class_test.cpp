/*
 * Checks how an operating system description is sorted into a device class. The match is a
 * case-sensitive substring search, so "xxiPhonexx" is a phone and "IPHONE" is not. When several
 * names occur, tablet beats player and player beats phone: "iPod touch (iPhone OS)" is a player.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "layout/device_class.hpp"

namespace zetra {
namespace {

struct device_case {
  std::string name;
  std::string description;
  std::int32_t expected;
};

TEST(DeviceClass, FromOperatingSystemDescription) {
  const std::vector<device_case> cases = {
      {"phone alone", "iPhone OS 6.1", device_phone},
      {"player wins over phone", "iPod touch (iPhone OS)", device_media_player},
      {"tablet wins over phone", "iPhone OS on iPad", device_tablet},
      {"tablet wins over player", "iPod iPad", device_tablet},
      {"tablet in lower case only", "ipad os 16", device_other},
      {"phone in upper case only", "IPHONE", device_other},
      {"none of the three", "Debian GNU/Linux 12 (bookworm)", device_other},
      {"empty description", "", device_other},
      {"name inside a longer word", "xxiPhonexx", device_phone},
      {"name cut short", "iPa", device_other},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(device_class(c.description), c.expected);
  }
}

}  // namespace
}  // namespace zetra
