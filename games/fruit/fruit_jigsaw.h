#pragma once

#include "shell/scene.h"

namespace games {

// The fruit jigsaw: fourteen pictures of four pieces, round and round.
shell::Scenes fruitJigsaw();

}  // namespace games
