#pragma once

#include "shell/scene.h"

namespace games {

// The letter puzzle: A to Z in three pieces each, and then back to the menu.
shell::Scenes letterPuzzle();

}  // namespace games
