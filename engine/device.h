#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string_view>

// What a game asks of the machine that it runs on.
namespace engine {

class Audio {
 public:
  virtual ~Audio() = default;

  // Starts a playback of its own, over whatever sounds. One that cannot start is skipped.
  virtual void play(std::string_view asset, double volume) = 0;
  virtual void stopAll() = 0;
};

class Device {
 public:
  virtual ~Device() = default;

  // Asks for plain touch points, without gestures.
  virtual void useTouchPoints() = 0;
  virtual void log(std::string_view line) = 0;
  virtual void openUrl(std::string_view url) = 0;  // outside the game; nothing comes back
  virtual void quit() = 0;
};

// Gives uniform numbers in [0, 1).
using Random = std::function<double()>;

// The same numbers for the same seed with any standard library, which a distribution would not
// give.
inline Random seededRandom(std::uint32_t seed) {
  return [bits = std::mt19937(seed)]() mutable { return static_cast<double>(bits()) / 0x1p32; };
}

}  // namespace engine
