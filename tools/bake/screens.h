#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/geometry.h"
#include "tools/bake/gallery.h"

// The blocks of assets/screens, as docs/content.md describes them.
namespace bake {

struct Key {
  int frame = 1;
  engine::Point at;
  double scale = 1;
  double opacity = 1;
  std::string easing = "linear";  // a function of engine/easing.h
};

struct Placement {
  std::string name;  // empty for scenery
  std::string what;  // a picture or a clip; empty for a box or a bare point
  engine::Point box;
  bool inert = false;
  std::vector<Key> keys;
};

struct Timeline {
  fs::path file;
  int frames = 1;
  std::vector<std::string> pictures;  // one a frame; empty for none
  std::vector<std::pair<int, int>> loops;
  std::vector<Placement> placements;
};

using Timelines = std::map<std::string, Timeline>;

// Reads every screen and clip, and checks that they and the gallery fit together.
Timelines readTimelines(const fs::path& assets, const Gallery& gallery);

}  // namespace bake
