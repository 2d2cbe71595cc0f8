#pragma once

#include "shell/scene.h"

namespace games {

// The colour-names board: eight buttons that say their colour.
shell::Scene colourBoard();

}  // namespace games
