/*
 * Checks the items that cross the stage after a win: balloons that rise in Fruit levels, and in
 * the others "kertas" items that fall. The fixture wins its level while it is built and drops the
 * sounds made until then, so each test begins with the effect running and nothing heard. Tests
 * find a target with loneItem, press it and compare the sounds with pop. The item is removed at
 * the tick after the press, not by the press itself, which is why the waits between press, move
 * and release matter.
 */
#include <map>

#include "tests/fixture.h"

namespace testing_support {
namespace {

class WinEffect : public PlayingLevel {
 protected:
  WinEffect() {
    enter(level.label);
    win(child, level);
    heard();
  }

  std::vector<engine::NodePtr> items() {
    std::vector<engine::NodePtr> found = child[level.effect].children();
    // A prefix is enough here, as each item comes in two kinds, such as "balon" and "balon_2".
    std::erase_if(found, [&](const auto& node) { return !node->name.starts_with(item); });
    return found;
  }

  // Waits until an item floats clear of the board, the buttons and the other items.
  engine::NodePtr loneItem() {
    for (int waited = 0; waited < 5000; ++waited) {
      for (const engine::NodePtr& node : items()) {
        const auto touches = [&](const auto& other) { return other->overlaps(*node); };
        // The count includes the item itself, which overlaps itself, so 1 means that no other item
        // touches it and a press there can hit no second one.
        const bool clear = Rect{50, 200, 220, 350}.contains(node->toStage().shift);
        if (clear && std::ranges::count_if(items(), touches) == 1) return node;
      }
      child.wait(1);
    }
    throw std::runtime_error("No item came by");
  }

  const bool balloons = level.kind == Kind::Fruit;
  const std::string item = balloons ? "balon" : "kertas";
  const std::string pop = balloons ? sound("s_balonletus") : kPop;
};

TEST_P(WinEffect, BothKindsOfItemCrossTheWholeStageAndDoNotPileUp) {
  // Holding the nodes as keys keeps those that have left the stage alive, so a new item cannot get
  // the address of an old one and be taken for it.
  std::map<engine::NodePtr, double> lastY;
  std::map<std::string, int> spawned;
  Rect range;
  for (int tick = 0; tick < 5000; ++tick) {
    child.wait(1);
    for (const engine::NodePtr& node : items()) {
      // An item seen for the first time must already be one step from its start: at 597 for a
      // balloon from 600, at -95 for the others from -100.
      const double before = lastY.contains(node) ? lastY[node] : (balloons ? 600 : -100);
      if (!lastY.contains(node)) ++spawned[node->name];
      lastY[node] = node->position.y;
      ASSERT_EQ(node->position.y - before, balloons ? -3 : 5);
      range = range.united(Rect::around(node->toStage().shift, {1, 1}));
    }
  }
  // About one item of each kind every 25 ticks, with room for chance.
  EXPECT_NEAR(spawned[item], 200, 45);
  EXPECT_NEAR(spawned[item + "_2"], 200, 45);
  EXPECT_NEAR(range.left, 15, 6);
  EXPECT_NEAR(range.right, 825, 6);
  EXPECT_TRUE(range.top < -50 && range.bottom > 575) << "items come and go out of sight";
  EXPECT_LT(items().size(), 40U);
  EXPECT_EQ(heard(), kNothing);
}

TEST_P(WinEffect, APressPopsAnItemAtTheNextTickAgainAndAgain) {
  for (int round = 0; round < 3; ++round) {
    const engine::NodePtr target = loneItem();
    const Point finger = target->toStage().shift;
    child.press(finger);
    EXPECT_EQ(heard(), kNothing);
    child.wait(1);
    EXPECT_EQ(heard(), Events{pop});
    // The item has left the scene, though target still keeps the node alive for this check.
    EXPECT_EQ(target->parent(), nullptr);
    EXPECT_LT(distance(child.placeOf("percikan"), finger), 1e-6);
    EXPECT_EQ(child["percikan"].frame(), 2);
    child.release();
    child.wait(30);
    EXPECT_EQ(child["percikan"].frame(), 1);
  }
}

TEST_P(WinEffect, ALongSlidingTapLeavesTheNextOneWorking) {
  for (int ticks = 1; ticks <= 10; ++ticks) {
    // Slips of 10 or 15 units; {9, -12} is 15 long too. With ten durations that makes 40 taps, and
    // the pop asserted in each shows that the slide before it did no harm.
    for (const Point slip : {Point{10, 0}, {0, 15}, {-15, 0}, {9, -12}}) {
      const engine::NodePtr target = loneItem();
      const Point finger = target->toStage().shift;
      child.press(finger);
      child.wait(ticks);
      ASSERT_EQ(target->parent(), nullptr) << "among the taps of " << ticks << " ticks";
      child.move(finger + slip);
      child.release();
    }
  }
}

TEST_P(WinEffect, AMoveOrALiftBeforeTheTickPopsNothing) {
  // The first press is lifted and the second moved by a single unit before a tick has passed, and
  // either is enough to call the pop off.
  const Point finger = loneItem()->toStage().shift;
  child.press(finger);
  child.release();
  child.wait(1);
  child.press(finger);
  child.move(finger + Point{1, 1});
  child.wait(1);
  EXPECT_EQ(heard(), kNothing);
}

TEST_P(WinEffect, NothingGoesOnPoppingAfterASwipe) {
  const Point finger = loneItem()->toStage().shift;
  child.press(finger);
  child.wait(1);
  // The finger slides far from the popped item before it lifts. The single pop must remain the
  // only sound for 2000 ticks, however many items pass.
  child.move(finger + Point{0, 150});
  child.release();
  child.wait(2000);
  EXPECT_EQ(heard(), Events{pop});
}

TEST_P(WinEffect, TheNextLevelFindsItIdle) {
  child.wait(100);
  child.tap(level.nextButton);
  child.wait(100);
  EXPECT_EQ(child.find(item), nullptr);
}

// Both labels must exist, as the pointers from findLevel are dereferenced while the suite is set
// up.
INSTANTIATE_TEST_SUITE_P(, WinEffect, testing::Values(*findLevel("p_abc9"), *findLevel("pb_1")));

}  // namespace
}  // namespace testing_support
