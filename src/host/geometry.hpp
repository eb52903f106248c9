// Plain values the host port passes around: colours, pixel geometry, fonts and alignment.
#pragma once

#include <cstdint>
#include <string>

namespace zetra {

/// A 24-bit RGB colour, 0xRRGGBB.
using rgb = std::uint32_t;

/// A point in display pixels, origin at the top-left corner.
struct point {
  int x = 0;
  int y = 0;
  friend bool operator==(const point&, const point&) = default;
};

/// A box in display pixels.
struct rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  int right() const { return x + width; }
  int bottom() const { return y + height; }
  bool contains(point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  friend bool operator==(const rect&, const rect&) = default;
};

/// A width and a height in display pixels.
struct pixel_size {
  int width = 0;
  int height = 0;
  friend bool operator==(const pixel_size&, const pixel_size&) = default;
};

/// A typeface and a size in pixels; an empty face is the platform's default typeface.
struct font {
  std::string face;
  int size = 0;
  bool bold = false;
  friend bool operator==(const font&, const font&) = default;
};

enum class align { left, centre, right };

/// How a text box reads its text: as it stands, or as HTML ("X&#178;" shows a superscript two).
enum class text_format { plain, html };

}  // namespace zetra
