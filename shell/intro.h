#pragma once

#include "shell/scene.h"

namespace shell {

// The opening animation, during which the game starts up. It plays on into the start screen.
Scene intro();

}  // namespace shell
