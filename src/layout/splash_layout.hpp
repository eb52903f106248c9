// Where the splash stands. It is up before the first layout, so nothing in it is scaled.
#pragma once

#include "host/geometry.hpp"
#include "layout/layout.hpp"

namespace zetra {

struct splash_boxes {
  /// At the origin, with the larger side of the working size as its side, so that it covers
  /// the display in either orientation.
  rect square;
  /// The mark's band across the square.
  rect mark;
};

splash_boxes place_splash(point origin, const working_size& size);

}  // namespace zetra
