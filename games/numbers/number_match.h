#pragma once

#include "shell/scene.h"

namespace games {

// The number match: ten levels of three numerals, each for the card with that many things.
shell::Scenes numberMatch();

}  // namespace games
