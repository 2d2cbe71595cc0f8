#pragma once

#include "tools/bake/screens.h"
#include "tools/bake/sounds.h"

namespace bake {

// Writes content.cpp, which defines engine::bakedContent() as constant tables, and content.bin,
// the pictures and sounds, which that file has the assembler take in.
void embed(const Gallery& gallery, const Timelines& timelines, const Sounds& sounds,
           const fs::path& folder);

}  // namespace bake
