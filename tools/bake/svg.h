#pragma once

#include <string>
#include <vector>

#include "tools/bake/source.h"

namespace bake {

// One picture's whole source: its template filled in and its drawings included.
struct Svg {
  std::string name;
  fs::path file;
  std::string text;
  bool centred = false;  // its origin is the middle of what it draws
};

// The picture that a file describes, or the family if it is a template.
std::vector<Svg> readPictures(const fs::path& assets, const fs::path& file);

}  // namespace bake
