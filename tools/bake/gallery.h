#pragma once

#include <map>
#include <string>

#include "tools/bake/render.h"

namespace bake {

struct Exhibit {
  Svg source;
  Picture picture;
};

// Every picture of the game, by name.
using Gallery = std::map<std::string, Exhibit>;

// Bakes all of assets/pictures, on every core. The cache folder remembers each result under a hash
// of its source, so that only what has changed is rendered again.
Gallery bakePictures(const fs::path& assets, const fs::path& cache);

}  // namespace bake
