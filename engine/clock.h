#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

// The game's heartbeat: 30 a second, whatever the display does.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 30>>;

// Game time, in a unit that holds both ticks and microseconds exactly.
using Time = std::common_type_t<Ticks, std::chrono::microseconds>;

}  // namespace engine
