#include <set>

#include "tests/fixture.h"

namespace testing_support {
namespace {

class WholeGame : public Playing, public testing::WithParamInterface<bool> {
 protected:
  WholeGame() : Playing(GetParam()) {}
};

TEST_P(WholeGame, IsPlayedByFingerFromTheIntroToTheExit) {
  playEverything(child);
  const Events events = happened();
  EXPECT_EQ(events.back(), "quit");
  EXPECT_EQ(std::ranges::count(events, "interstitial show"), GetParam() ? 22 : 0);

  // Nobody missed or popped a balloon, and no game plays the fanfare; all else was heard.
  std::set<std::string> unheard;
  for (const engine::SoundData& data : engine::bakedContent().sounds) {
    const std::string start = "sound " + std::string(data.name) + ' ';
    if (std::ranges::none_of(events, [&](const auto& e) { return e.starts_with(start); })) {
      unheard.emplace(data.name);
    }
  }
  EXPECT_THAT(unheard, testing::UnorderedElementsAre("tidako", "s_balonletus", "s_menang"));
}

INSTANTIATE_TEST_SUITE_P(WithAdverts, WholeGame, testing::Bool());

}  // namespace
}  // namespace testing_support
