/*
 * Runs ten levels in which three numerals are dragged onto their matching slots. Each table row
 * holds the sounds for its three pieces and the label of the next level, and the last row leads
 * back to the first, so the game has no end of its own. DragToSlot moves and judges the pieces; a
 * hit comes back with the piece's index, which picks the sound and adds to the count that decides
 * the win.
 */
#include "games/numbers/number_match.h"

#include "games/drag/drag_to_slot.h"
#include "shell/level.h"
#include "shell/menus.h"
#include "shell/win_effect.h"

namespace games {
namespace {

using namespace shell;
using enum Step;

constexpr int kPieces = 3;

struct MatchLevel {
  int number;
  std::string_view label;
  // In piece order: a hit on piece 0, the one named with k = 1, plays the first. In level 3 that
  // is suara_dua.
  std::array<Cue, kPieces> numberSounds;
  std::string_view next;
};

// clang-format off
constexpr std::array<MatchLevel, 10> kLevels{{
    {1,  "mat_1",  {suara_satu,    suara_dua,      suara_tiga},    "mat_2"},
    {2,  "mat_2",  {suara_satu,    suara_dua,      suara_tiga},    "mat_3"},
    {3,  "mat_3",  {suara_dua,     suara_empat,    suara_tiga},    "mat_4"},
    {4,  "mat_4",  {suara_tiga,    suara_empat,    suara_lima},    "mat_5"},
    {5,  "mat_5",  {suara_satu,    suara_lima,     suara_dua},     "mat_6"},
    {6,  "mat_6",  {suara_enam,    suara_empat,    suara_lima},    "mat_7"},
    {7,  "mat_7",  {suara_lima,    suara_dua,      suara_tujuh},   "mat_8"},
    {8,  "mat_8",  {suara_dua,     suara_empat,    suara_enam},    "mat_9"},
    {9,  "mat_9",  {suara_enam,    suara_empat,    suara_delapan}, "mat_10"},
    {10, "mat_10", {suara_delapan, suara_sembilan, suara_sepuluh}, "mat_1"},
}};
// clang-format on

std::vector<DragToSlot::Piece> piecesOf(int level) {
  std::vector<DragToSlot::Piece> pieces;
  for (int k = 1; k <= kPieces; ++k)
    pieces.push_back({nameOf("pm", k, level), nameOf("tm", k, level)});
  return pieces;
}

// The first level's effect has no number in its name, so nameOf serves only the later levels.
std::string effectName(int level) {
  return level == 1 ? "efek_menang" : nameOf("efek_menang", level);
}

class NumberMatch final : public Level {
 public:
  // With no burst point the pieces stay where they are placed, and with no start delay given it is
  // 0 ticks. Both buttons get their taps here, without waiting for the pieces to go live.
  NumberMatch(Stage& stage, const MatchLevel& level)
      : Level(stage, nameOf("btn_menumatchangka", level.number),
              nameOf("btn_matchnext", level.number)),
        level_(level),
        efek_menang_(stage, efekmenang1, effectName(level.number)),
        pieces_(stage, piecesOf(level.number),
                {.missSound = suarasalah, .onHit = [this](int piece) { kenamatchpm(piece); }}) {
    btn_kembali_->on.tap = [this] { kebackmatchangka(); };
    btn_nextplay_->on.tap = [this] { kenextmatch(); };
  }

 private:
  // A right drop.
  void kenamatchpm(int piece) {
    stage_.play(level_.numberSounds[piece]);
    hitungmenangmatchangka();
  }

  // Count and win: paper falls over everything but the next button, now the only way on.
  void hitungmenangmatchangka() {
    // The third hit passes, as 3 < 3 is false; the win runs once because seated pieces are locked.
    if (++thitungmatchangka_ < kPieces) return;
    efek_menang_.start();
    btn_kembali_->visible = false;
    stage_.popIn(btn_nextplay_);
    // The order matters: the button is raised last, or the paper would cover it.
    efek_menang_.bringToFront();
    btn_nextplay_->bringToFront();
  }

  void kenextmatch() { leave({Discard, Advert}, {level_.next}); }                  // next
  void kebackmatchangka() { leave({Discard, StopSounds, Advert}, kNumbersMenu); }  // back

  const MatchLevel& level_;
  WinEffect efek_menang_;  // the paper fall
  DragToSlot pieces_;
  int thitungmatchangka_ = 0;  // numerals seated
};

}  // namespace

Scenes numberMatch() { return scenesOf<NumberMatch>(kLevels); }

}  // namespace games
