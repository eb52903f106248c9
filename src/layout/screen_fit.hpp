// Where the main screen goes on a display of a given size. The screens are designed in
// landscape; how a portrait display gets them depends on whether the host can lock it.
#pragma once

#include "host/geometry.hpp"
#include "layout/layout.hpp"

namespace zetra {

/// The landscape working size for a display of `full` pixels. Where the host locks the
/// orientation, a portrait size is turned: the display turns with it. Where it cannot (a desktop
/// window, a browser tab), turning would cut the screen off, so a portrait size keeps its shape:
/// the screen is scaled to the width with the design's proportions and the height left over lies
/// below it (extra_height). A landscape size is taken as it is.
working_size landscape_fit(pixel_size full, bool can_lock);

/// The part of the display a working size covers: its width and its whole height.
pixel_size covered(const working_size& size);

}  // namespace zetra
