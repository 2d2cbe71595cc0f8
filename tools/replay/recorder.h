#pragma once

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/game.h"

namespace replay {

using Events = std::vector<std::string>;

// The game without a window or a sound device. What it would have played, logged, shown or opened
// is written down instead.
class RecordedGame final : private engine::Audio, private engine::Device {
 public:
  RecordedGame(std::uint32_t seed, bool adverts)
      : game(*this, *this, {seed, adverts, [this](std::string_view event) { note(event); }}) {}

  // What has happened since the last call, in order.
  Events takeEvents() { return std::exchange(events_, {}); }

 private:
  void play(std::string_view asset, double volume) override { note("sound ", asset, ' ', volume); }
  void stopAll() override { note("stop"); }
  void useTouchPoints() override {}
  void log(std::string_view line) override { note("log ", line); }
  void openUrl(std::string_view url) override { note("open ", url); }
  void quit() override { note("quit"); }

  template <typename... Parts>
  void note(const Parts&... parts) {
    std::ostringstream event;
    (event << ... << parts);
    events_.push_back(event.str());
  }

  Events events_;

 public:
  app::Game game;
};

}  // namespace replay
