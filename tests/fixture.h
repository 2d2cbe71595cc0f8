#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/play.h"
#include "tools/replay/recorder.h"

namespace engine {

inline void PrintTo(Point point, std::ostream* out) {
  *out << '(' << point.x << ", " << point.y << ')';
}

}  // namespace engine

namespace testing_support {

using engine::kStage;
using engine::Point;
using engine::Rect;
using replay::Events;

inline std::string sound(const std::string& asset) { return "sound " + asset + " 1"; }
inline std::string letterSound(char letter) {
  return sound("s_" + std::to_string(letter - 'a' + 1) + letter);
}

inline const std::string kPop = sound("s_balon");
inline const std::string kWrong = sound("tidako");
inline const std::string kScatter = sound("pecahan");
inline const std::string kCorrect = "sound suara4 0.2";
inline const Events kNothing;

// A fresh game, and a child in front of it.
class Playing : public testing::Test {
 protected:
  explicit Playing(bool adverts = false) : recorded(1, adverts) {}

  // What has happened since the last look: everything, or only the sounds and sound stops.
  Events happened() { return recorded.takeEvents(); }
  Events heard() {
    Events events = happened();
    std::erase_if(events, [](const auto& e) { return !e.starts_with("sound") && e != "stop"; });
    return events;
  }

  // Goes there, lets some ticks pass, and forgets what happened on the way.
  template <typename Where>
  void enter(const Where& where, int ticks = 0) {
    child.jumpTo(where);
    child.wait(ticks);
    happened();
  }

  bool isAbove(std::string_view upper, std::string_view lower) {
    const auto& order = stage.screen()->children();
    return std::ranges::find(order, child.find(upper)) >
           std::ranges::find(order, child.find(lower));
  }

  replay::RecordedGame recorded;
  engine::Display& display = recorded.game.display;
  shell::Stage& stage = recorded.game.stage;
  Child child{recorded.game};
};

// The same, once for each of a list of levels.
class PlayingLevel : public Playing, public testing::WithParamInterface<Level> {
 protected:
  using Playing::Playing;
  const Level& level = GetParam();
};

}  // namespace testing_support
