// The SDL side, on SDL's dummy display and sound device.

#include <atomic>

#include "host/main_loop.h"
#include "host/viewport.h"
#include "tests/fixture.h"

namespace testing_support {
namespace {

// Feeds SDL events to the real main loop, one at a time, and looks at the game behind it. The
// milliseconds field is the time of the events, so half a second passes without waiting.
class Host : public Playing {
 protected:
  // The variables must be set before the window and mixer members start SDL, and this runs before
  // the first fixture is made.
  static void SetUpTestSuite() {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  }

  Host() {
    enter("mat_1");
    piece = child.placeOf("pm1_1");
    slot = child.placeOf("tm1_1");
  }

  // SDL_PushEvent would stamp the event by the wall clock.
  bool send(SDL_Event event) {
    event.common.timestamp = milliseconds;
    SDL_PeepEvents(&event, 1, SDL_ADDEVENT, 0, 0);
    return loop.runOnce();
  }

  bool send(Uint32 type) { return send(SDL_Event{type}); }

  void touch(Uint32 type, SDL_FingerID finger, Point onStage, SDL_TouchID device = 1) {
    // SDL gives finger positions as fractions of the window, so the stage point becomes window
    // pixels first. A point beside the stage can thus land on the margin.
    const Point at = host::fitStage(window.size())(onStage);
    SDL_Event event{type};
    event.tfinger.touchId = device;
    event.tfinger.fingerId = finger;
    event.tfinger.x = static_cast<float>(at.x / window.size().x);
    event.tfinger.y = static_cast<float>(at.y / window.size().y);
    send(event);
  }

  void tap(SDL_FingerID finger, Point onStage) {
    touch(SDL_FINGERDOWN, finger, onStage);
    touch(SDL_FINGERUP, finger, onStage);
  }

  // The position is in window pixels, not in stage points.
  void click(Uint8 button, Uint32 mouse, int x, int y) {
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event event;
      event.button = {type, 0, 0, mouse, button, 0, 1, 0, x, y};
      send(event);
    }
  }

  void windowEvent(Uint8 what) {
    SDL_Event event{SDL_WINDOWEVENT};
    event.window.event = what;
    send(event);
  }

  void resize(int width, int height) {
    SDL_SetWindowSize(SDL_RenderGetWindow(&window.renderer()), width, height);
    windowEvent(SDL_WINDOWEVENT_EXPOSED);
  }

  host::Window window{"test"};
  host::Mixer mixer{engine::bakedContent().sounds};
  // Built from the window and the mixer, so it has to stay below them.
  host::MainLoop loop{window, mixer, display};
  Uint32 milliseconds = 1000;  // when the next event happens
  Point piece;
  Point slot;
};

TEST_F(Host, TheFirstFingerPlaysWhateverASecondOneOrTheMouseDoes) {
  touch(SDL_FINGERDOWN, 7, piece);
  touch(SDL_FINGERMOTION, 7, piece + Point{0, -10});
  // Finger 7 has already moved the piece, so even after 5 seconds it does not count as a resting
  // hand.
  milliseconds += 5000;
  touch(SDL_FINGERDOWN, 8, child.placeOf("btn_menumatchangka_1"));
  touch(SDL_FINGERMOTION, 8, {60, 60});
  touch(SDL_FINGERUP, 8, {60, 60});
  click(SDL_BUTTON_LEFT, 0, 80, 76);
  // Finger 9 is still down when 7 lets go, but does not take over.
  touch(SDL_FINGERDOWN, 9, child.placeOf("pm2_1"));
  EXPECT_EQ(heard(), kNothing);

  touch(SDL_FINGERUP, 7, slot);
  touch(SDL_FINGERUP, 9, child.placeOf("pm2_1"));
  EXPECT_EQ(heard(), Events{sound("s_satu")});
}

TEST_F(Host, ARestingHandGivesWayAfterHalfASecondAndDoesNothingItself) {
  const Point back = child.placeOf("btn_menumatchangka_1");
  for (const auto& [where, rest, drift] : std::vector<std::tuple<std::string, Point, Point>>{
           {"on the scenery", {780, 480}, {0, 0}},
           {"drifting", {780, 480}, {-30, 10}},
           {"on a button", back, {12, 0}},
           {"on the margin", {-100, 300}, {0, 20}},
           {"on a piece", child.placeOf("pm2_1"), {2, 2}}}) {
    SCOPED_TRACE(where);
    // The stage is 840 wide here, which leaves a margin of 180 pixels on either side for the case
    // at x = -100.
    resize(1200, 525);
    enter("mat_1");
    touch(SDL_FINGERDOWN, 1, rest);
    // At 499 ms the second finger is still ignored. At 500 the third takes over, and from then on
    // finger 1 is the one ignored, even when it lifts over the back button.
    milliseconds += 499;
    touch(SDL_FINGERMOTION, 1, rest + drift);
    tap(2, back);
    milliseconds += 1;
    touch(SDL_FINGERDOWN, 3, piece);
    tap(4, back);
    touch(SDL_FINGERMOTION, 3, piece + Point{0, -10});
    touch(SDL_FINGERMOTION, 1, back);
    touch(SDL_FINGERUP, 1, back);
    EXPECT_EQ(heard(), kNothing);
    touch(SDL_FINGERUP, 3, slot);
    EXPECT_EQ(heard(), Events{sound("s_satu")});
  }
}

TEST_F(Host, ASlowPressOnItsOwnIsStillATap) {
  touch(SDL_FINGERDOWN, 1, {52, 50});
  milliseconds += 2000;
  touch(SDL_FINGERUP, 1, {52, 50});
  EXPECT_EQ(child.label(), "m_angka");
}

TEST_F(Host, AHeldJigsawPieceKeepsItsFingerAndFollowsItsSmallestMove) {
  enter("pb_1", 10);
  touch(SDL_FINGERDOWN, 1, {120, 300});
  child.wait(1);
  // Unlike a hand resting on a match piece, this finger does not lose its lead after 5 idle
  // seconds, and a move of just 3 pixels is followed.
  milliseconds += 5000;
  tap(2, {52, 50});
  touch(SDL_FINGERMOTION, 1, {123, 300});
  EXPECT_NEAR(child.placeOf("piece3").x, 123, 0.01);
}

TEST_F(Host, AHandThatRestedOnABalloonLeavesTheNextFingerPopping) {
  enter("pb_1");
  win(child, *findLevel("pb_1"));
  for (const SDL_FingerID finger : {1, 2}) {
    engine::NodePtr balloon;
    while (!balloon || balloon->parent() == nullptr) {  // the resting hand may catch one
      balloon = child.find("balon");
      child.wait(50);
    }
    milliseconds += 1000;
    // Finger 1 is never lifted, and the press of finger 2 must pop a balloon all the same. A
    // popped balloon has no parent.
    touch(SDL_FINGERDOWN, finger, balloon->toStage().shift);
    child.wait(1);
    EXPECT_EQ(balloon->parent(), nullptr) << finger;
  }
}

TEST_F(Host, AFingersWobbleIsNoMoveAndAMouseThatComesBackReleasedMakesNoTap) {
  touch(SDL_FINGERDOWN, 1, piece);
  // (5, 6) is 7.8 pixels long and, like 7.9, still a wobble. At 8.5 the drag sets off and counts
  // from there, so 9.5 moves the piece by 1.
  touch(SDL_FINGERMOTION, 1, piece + Point{5, 6});
  touch(SDL_FINGERMOTION, 1, piece + Point{-7.9, 0});
  EXPECT_EQ(child.placeOf("pm1_1"), piece);
  touch(SDL_FINGERMOTION, 1, piece + Point{8.5, 0});
  touch(SDL_FINGERMOTION, 1, piece + Point{9.5, 0});
  EXPECT_NEAR(child.placeOf("pm1_1").x, piece.x + 1, 0.01) << "it sets off without a jump";
  touch(SDL_FINGERUP, 1, piece);

  SDL_Event event;
  event.button = {SDL_MOUSEBUTTONDOWN, 0, 0, 0, SDL_BUTTON_LEFT, 0, 1, 0, 80, 76};
  send(event);
  // Motion with no button held means that the release went unseen: the press ends without a tap.
  event.motion = {SDL_MOUSEMOTION, 0, 0, 0, 0, 82, 76, 2, 0};
  send(event);
  EXPECT_FALSE(display.pointer.isDown());
  EXPECT_EQ(child.label(), "mat_1");
}

TEST_F(Host, OnlyTheRealMousesLeftButtonIsAFinger) {
  click(SDL_BUTTON_RIGHT, 0, 80, 76);
  // SDL can turn touches into mouse events and clicks into touches; counting those copies too
  // would play an input twice.
  click(SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID, 80, 76);
  touch(SDL_FINGERDOWN, 0, {52, 50}, SDL_MOUSE_TOUCHID);
  touch(SDL_FINGERUP, 0, {52, 50}, SDL_MOUSE_TOUCHID);
  EXPECT_EQ(child.label(), "mat_1");

  resize(2000, 525);
  // The wide window centres the stage, which starts (2000 - 840) / 2 = 580 pixels from the left.
  click(SDL_BUTTON_LEFT, 0, 580 + 52, 50);
  EXPECT_EQ(child.label(), "m_angka");
}

TEST_F(Host, LosingTheFocusOrGoingToTheBackgroundEndsADragAndMakesNoTap) {
  touch(SDL_FINGERDOWN, 1, {52, 50});
  windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  touch(SDL_FINGERUP, 1, {52, 50});
  EXPECT_EQ(heard(), kNothing);

  touch(SDL_FINGERDOWN, 2, piece);
  touch(SDL_FINGERMOTION, 2, {100, 450});
  send(SDL_APP_WILLENTERBACKGROUND);
  EXPECT_EQ(heard(), Events{kWrong});
  // The clock has to stand still across the return, so the time away is not made up for.
  const engine::Time asleepAt = display.schedule.now();
  send(SDL_APP_DIDENTERFOREGROUND);
  EXPECT_EQ(display.schedule.now(), asleepAt);
  EXPECT_EQ(child.placeOf("pm1_1"), piece);
}

TEST_F(Host, ItDrawsOnlyWhatChangedAndSurvivesATinyWindowAndALostDevice) {
  EXPECT_TRUE(loop.draw());
  EXPECT_FALSE(loop.draw());
  child.carry("pm1_1", {300, 300});
  EXPECT_TRUE(loop.draw());
  child.release();

  resize(1, 1);
  click(SDL_BUTTON_LEFT, 0, 0, 0);
  // At 840 by 525 a stage point is a window pixel, so the pixel read below lies on the back
  // button.
  resize(840, 525);
  send(SDL_RENDER_DEVICE_RESET);
  Uint32 pixel = 0;
  const SDL_Rect onBackButton{52, 26, 1, 1};
  SDL_RenderReadPixels(&window.renderer(), &onBackButton, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
  // In ARGB8888 the green is in bits 8 to 15.
  EXPECT_NEAR(pixel >> 8 & 0xff, 0x9a, 3) << "the green in the back button's orange";
}

TEST_F(Host, BackIsSwallowedAndClosingTheWindowEndsTheGame) {
  SDL_Event back{SDL_KEYDOWN};
  back.key.keysym.sym = SDLK_AC_BACK;
  EXPECT_TRUE(send(back));
  EXPECT_FALSE(send(SDL_QUIT));
}

// Written on SDL's audio thread and read by the test, hence atomic.
std::atomic<int> loudest;

void listen(void* /*user*/, Uint8* stream, int bytes) {
  for (const Sint16 sample : std::span(reinterpret_cast<Sint16*>(stream), bytes / 2)) {
    loudest = std::max<int>(loudest, std::abs(sample));
  }
}

// The whole-game test shows that the cues ask for just these sounds.
TEST_F(Host, EverySoundComesOutOfTheMixer) {
  mixer.open();
  Mix_SetPostMix(listen, nullptr);
  ASSERT_EQ(engine::bakedContent().sounds.size(), 76U);
  for (const engine::SoundData& data : engine::bakedContent().sounds) {
    mixer.stopAll();
    loudest = 0;
    // At volume 0.2 no sample may pass a fifth of full scale, 32768 / 5 = 6553.
    mixer.play(data.name, 0.2);
    while (loudest < 500 && Mix_Playing(-1) > 0) SDL_Delay(2);
    EXPECT_GE(loudest, 500) << data.name;
    EXPECT_LE(loudest, 32768 / 5) << data.name;
  }
}

TEST_F(Host, ASoundIsSkippedWhenEveryChannelIsBusyOrThereIsNoDevice) {
  mixer.play("suaraanak", 1);
  mixer.open();
  EXPECT_EQ(Mix_Playing(-1), 0);
  for (int i = 0; i < host::Mixer::kChannels; ++i) {
    mixer.play("suaraanak", 1);
    // A paused sound keeps its channel, so none ends and frees one before the rest have started.
    mixer.setPaused(true);
  }
  const Mix_Chunk* first = Mix_GetChunk(0);
  mixer.play("s_balon", 1);
  EXPECT_EQ(Mix_Playing(-1), host::Mixer::kChannels);
  // The same chunk on channel 0 shows that the extra sound did not push out an older one there.
  EXPECT_EQ(Mix_GetChunk(0), first);
  mixer.stopAll();
  EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
}  // namespace testing_support
