#include "games/colours/fish_sorting.h"

#include <deque>

#include "games/colours/fish.h"
#include "shell/level.h"
#include "shell/menus.h"
#include "shell/win_effect.h"

namespace games {
namespace {

using namespace shell;
using enum Step;
using engine::Point;

// Fish are counted from 0 here, and from 1 in their names. The first three are the right ones.
constexpr int kRightFish = 3;
constexpr bool isRight(int fish) { return fish < kRightFish; }
constexpr bool startsToTheRight(int fish) { return fish == 2 || fish == 3 || fish == 6; }

// Whether holding one fish keeps the finger off another.
using LockOut = bool (*)(int held, int other);
constexpr bool rightLocksWrong(int held, int other) { return isRight(held) && !isRight(other); }
constexpr bool eachLocksAll(int held, int other) { return held != other; }

struct FishLevel {
  int number;
  std::string_view label;
  int fish;
  LockOut locksOut;
  std::array<Point, kRightFish> returnPoints;  // of the right fish
  std::string_view next;
};

// clang-format off
constexpr std::array<FishLevel, 6> kLevels{{
    {1, "main_warna",  6, rightLocksWrong, {{{250, 400}, {350, 330}, {350, 400}}}, "main_warna2"},
    {2, "main_warna2", 6, rightLocksWrong, {{{250, 400}, {350, 330}, {350, 400}}}, "main_warna3"},
    {3, "main_warna3", 9, eachLocksAll,    {{{250, 337}, {350, 309}, {350, 420}}}, "main_warna4"},
    {4, "main_warna4", 9, eachLocksAll,    {{{250, 322}, {350, 309}, {350, 405}}}, "main_warna5"},
    {5, "main_warna5", 9, eachLocksAll,    {{{250, 327}, {350, 309}, {350, 394}}}, "main_warna6"},
    {6, "main_warna6", 9, eachLocksAll,    {{{250, 327}, {350, 309}, {350, 394}}}, "main_warna"},
}};

// The return points of the wrong fish, on every level: each three in turn, by where they were let go.
constexpr std::array<Point, 3> kReturnFromZone     {{{450, 400}, {300, 412}, {300, 412}}};
constexpr std::array<Point, 3> kReturnFromElsewhere{{{450, 400}, {250, 412}, {260, 412}}};
// clang-format on

class FishSorting final : public Level {
 public:
  FishSorting(Stage& stage, const FishLevel& level)
      : Level(stage, nameOf("btn_backmainwarna", level.number),
              nameOf("btn_nextplaywarna", level.number)),
        level_(level),
        efek_menangwarna_(stage, efekmenang1, nameOf("efek_menangwarna", level.number)),
        aquarium1_(stage.object(nameOf("aquarium1", level.number))),
        tempatikanbenar1_(stage.object(nameOf("tempatikanbenar1", level.number))),
        paw3_(stage.object(level.number == 1 ? "paw3" : nameOf("paw3", level.number))),
        tangandrag_(level.number == 1 ? stage.object("tangandrag") : nullptr) {
    paw3_->visible = false;
    btn_kembali_->on.tap = [this] { ke_backmainwarna(); };
    btn_nextplay_->on.tap = [this] { kenextplaywarna(); };
    for (int fish = 0; fish < level.fish; ++fish) {
      ikan_.emplace_back(
          stage, nameOf("ikan", fish + 1, level.number),
          startsToTheRight(fish) ? Fish::State::SwimmingRight : Fish::State::SwimmingLeft);
      listenTo(fish);
    }
  }

 private:
  void listenTo(int fish) {
    ikan_[fish].listen([this, fish] { ke_angkatikan(fish); }, [this, fish] { ke_lepasikan(fish); });
  }

  // The lift, at every move over a fish.
  void ke_angkatikan(int held) {
    if (tangandrag_) tangandrag_->visible = false;
    ikan_[held].lift();
    for (int other = 0; other < level_.fish; ++other) {
      if (level_.locksOut(held, other)) ikan_[other].stopListening();
    }
  }

  // The release. The lock-out is lifted before the count, so that the win has the last word.
  void ke_lepasikan(int held) {
    const bool overZone = ikan_[held].overlaps(*tempatikanbenar1_);
    for (int other = 0; other < level_.fish; ++other) {
      if (level_.locksOut(held, other)) listenTo(other);
    }
    if (overZone && isRight(held)) {
      ikan_[held].park();
      menghitungikanbenar();
    } else {
      ikan_[held].putBack(returnPoint(held, overZone));
    }
  }

  Point returnPoint(int fish, bool overZone) const {
    if (isRight(fish)) return level_.returnPoints[fish];
    return (overZone ? kReturnFromZone : kReturnFromElsewhere)[fish % 3];
  }

  // Count and win: the aquarium's frame is one more than the fish in it.
  void menghitungikanbenar() {
    aquarium1_->showFrame(++hitungikan_ + 1);
    if (hitungikan_ < kRightFish) return;
    efek_menangwarna_.start();
    paw3_->visible = true;
    paw3_->bringToFront();
    btn_nextplay_->bringToFront();
    stage_.popIn(btn_nextplay_);
    btn_kembali_->visible = false;
    for (Fish& fish : ikan_) fish.stopListening();
    stage_.play(suaramenang);
    stage_.play(suara_anak);
  }

  void kenextplaywarna() { leave({Discard, StopSounds, Advert}, {level_.next}); }  // next
  void ke_backmainwarna() { leave({Discard, StopSounds, Advert}, kColoursMenu); }  // back

  const FishLevel& level_;
  WinEffect efek_menangwarna_;        // the paper fall
  engine::NodePtr aquarium1_;         // shows the fish that it has taken
  engine::NodePtr tempatikanbenar1_;  // the drop zone
  engine::NodePtr paw3_;              // the win picture
  engine::NodePtr tangandrag_;        // the hint hand, on level 1 only
  std::deque<Fish> ikan_;             // the fish
  int hitungikan_ = 0;                // fish in the aquarium
};

}  // namespace

Scenes fishSorting() { return scenesOf<FishSorting>(kLevels); }

}  // namespace games
