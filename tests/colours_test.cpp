/*
 * Plays the colour board and the fish levels as a child would, with taps, drags and waits, and
 * checks what is heard and where things end up. Entering a screen through the fixture clears the
 * record and a look at the sounds empties it, so an expected list covers just what came since. The
 * fish helpers let a tick pass to measure speed, so a place is checked before motion.
 */
#include "tests/fixture.h"

namespace testing_support {
namespace {

using ColourBoard = Playing;

TEST_F(ColourBoard, EachButtonSaysAndShowsItsColourUntilTheBoardIsLeft) {
  const Events colours{"red", "blue", "green", "purple", "yellow", "pink", "black", "white"};
  enter(113);
  for (int i = 0; i < 8; ++i) {
    child.tap(kColourButtons[i]);
    EXPECT_EQ(heard(), Events{sound("s_" + colours[i])});
    EXPECT_EQ(child["ket_warna"].frame(), i + 2);
    EXPECT_EQ(child[kColourButtons[i]].scale, 0);
  }
  child.wait(30);
  child.tap("btn_putih");
  child.wait(72);
  // By now 102 ticks have passed since the loop but only 72 since this tap, so a scale that is not
  // yet 1 shows that the growth began anew.
  EXPECT_NE(child["btn_putih"].scale, 1) << "a second tap starts the pop-in again";

  // Drops the sound of the second tap, so that the next list holds only what leaving makes.
  heard();
  child.tap("btn_menunamawarna");
  EXPECT_EQ(heard(), (Events{"stop", kPop}));
  child.tap("btn_namawarna");
  EXPECT_EQ(child["ket_warna"].frame(), 1);
}

class FishLevel : public PlayingLevel {
 protected:
  FishLevel() { enter(level.label); }

  // Pixels to the right in the next tick.
  double speedOf(const std::string& name) {
    // Measuring costs a tick: the fish has really swum on when this returns.
    const double before = child.placeOf(name).x;
    child.wait(1);
    return child.placeOf(name).x - before;
  }

  // The place is compared before speedOf lets a tick pass, or it would be 2 pixels off. Frame 1
  // goes with swimming left, frames above 10 with swimming right.
  void expectPutBack(const std::string& name, Point returnPoint) {
    EXPECT_EQ(child.placeOf(name), returnPoint) << name;
    EXPECT_EQ(child[name].frame(), 1);
    EXPECT_EQ(speedOf(name), -2);
  }

  Point returnPoint(int fish, bool overZone) const {
    const std::vector<std::array<double, 3>> rightY{{400, 330, 400}, {400, 330, 400},
                                                    {337, 309, 420}, {322, 309, 405},
                                                    {327, 309, 394}, {327, 309, 394}};
    // The height of the three right fish depends on the level: fish 2 of level 3 reads
    // rightY[2][1] and gives (350, 309). For the others, except 4 and 7, the zone matters: fish 6
    // gives (260, 412) after a miss in the open but (300, 412) when dropped on the zone.
    if (fish <= 3) return {fish == 1 ? 250.0 : 350.0, rightY[level.number - 1][fish - 1]};
    if (fish == 4 || fish == 7) return {450, 400};
    if (overZone) return {300, 412};
    return {fish == 5 || fish == 8 ? 250.0 : 260.0, 412};
  }

  const std::string zone = level.pieces[0].slot;
  const std::string aquarium = "aquarium1_" + std::to_string(level.number);
};

TEST_P(FishLevel, MissesArePutBackAndTheThreeRightFishWin) {
  for (int fish = 1; fish <= fishCount(level); ++fish) {
    const std::string name = fishOf(level, fish);
    child.drag(name, {100, 150});
    EXPECT_EQ(heard(), (Events{kWrong, kPop}));
    expectPutBack(name, returnPoint(fish, false));
    EXPECT_FALSE(child[name].overlaps(child[zone])) << "the zone is clear of its new lane";
    // Fish 1 to 3 would count as hits on the zone and spoil the win below.
    if (fish <= 3) continue;
    child.drag(name, child.placeOf(zone));
    EXPECT_EQ(heard(), (Events{kWrong, kPop}));
    expectPutBack(name, returnPoint(fish, true));
  }

  int frame = 1;
  // Fish 2 comes last, so it is the one that brings the winning sounds. The aquarium shows frames
  // 1, 2 and 3 before the hits and 4 after the last.
  for (const int fish : {3, 1, 2}) {
    EXPECT_FALSE(child.sees(level.nextButton) || child.sees(level.caption) ||
                 child.sees(level.effect));
    EXPECT_EQ(child[aquarium].frame(), frame++);
    child.drag(fishOf(level, fish), child.placeOf(zone));
    EXPECT_EQ(heard(), (fish == 2 ? Events{sound("ye"), sound("suaraanak"), kPop} : Events{kPop}));
    child.wait(5);
    EXPECT_EQ(child.placeOf(fishOf(level, fish)), (Point{1000, 1000}));
  }
  EXPECT_EQ(child[aquarium].frame(), 4);
  EXPECT_TRUE(child.sees(level.caption) && child.sees(level.effect) &&
              !child.sees(level.backButton));
  EXPECT_TRUE(isAbove(level.nextButton, level.caption) && isAbove(level.caption, fishOf(level, 2)));

  child.lift(fishOf(level, 4));
  EXPECT_EQ(std::abs(speedOf(fishOf(level, 4))), 2)
      << "after the win a fish swims on under the finger";
  child.loseFocus();
  child.tap(level.nextButton);
  EXPECT_EQ(heard(), Events{"stop"});
  EXPECT_EQ(child.label(), level.next);
}

TEST_P(FishLevel, FishStartApartAndSwimBetweenTheWallsFacingTheirWay) {
  const double left = child["bataskiri"].box().right;
  const double right = child["bataskanan"].box().left;
  std::vector<std::pair<engine::NodePtr, Point>> shoal;
  for (int fish = 1; fish <= fishCount(level); ++fish) {
    const engine::NodePtr node = child.find(fishOf(level, fish));
    EXPECT_EQ(node->frame(), fish == 3 || fish == 4 || fish == 7 ? 11 : 1);
    EXPECT_GE(node->box().width(), 80);
    EXPECT_FALSE(node->overlaps(child[zone]));
    for (const auto& other : shoal) EXPECT_FALSE(node->overlaps(*other.first)) << node->name;
    shoal.emplace_back(node, node->position);
  }
  for (int tick = 0; tick < 10'000; ++tick) {
    // The frame before the tick foretells the step, so a fish has to change its frame as it turns,
    // not a tick later.
    for (auto& [node, next] : shoal)
      next = node->position + Point{node->frame() > 10 ? 2.0 : -2.0, 0};
    child.wait(1);
    for (const auto& [node, next] : shoal) {
      ASSERT_EQ(node->position, next) << node->name;
      // A fish may be one step of 2 pixels past a wall before it turns.
      ASSERT_TRUE(node->box().left >= left - 2 && node->box().right <= right + 2) << node->name;
    }
  }
}

TEST_P(FishLevel, ATapOnAFishSwimmingRightSendsItOffToTheLeft) {
  child.tap(fishOf(level, 3));
  EXPECT_EQ(heard(), Events{kWrong});
  expectPutBack(fishOf(level, 3), returnPoint(3, false));
}

TEST_P(FishLevel, AFishHeldByTheTailStaysHeldAndHoweverTheHoldEndsTheLevelCanBeWon) {
  const std::string name = fishOf(level, 1);
  const Point tail{44, 14};
  child.drag(name, {100, 150});
  Point finger = child.placeOf(name) + tail;
  child.press(finger);
  for (int step = 0; step < 200; ++step) {
    child.move(finger);
    child.wait(1);
    // The held fish keeps its distance of (44, 14) from the finger; swimming on its own would
    // break the equality.
    ASSERT_EQ(child.placeOf(name), finger - tail);
    finger.x += 2;
  }
  // The hold ends over the back button, yet the level has to go on.
  child.move(child.placeOf(level.backButton));
  child.loseFocus();
  expectPutBack(name, returnPoint(1, false));

  child.drag(fishOf(level, 5), {-500, 900});
  expectPutBack(fishOf(level, 5), returnPoint(5, false));
  win(child, level);
}

INSTANTIATE_TEST_SUITE_P(, FishLevel, testing::ValuesIn(levelsOf({Kind::Fish})));

using FishHint = Playing;

TEST_F(FishHint, KeepsClearOfEveryFishLoopAfterLoop) {
  const Level& level = *findLevel("main_warna");
  enter(level.label);
  for (int tick = 0; tick < 12 * 90; ++tick) {
    for (int fish = 1; fish <= fishCount(level); ++fish) {
      ASSERT_FALSE(child["tangandrag"].overlaps(child[fishOf(level, fish)])) << tick;
    }
    child.wait(1);
  }
}

TEST_F(FishHint, AFingerSlidOntoAnyFishLiftsItAndSendsTheHandAway) {
  enter("main_warna", 5);
  EXPECT_TRUE(child.sees("tangandrag"));
  EXPECT_FALSE(child.gripOf("tangandrag"));
  // The press lands beside the fish, so the lift comes from the move alone.
  child.press({20, 200});
  child.move(child.placeOf("ikan5_1"));
  EXPECT_FALSE(child.sees("tangandrag"));
  child.release();
  EXPECT_EQ(heard(), Events{kWrong}) << "no tap, so no pop";
}

}  // namespace
}  // namespace testing_support
