/*
 * Drives the intro and the menus through the simulated finger and compares the recorded events and
 * the resulting positions. A table covers the buttons and where they lead; the other tests cover
 * the bounce of the choices, the keys and the settling of the screens. Events are compared in
 * order, so a swapped pair of steps fails as surely as a missing one.
 */
#include "tests/fixture.h"

namespace testing_support {
namespace {

using Menus = Playing;

TEST_F(Menus, TheIntroSetsUpAdvertsOnTickTenAndStopsOnTheStartScreenAtEighty) {
  child.wait(9);
  // A tap on tick 9 must not bring the setup forward; the two log lines may come on tick 10 and no
  // sooner.
  child.press({420, 400});
  child.release();
  EXPECT_EQ(happened(), kNothing);
  child.wait(1);
  EXPECT_EQ(happened(), (Events{"log setup", "log Ads not supported on this platform"}));
  child.wait(69);
  EXPECT_EQ(child.label(), "");
  child.wait(1);
  EXPECT_EQ(child.label(), "awal");
  child.wait(500);
  // The timeline has halted: 500 further ticks leave the position where tick 80 put it.
  EXPECT_EQ(stage.position(), 80);
  EXPECT_EQ(happened(), Events{kPop});
}

TEST_F(Menus, EveryButtonDoesItsStepsInOrderAndLeadsWhereItShould) {
  const std::string show = "log createAdView";
  const std::string hide = "log sembunyi iklan";
  const std::string store = "open https://store.example/store/apps/details?id=org.example.";
  const std::string holder = "log createInterstitial";
  struct Case {
    // A button that quits or opens the store leaves the screen as it is, so from and to are equal
    // there.
    int from;
    std::string button;
    int to;
    Events events;
  };
  const std::vector<Case> cases{
      {80, "btn_mulai", 81, {kPop}},
      {80, "btn_keluar1", 80, {"quit"}},
      {81, "btn_abc", 82, {show, "stop", kPop}},
      {81, "btn_123", 83, {show, "stop", kPop}},
      {81, "btn_warna", 84, {"stop", kPop}},
      {81, "btn_buah", 85, {show, "stop", kPop}},
      {81, "btn_hewan", 86, {show, "stop", kPop}},
      {81, "btn_kembalidepan", 80, {hide, "stop", kPop}},
      {82, "btn_abcpuzzle", 833, {"stop", kScatter}},
      {82, "btn_abctrain", 140, {hide, "stop"}},
      {82, "btn_kembalimenuabc", 81, {kPop}},
      {83, "btn_puzzle123", 130, {"stop", kScatter}},
      {83, "btn_match123", 120, {"stop", kScatter}},
      {83, "btn_kembalimenu123", 81, {kPop}},
      {84, "btn_namawarna", 113, {hide, "stop"}},
      {84, "btn_mainwarna", 114, {hide, "stop"}},
      {84, "btn_kembalimenuwarna", 81, {kPop}},
      {85, "btn_jigsawbuah", 99, {"stop"}},
      {85, "btn_kembalimenubuah", 81, {kPop}},
      {86, "btn_puzzlehewan", 88, {"stop", holder, kScatter}},
      {86, "btn_kembalimenuhewan", 81, {kPop}},
      {87, "btn_exitsekali", 87, {"quit"}},
      {87, "btn_kembalimain", 80, {"stop", kPop}},
      {87, "promosi2", 87, {store + "first"}},
      {98, "btn_iklan2ads", 98, {store + "second"}},
      {98, "btn_keluariklan2", 88, {"stop", holder, kScatter}},
  };
  for (const auto& [from, button, to, events] : cases) {
    SCOPED_TRACE(button);
    enter(from, 3);  // the choices are still growing
    // The button may still be too small to touch after three ticks. The tap waits for a grip, so
    // this also shows that a choice works before its bounce is over.
    child.tap(button);
    EXPECT_EQ(happened(), events);
    EXPECT_EQ(stage.position(), to);
    // The train ride is the one destination that starts running by itself; the others stand still.
    EXPECT_EQ(stage.playing(), to == kRideStart);
  }
}

TEST_F(Menus, ChoicesBounceInOverThreeSecondsWhileBackStandsStill) {
  enter("depan");
  EXPECT_EQ(child["btn_buah"].scale, 0);
  EXPECT_EQ(child["btn_kembalidepan"].scale, 1);
  // The checks fall on ticks 12, 26, 89 and 90: past full size, below it, not quite settled, and
  // exactly 1. The exact value matters because a screen that still changes cannot come to rest.
  child.wait(12);
  EXPECT_NEAR(child["btn_buah"].scale, 1.37, 0.01);
  child.wait(14);
  EXPECT_NEAR(child["btn_buah"].scale, 0.87, 0.01);
  child.wait(63);
  EXPECT_NE(child["btn_buah"].scale, 1);
  child.wait(1);
  EXPECT_EQ(child["btn_buah"].scale, 1);
}

TEST_F(Menus, TheBackKeyIsSwallowedEverywhereAndOtherKeysAreLeftAlone) {
  for (const int position : {1, 80, 82, 88, 200}) {
    enter(position);
    // The child quits the game if the key comes back unhandled, so an empty list of events proves
    // that it was swallowed.
    child.pressBackKey();
    EXPECT_EQ(happened(), kNothing);
    EXPECT_EQ(stage.position(), position);
  }
  // True means that the key was not consumed and is left to the platform.
  EXPECT_TRUE(display.pressKey(engine::KeyEvent::Key::Other));
}

TEST_F(Menus, TheGameCanSleepOnceTheButtonsHaveSettled) {
  for (const int position : {80, 81, 82, 83, 84, 85, 86, 88, 99, 113, 120, 130, 346, 833}) {
    enter(position, 90);
    EXPECT_TRUE(display.atRest()) << position;
  }
}

}  // namespace
}  // namespace testing_support
