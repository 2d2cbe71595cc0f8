#pragma once

#include "shell/scene.h"

namespace games {

// The number puzzle: the numerals 1 to 10, each dragged into its outline.
shell::Scenes numberPuzzle();

}  // namespace games
