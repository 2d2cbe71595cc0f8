/*
 * Builds the animal puzzle's levels from one table and one screen class. Each level hands its
 * pieces to DragToSlot, which does the dragging and calls back for each piece that is seated. The
 * callback counts, and the last piece reveals the caption and the next button. Leaving follows the
 * steps of the level's row.
 */
#include "games/animals/animal_puzzle.h"

#include "games/drag/drag_to_slot.h"
#include "shell/level.h"
#include "shell/menus.h"

namespace games {
namespace {

using namespace shell;
using enum Step;

// A row of the level table. The number goes into the names of the level's stage objects, and
// `next` repeats the label of another row; the last row leads back to the first. `pieces` may not
// exceed 4, the length of the point tables below.
struct AnimalLevel {
  int number;
  std::string_view label;
  int pieces;
  Cue animalSound;
  Steps nextSteps;
  std::string_view next;
};

// clang-format off
constexpr std::array<AnimalLevel, 10> kLevels{{
    {1,  "ph1",  3, suara_chicken,  {Discard},             "ph2"},
    {2,  "ph2",  3, suara_duck,     {Discard},             "ph3"},
    {3,  "ph3",  3, suara_cat,      {Advert, Discard},     "ph4"},
    {4,  "ph4",  4, suara_dog,      {Discard},             "ph5"},
    {5,  "ph5",  4, suara_sheep,    {Discard, Advert},     "ph6"},
    {6,  "ph6",  4, suara_cow,      {Discard},             "ph7"},
    {7,  "ph7",  4, suara_elephant, {Discard, Advert},     "ph8"},
    {8,  "ph8",  4, suara_bear,     {Discard},             "ph9"},
    {9,  "ph9",  4, suara_pig,      {Discard, Advert},     "ph10"},
    {10, "ph10", 4, suara_goat,     {Discard, StopSounds}, "ph1"},
}};

// Where the opening burst carries each piece, by piece number less one; levels of three pieces
// leave the last entry unused.
constexpr std::array<engine::Point, 4> kLandingPoints{{{150, 350}, {150, 170}, {670, 350}, {620, 200}}};
// Where a missed piece goes, which may differ from its landing: piece 1 lands at (150, 350) but
// returns to (100, 370).
constexpr std::array<engine::Point, 4> kReturnPoints {{{100, 370}, {100, 200}, {600, 300}, {620, 200}}};
// clang-format on

std::vector<DragToSlot::Piece> piecesOf(const AnimalLevel& level) {
  std::vector<DragToSlot::Piece> pieces;
  for (int k = 1; k <= level.pieces; ++k) {
    // Both names carry the piece and the level, so piece k is paired with slot k of the same
    // level.
    pieces.push_back({nameOf("hpuzzle", k, level.number), nameOf("thpuzzle", k, level.number),
                      kLandingPoints[k - 1], kReturnPoints[k - 1]});
  }
  return pieces;
}

class AnimalPuzzle final : public Level {
 public:
  // The callback captures this screen, so the drag helper has to be a member and go with it. Which
  // piece was seated does not matter, only how many.
  AnimalPuzzle(Stage& stage, const AnimalLevel& level)
      : Level(stage, nameOf("btn_kembalihewanpuzzle", level.number),
              nameOf("btn_nextplayphewan", level.number)),
        level_(level),
        phtulisan_(stage.object(nameOf("phtulisan", level.number))),
        pieces_(stage, piecesOf(level),
                {.burstPoint = kPuzzleBurstPoint,
                 .startDelay = kPuzzleStartDelay,
                 .missSound = suarasalah,
                 .onHit = [this](int /*piece*/) { kenahewanpuzzle(); }}) {
    phtulisan_->visible = false;
    btn_kembali_->on.tap = [this] { kekembalihewanpuzzle(); };
    btn_nextplay_->on.tap = [this] { kenextplayphewan(); };
  }

 private:
  // A right drop.
  void kenahewanpuzzle() {
    // Counting comes first, so on the last piece the animal's sound is started before the sound of
    // the hit.
    phewanhitungmenang();
    stage_.play(suarabalon);
  }

  // Count and win: the last piece brings the animal's name, written and spoken.
  void phewanhitungmenang() {
    // With three pieces, the first two hits return here and the third goes on. This relies on
    // DragToSlot clearing a seated piece's handlers, so that none counts twice.
    if (++phhitung_ < level_.pieces) return;
    phtulisan_->visible = true;
    stage_.popIn(btn_nextplay_);
    stage_.play(level_.animalSound);
  }

  void kenextplayphewan() { leave(level_.nextSteps, {level_.next}); }                  // next
  void kekembalihewanpuzzle() { leave({StopSounds, Discard, Advert}, kAnimalsMenu); }  // back

  // Held by reference, so the row must outlive the screen.
  const AnimalLevel& level_;
  engine::NodePtr phtulisan_;  // the caption
  DragToSlot pieces_;
  int phhitung_ = 0;  // pieces seated
};

}  // namespace

Scenes animalPuzzle() { return scenesOf<AnimalPuzzle>(kLevels); }

}  // namespace games
