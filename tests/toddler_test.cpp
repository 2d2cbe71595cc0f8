// Random poking on every screen, a million events in all. It is worth most under the sanitizers.

#include <iostream>
#include <random>

#include "tests/fixture.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>

// Every kind of failure then ends in AddressSanitizer's report, and so in the printing of the
// script.
extern "C" const char* __asan_default_options() { return "handle_abort=1"; }
// An error found by UBSan thus raises an abort, which handle_abort above lets AddressSanitizer
// catch and report.
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1"; }
#endif

namespace testing_support {
namespace {

constexpr int kEventsPerBout = 1060;
constexpr int kBoutsPerScreen = 10;
constexpr int kExitScreen = 87;
constexpr int kPromoScreen = 98;

// One fresh game, one screen, and a toddler who is brought back there on straying.
class Bout {
 public:
  // Registers itself in current, since the death callback takes no arguments and can reach the
  // bout only through a static. That is also why a bout cannot be copied.
  Bout(int screen, std::uint32_t seed) : screen_(screen), seed_(seed), random_(seed) {
    current = this;
  }
  Bout(const Bout&) = delete;
  Bout& operator=(const Bout&) = delete;
  ~Bout() { current = nullptr; }

  static void printScript() {
    if (current == nullptr) return;
    std::cerr << "playroom-replay --seed " << current->seed_
              << (current->adverts_ ? " --adverts" : "") << " <<END\n"
              << current->child_.script() << "END\n";
  }

  void poke() {
    child_.wait(80);
    child_.jumpTo(screen_);
    while (events_ < kEventsPerBout) {
      // Entries are compared by address, so any position within the screen's own entry counts as
      // being there. After straying there is one chance in four of a jump back before each
      // gesture, which leaves some poking for the screens around it.
      if (&entry(stage_.position()) != &entry(screen_) && below(4) == 0) child_.jumpTo(screen_);
      gesture();
      if (below(2) == 0) child_.wait(below(6));
    }
    // The last gesture may have ended in a lost focus and not in a lift. An advert still open
    // would also be in the way of the checks that follow.
    child_.release();
    closeAdverts(child_);
  }

  // Wins the level from whatever state the poking left, then leaves by the next button or the way
  // back. The weak pointers are taken before leaving and own nothing, so once the exit screen is
  // up they must all have expired: a node that still lives is being held by something.
  void checkThatItCanStillBeWonAndLeft() {
    std::vector<std::weak_ptr<engine::Node>> objects;
    const Level* level = findLevel(child_.label());
    if (level != nullptr) win(child_, *level);
    engine::forEachNode(*stage_.screen(),
                        [&](engine::Node& node) { objects.push_back(node.weak_from_this()); });
    if (level != nullptr) {
      child_.tap(level->nextButton);
      EXPECT_EQ(child_.label(), level->next);
    } else if (entry(stage_.position()).section != "halaman_utama" &&
               stage_.position() != kPromoScreen) {
      child_.press({52, 50});  // the train's and the board's way back
      child_.release();
      EXPECT_THAT(child_.label(), testing::AnyOf("b_abc", "m_warna"));
    }

    child_.jumpTo(kExitScreen);  // which starts nothing of its own
    // Drops what the jump itself caused, so that the check below sees just the five ticks after
    // it.
    recorded_.takeEvents();
    child_.wait(5);
    EXPECT_THAT(recorded_.takeEvents(), testing::Each(testing::StartsWith("log adView")));
    EXPECT_TRUE(recorded_.game.display.schedule.idle());
    EXPECT_TRUE(std::ranges::all_of(objects, [](const auto& object) { return object.expired(); }));
  }

 private:
  const shell::Sequence::Entry& entry(int position) const { return stage_.sequence().at(position); }
  // From 0 to limit - 1, so limit must be above zero. below(61) - 30.0, for example, runs from -30
  // to 30.
  int below(int limit) { return static_cast<int>(random_() % limit); }

  // Anywhere, the margins included; or, as often, near one of the screen's objects.
  Point somewhere() {
    const auto& objects = stage_.screen()->children();
    if (below(2) == 0) return {below(940) - 50.0, below(625) - 50.0};
    return objects[below(static_cast<int>(objects.size()))]->position + nudge();
  }

  Point nudge() { return {below(61) - 30.0, below(61) - 30.0}; }

  void gesture() {
    Point finger = somewhere();
    const int kind = below(10);
    const int moves = kind < 3 ? below(25) : (kind < 6 ? 1 + below(2) : 0);  // scribble, flick, tap
    child_.press(finger);
    for (int i = 0; i < moves; ++i) {
      if (below(3) == 0) child_.wait(1);
      finger = kind < 3 ? finger + nudge() : somewhere();
      child_.move(finger);
    }
    // Counts the press, the moves and one lift: a scribble of 24 moves makes 26 events. The extras
    // below are not counted.
    events_ += moves + 2;
    if (below(20) == 0) child_.pressBackKey();
    if (below(20) == 0) child_.press(somewhere());
    below(10) == 0 ? child_.loseFocus() : child_.release();
    if (kind == 9) {  // a double tap
      child_.press(finger);
      child_.release();
    }
  }

  static inline const Bout* current = nullptr;
  int screen_;
  std::uint32_t seed_;
  // Odd seeds play with adverts. The order of these members matters: adverts_ is worked out from
  // seed_, recorded_ is built from both, and stage_ and child_ refer into recorded_.
  bool adverts_ = seed_ % 2 == 1;
  std::mt19937 random_;
  int events_ = 0;
  replay::RecordedGame recorded_{seed_, adverts_};
  shell::Stage& stage_ = recorded_.game.stage;
  Child child_{recorded_.game};
};

using Toddler = testing::TestWithParam<int>;

TEST_P(Toddler, BreaksNothing) {
#ifdef __SANITIZE_ADDRESS__
  __sanitizer_set_death_callback(Bout::printScript);
#endif
  for (int round = 0; round < kBoutsPerScreen && !HasFailure(); ++round) {
    // Gives each bout a seed of its own: screen 3 has 30 to 39. As ten is even, even rounds play
    // without adverts and odd ones with them.
    Bout bout(GetParam(), GetParam() * kBoutsPerScreen + round);
    EXPECT_NO_THROW({
      bout.poke();
      bout.checkThatItCanStillBeWonAndLeft();
    });
    // Has to happen while the bout still lives, as its destructor clears current and nothing would
    // be printed.
    if (HasFailure()) Bout::printScript();
  }
}

INSTANTIATE_TEST_SUITE_P(AtPosition, Toddler, testing::ValuesIn(allScreens()));

}  // namespace
}  // namespace testing_support
