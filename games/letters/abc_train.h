#pragma once

#include "shell/scene.h"

namespace games {

// The ABC train: an endless ride that waits at seven stops until the cars there are tapped.
shell::Scene abcTrain();

}  // namespace games
