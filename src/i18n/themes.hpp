// The seven colour themes of the screens.
#pragma once

#include <array>
#include <cstdint>

namespace zetra {

/// A colour theme: eight 24-bit RGB roles, in this order.
struct theme {
  std::uint32_t screencolor;
  std::uint32_t bgcolor;
  std::uint32_t textcolor;
  std::uint32_t textcolor3;
  std::uint32_t disabledtextcolor;
  std::uint32_t textcolor2;
  std::uint32_t btncolor;
  std::uint32_t btnovercolor;
};

inline constexpr int theme_count = 7;
extern const std::array<theme, theme_count> mga_color;

/// The theme a screen shows for a theme index: the settings file reader keeps the index in
/// range, and a stray one shows theme 1, the start theme.
constexpr int theme_in_force(int index) {
  return index >= 0 && index < theme_count ? index : 1;
}

/// Written into the settings file beside the theme index; nothing takes a colour from it.
inline constexpr int mg_textcolor = 1;
/// The fixed fill under the result view.
inline constexpr std::uint32_t mg_enable_color = 0xffffff;
/// Frame of the current theme's swatch, and of any swatch while pressed.
inline constexpr std::uint32_t swatch_frame_current = 0xff6fcd;
/// Frame of the other swatches.
inline constexpr std::uint32_t swatch_frame_other = 0xb7b7b7;

}  // namespace zetra
