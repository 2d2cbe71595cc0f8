#pragma once

#include <string>
#include <vector>

#include "tools/bake/svg.h"

namespace bake {

struct Band {
  int rows = 0;
  std::string webp;
};

// A baked picture. Its box is in picture pixels from its origin.
struct Picture {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int drawnAtX = 0;  // where the origin lies in the source, in stage pixels
  int drawnAtY = 0;
  bool opaque = false;
  std::vector<Band> bands;
};

void requireWellFormed(const std::string& svg, const fs::path& file);

// Rasterises, trims and compresses a picture; with `png`, also saves it there to be looked at.
Picture render(const Svg& svg, const fs::path& png = {});

}  // namespace bake
