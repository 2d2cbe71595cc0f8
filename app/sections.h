#pragma once

#include "shell/scene.h"

namespace app {

// Every screen of the game, in the order of the stage's positions.
std::vector<shell::Section> sections();

}  // namespace app
