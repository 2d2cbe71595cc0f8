#pragma once

#include "shell/scene.h"

// Two screens that each link to another app's page in the store. No button leads to either.
namespace shell {

Scene exitScreen();
Scene promoScreen();

}  // namespace shell
