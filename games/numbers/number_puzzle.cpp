/*
 * Runs ten levels with a single numeral to drag into its slot. The table gives each level the
 * point its piece bursts from, where it lands, and the level that follows, with the tenth leading
 * back to the first. DragToSlot does the dragging and judging, and its one hit is enough to win,
 * so no count is kept.
 */
#include "games/numbers/number_puzzle.h"

#include "games/drag/drag_to_slot.h"
#include "shell/level.h"
#include "shell/menus.h"

namespace games {
namespace {

using namespace shell;
using enum Step;
using engine::Point;

struct Flight {
  Point burstPoint;
  std::optional<Point> landing;  // none: where the piece is placed
};

constexpr Flight kToPlaced{{546.6, 255}, std::nullopt};
// From level 4 on, the piece flies from (546.6, 277.75) to (150, 255); in levels 1 to 3 it ends
// where it is placed.
constexpr Flight kToLeft{{546.6, 277.75}, Point{150, 255}};
// Used in every level, so a miss does not put the piece back where its burst ended: in level 4 it
// lands at y = 255 but returns to y = 350.
constexpr Point kReturnPoint{150, 350};

struct NumeralLevel {
  int number;
  std::string_view label;
  Flight flight;
  std::string_view next;
  Steps nextSteps{Advert, Discard};
};

// clang-format off
constexpr std::array<NumeralLevel, 10> kLevels{{
    {1,  "angka1",  kToPlaced, "angka2"},
    {2,  "angka2",  kToPlaced, "angka3"},
    {3,  "angka3",  kToPlaced, "angka4"},
    {4,  "angka4",  kToLeft,   "angka5"},
    {5,  "angka5",  kToLeft,   "angka6"},
    {6,  "angka6",  kToLeft,   "angka7"},
    {7,  "angka7",  kToLeft,   "angka8"},
    {8,  "angka8",  kToLeft,   "angka9"},
    {9,  "angka9",  kToLeft,   "angka10"},
    {10, "angka10", kToLeft,   "angka1", {StopSounds, Discard}},
}};
// clang-format on

class NumberPuzzle final : public Level {
 public:
  NumberPuzzle(Stage& stage, const NumeralLevel& level)
      : Level(stage, nameOf("btn_kembaliangka", level.number),
              nameOf("btn_nextplayangka", level.number)),
        level_(level),
        piece_(stage,
               {{nameOf("p_satu", level.number), nameOf("t_satu", level.number),
                 level.flight.landing, kReturnPoint}},
               {.burstPoint = level.flight.burstPoint,
                .onHit = [this](int /*piece*/) { kenaangka(); }}) {
    btn_nextplay_->on.tap = [this] { kenextplayangka(); };
    btn_kembali_->on.tap = [this] { kekembaliangka(); };
  }

 private:
  // The one right drop is the win.
  void kenaangka() {
    // Levels count from 1 and the sounds from 0, so level 10 plays entry 9.
    stage_.play(kNumberSounds[level_.number - 1]);
    stage_.popIn(btn_nextplay_);
  }

  void kenextplayangka() { leave(level_.nextSteps, {level_.next}); }             // next
  void kekembaliangka() { leave({StopSounds, Discard, Advert}, kNumbersMenu); }  // back

  const NumeralLevel& level_;
  DragToSlot piece_;
};

}  // namespace

Scenes numberPuzzle() { return scenesOf<NumberPuzzle>(kLevels); }

}  // namespace games
