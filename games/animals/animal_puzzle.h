#pragma once

#include "shell/scene.h"

namespace games {

// The animal puzzle: ten pictures of three or four pieces, round and round.
shell::Scenes animalPuzzle();

}  // namespace games
