#pragma once

#include <optional>

#include "engine/node.h"

namespace replay {

// A point well inside the object at which a press would reach it or something in it, if any.
std::optional<engine::Point> gripOf(const engine::Node& object, engine::Node& root);

}  // namespace replay
