/*
 * Rides the train through the stops in kTrainStops and checks that it halts at each, moves on once
 * the cars there are tapped, and starts afresh after a whole ride or an early exit. The fixture's
 * rideTo brings the train to a stop, and tappedCars reads from the cars' frames which letters have
 * been tapped. The last test compares the pictures at both ends of the timeline instead.
 */
#include "tests/fixture.h"
#include "tools/replay/camera.h"

namespace testing_support {
namespace {

class Train : public Playing {
 protected:
  // Goes to one tick before the stop, where the train must still be moving, then waits 20 more.
  // Those show that it really halts: a train that merely passed would be 19 positions further on.
  // A failed ASSERT leaves this helper but not the test that called it.
  void rideTo(int position) {
    child.wait(position - stage.position() - 1);
    EXPECT_TRUE(stage.playing());
    child.wait(20);
    ASSERT_EQ(stage.position(), position);
  }

  std::string tappedCars() {
    std::string letters;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
      if (child[carOf(letter)].frame() == 2) letters += letter;
    }
    return letters;
  }
};

TEST_F(Train, TwoWholeRidesWithTheCarsTappedOutOfOrder) {
  enter("ker_abc");
  for (int ride = 0; ride < 2; ++ride) {
    EXPECT_EQ(tappedCars(), "");
    for (auto [position, letters] : kTrainStops) {
      rideTo(position);
      // Here letters is a copy, so the table stays as it is. A stop with "abcd" is tapped as
      // "bcda" on the first ride and "cdab" on the second.
      std::rotate(letters.begin(), letters.begin() + 1 + ride, letters.end());
      for (const char letter : letters) {
        // Checked before each tap, so the train may not leave until the last car of the stop is
        // tapped.
        EXPECT_FALSE(stage.playing());
        child.tap(carOf(letter));
        EXPECT_EQ(heard(), Events{letterSound(letter)});
        EXPECT_EQ(child[carOf(letter)].scale, 0);
      }
      EXPECT_TRUE(child.label().starts_with("ker_"));
    }
    child.wait(119);
    EXPECT_EQ(tappedCars().size(), 26U);
    child.wait(1);
    EXPECT_EQ(heard(), Events{"stop"});
    EXPECT_EQ(child.label(), "ker_abc");
  }
}

TEST_F(Train, OnlyUntappedCarsOfTheStopAnswerAndOnlyCarASendsTheHandAway) {
  enter("ker_abc", 130);
  child.tap("b_ker");
  EXPECT_EQ(heard(), kNothing);
  child.wait(6);
  // Four taps may give one sound: a car that has been tapped no longer answers.
  for (int i = 0; i < 4; ++i) child.tap("b_ker");
  EXPECT_EQ(heard(), Events{letterSound('b')});
  EXPECT_FALSE(stage.playing());
  EXPECT_TRUE(child.sees("tangan"));

  child.press(child.placeOf("tangan"));
  child.release();
  EXPECT_EQ(heard(), Events{letterSound('a')})
      << "the hand points at car a and lets the tap through";
  EXPECT_FALSE(child.sees("tangan"));
}

TEST_F(Train, LeavingInMidRideAndComingBackStartsAfresh) {
  enter("ker_abc", 136);
  for (const char letter : {'a', 'b', 'c', 'd'}) child.tap(carOf(letter));
  child.wait(30);
  // Drops the sounds of the ride so far, so that the next check hears only the leaving.
  heard();
  child.tap("btn_menukereta");
  EXPECT_EQ(heard(), (Events{"stop", kPop}));
  EXPECT_EQ(child.label(), "b_abc");

  child.tap("btn_abctrain");
  rideTo(kTrainStops[0].first);
  EXPECT_EQ(tappedCars(), "");
  EXPECT_TRUE(child.sees("tangan"));
}

TEST_F(Train, OneRideRunsIntoTheNextWithoutAJump) {
  replay::Camera camera(840, 525);
  const auto pixelsAt = [&](int frame) {
    stage.screen()->showFrame(frame);
    const SDL_Surface& shot = camera.take(display.frame());
    const auto* bytes = static_cast<const Uint8*>(shot.pixels);
    return std::vector<int>(bytes, bytes + static_cast<std::ptrdiff_t>(shot.pitch) * shot.h);
  };
  enter("ker_abc");
  const std::vector<int> start = pixelsAt(1);
  const std::vector<int> end = pixelsAt(693);
  int differing = 0;
  // Counts colour bytes more than 16 apart: 200 against 216 passes, 200 against 217 counts.
  for (std::size_t i = 0; i < start.size(); ++i)
    differing += std::abs(start[i] - end[i]) > 16 ? 1 : 0;
  EXPECT_LT(differing, 100);
}

}  // namespace
}  // namespace testing_support
