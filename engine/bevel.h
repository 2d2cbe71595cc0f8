#pragma once

#include "engine/bitmap.h"

namespace engine {

// An inner bevel, lit from the top left at 45 degrees. Lengths are in stage pixels.
struct Bevel {
  double distance = 0;
  double blur = 0;  // the width of the box blur, on both axes
  Pixel highlight;
  Pixel shadow;
};

// Lightens the edges of the shape that face the light and darkens those that face away from it.
// The shape itself does not change.
void applyBevel(Bitmap& bitmap, const Bevel& bevel);

}  // namespace engine
