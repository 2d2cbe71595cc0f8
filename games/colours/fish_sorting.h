#pragma once

#include "shell/scene.h"

namespace games {

// Fish sorting: six levels in which the three fish of one colour go into the aquarium.
shell::Scenes fishSorting();

}  // namespace games
