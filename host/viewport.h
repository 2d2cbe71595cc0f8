#pragma once

#include "engine/geometry.h"

namespace host {

// From the stage to a window of that size: as large as fits, in the middle, with its aspect kept.
inline engine::Transform fitStage(engine::Point window) {
  const engine::Point stage{engine::kStage.width(), engine::kStage.height()};
  const double scale =
      std::min(std::max(window.x, 1.0) / stage.x, std::max(window.y, 1.0) / stage.y);
  return {(window - stage * scale) / 2, scale};
}

}  // namespace host
