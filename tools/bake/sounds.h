#pragma once

#include <map>
#include <string>

#include "tools/bake/source.h"

namespace bake {

// Ogg Vorbis files by asset name.
using Sounds = std::map<std::string, std::string>;

// Reads the sounds that assets/sounds/index.txt lists, and checks that each can be decoded.
Sounds readSounds(const fs::path& assets);

}  // namespace bake
