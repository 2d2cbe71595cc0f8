/*
 * Drives a bare display by hand, with plain squares as its objects, to pin down how touches,
 * drags, ticks, timers and tweens behave. Handlers write into one log, which a look empties, and
 * the finger and the clock move only when a test says so. The screen owns the squares, so an
 * object can really die if the test holds no shared pointer to it.
 */
#include "tests/fixture.h"

namespace testing_support {
namespace {

using namespace std::chrono_literals;
using engine::Node;
using engine::NodePtr;
using engine::Ticks;

class Engine : public testing::Test {
 protected:
  // A solid square of 100 pixels whose handlers write down what they hear.
  NodePtr addSquare(const std::string& name, Point centre) {
    engine::Bitmap bitmap{-100, -100, 200, 200, std::vector<engine::Pixel>(40'000, {0, 0, 0, 255})};
    NodePtr node = display.layers.screen()->add(std::make_shared<Node>(name));
    node->position = centre;
    node->pictures = {std::make_shared<engine::Picture>(std::move(bitmap))};
    const auto note = [&](const char* what) {
      return [this, e = what + name] { log.push_back(e); };
    };
    // The text is put together when the handler is made, such as "press a"; the fifth handler
    // stays empty.
    node->on = {note("press "), note("move "), note("release "), note("tap "), nullptr};
    return node;
  }

  NodePtr addDraggable(const std::string& name, Point centre) {
    NodePtr node = addSquare(name, centre);
    // Replaces the noting handler, so drags leave no "move" in the log. Capturing a raw pointer
    // keeps the node from owning itself through its own handler.
    node->on.move = [this, self = node.get()] { finger.startDrag(self->shared_from_this()); };
    return node;
  }

  Events heard() { return std::exchange(log, {}); }

  engine::Display display{{}};
  engine::Pointer& finger = display.pointer;
  Events log;
};

TEST_F(Engine, ATapIsAPressAndAReleaseOnTheSameObject) {
  addSquare("a", {100, 100});
  addSquare("b", {300, 100});
  finger.move({100, 100});
  finger.release();
  EXPECT_EQ(heard(), kNothing);

  finger.press({100, 100});
  // A second press while the finger is down is ignored, so the tap still belongs to a.
  finger.press({300, 100});
  finger.move({110, 100});
  finger.release();
  EXPECT_EQ(heard(), (Events{"press a", "move a", "release a", "tap a"}));

  // Slid onto b from empty ground: b hears the move and the release, but gets no tap without a
  // press of its own.
  finger.press({500, 100});
  finger.move({300, 100});
  finger.release();
  EXPECT_EQ(heard(), (Events{"move b", "release b"}));

  finger.press({100, 100});
  finger.cancel();
  EXPECT_EQ(heard(), (Events{"press a", "release a"}));
}

TEST_F(Engine, TheFingerPassesThroughWhatIsHiddenInertOrAtScaleZero) {
  addSquare("under", {100, 100});
  addSquare("hidden", {100, 100})->visible = false;
  addSquare("inert", {100, 100})->inert = true;
  addSquare("shrunk", {100, 100})->scale = 0;
  finger.press({100, 100});
  EXPECT_EQ(heard(), Events{"press under"});
}

TEST_F(Engine, NoFlickOutrunsAPieceAndItsReleaseAlwaysReachesIt) {
  const NodePtr piece = addDraggable("piece", {100, 100});
  addSquare("lid", {800, 500});
  finger.press({110, 90});
  finger.move({500, 300});
  // The press was 10 right of and 10 above the centre, and the drag keeps that distance: (500,
  // 300) gives (490, 310), and the stage corner (840, 525) gives (830, 535) below.
  EXPECT_EQ(piece->position, (Point{490, 310}));

  finger.move({5000, 5000});
  finger.release();
  EXPECT_EQ(piece->position, (Point{830, 535})) << "the finger is clamped to the stage";
  EXPECT_EQ(heard(), (Events{"press piece", "release piece", "tap piece"}));

  finger.press({20, 20});
  finger.move({30, 30});
  EXPECT_EQ(piece->position, (Point{830, 535})) << "the drag ended with the release";
}

TEST_F(Engine, WhateverAnObjectStartedEndsWhenItIsDiscarded) {
  const NodePtr piece = addDraggable("piece", {100, 100});
  piece->on.tick = [&] { log.emplace_back("tick"); };
  display.schedule.start(piece, {engine::Property::Scale, 1, 2, 1s});
  display.schedule.after(1ms, piece, [&] { log.emplace_back("timer"); });
  finger.press({100, 100});
  finger.move({100, 100});
  heard();

  // The new screen discards the old one with the piece, while the test's own pointer keeps the
  // piece readable.
  display.layers.show(std::make_shared<Node>());
  display.advance(Ticks(2));
  finger.move({200, 200});
  finger.release();
  EXPECT_EQ(heard(), kNothing);
  EXPECT_EQ(piece->position, (Point{100, 100}));
  EXPECT_EQ(piece->scale, 1);
  EXPECT_TRUE(display.schedule.idle());
}

TEST_F(Engine, AHandlerMayDiscardItsOwnObjectOrTheNextOne) {
  Node* first = addSquare("first", {100, 100}).get();
  Node* second = addSquare("second", {300, 100}).get();
  // The second square goes before its turn in the same round of ticks, so its tick must not be
  // heard.
  first->on.tick = [second] { second->discard(); };
  second->on.tick = [&] { log.emplace_back("tick second"); };
  display.advance(Ticks(1));
  first->on.release = [first] { first->discard(); };
  finger.press({100, 100});
  finger.release();
  EXPECT_EQ(heard(), Events{"press first"});
}

TEST_F(Engine, TicksKeepTheirRateAndAStallIsNotCaughtUp) {
  int ticks = 0;
  display.layers.screen()->on.tick = [&] { ++ticks; };
  for (int i = 0; i < 1000; ++i) display.advance(7ms);
  // 7 seconds at 30 ticks a second make 210. A step of 7 ms does not divide a tick evenly, so the
  // remainder has to be carried over. The minute that follows adds only 4.
  EXPECT_EQ(ticks, 210);
  display.advance(1min);
  EXPECT_EQ(ticks, 214);
}

TEST_F(Engine, TweensMoveBetweenTicksAndAStillScreenGivesTheSameFrame) {
  const NodePtr square = addSquare("square", {0, 100});
  display.schedule.start(square, {engine::Property::X, 100, 200, 100ms});
  const engine::Frame before = display.frame();
  display.advance(10ms);
  // 10 ms is less than a tick, yet the tween has already gone a tenth of its way.
  EXPECT_DOUBLE_EQ(square->position.x, 110);
  EXPECT_FALSE(display.frame() == before);

  display.advance(100ms);
  const engine::Frame after = display.frame();
  display.advance(100ms);
  EXPECT_TRUE(display.frame() == after);
}

}  // namespace
}  // namespace testing_support
