#pragma once

#include <nlohmann/json.hpp>

#include "shell/stage.h"

namespace replay {

using Json = nlohmann::ordered_json;

// Where the stage is, and every named object on it, bottom to top, in stage pixels.
Json report(const shell::Stage& stage);

}  // namespace replay
