/*
 * Plays the alphabet as 26 levels, in each of which three pieces are dragged onto their slots. A
 * table row gives a level its sound, its landing points and where it leads, and the naming helpers
 * turn its number into the names of stage objects. DragToSlot judges the drops and reports each
 * hit to the screen, which counts them; the third hit brings the win and the next button. That
 * button leads to the following row's label, or from the last row to the menu.
 */
#include "games/letters/letter_puzzle.h"

#include "games/drag/drag_to_slot.h"
#include "shell/level.h"
#include "shell/menus.h"
#include "shell/win_effect.h"

namespace games {
namespace {

using namespace shell;
using enum Step;

constexpr int kPieces = 3;
using Landings = std::array<engine::Point, kPieces>;
// In piece order: piece k takes entry k - 1, so piece 1 lands at (150, 350). As piecesOf gives no
// return point, a miss sends the piece back there too.
constexpr Landings kLandings{{{150, 350}, {150, 170}, {650, 350}}};
constexpr Landings kLandingsOfC{{{650, 170}, {150, 230}, {650, 350}}};

struct LetterLevel {
  int number;
  std::string_view label;
  Cue letterSound;
  Landings landings;
  Destination next;
  // Rows that name no steps get these; only the last, which goes to the menu, sets its own.
  Steps nextSteps{Advert, Discard};
};

// clang-format off
constexpr std::array<LetterLevel, 26> kLevels{{
    {1,  "p_abc1",  suara_a, kLandings,    {"p_abc2"}},
    {2,  "p_abc2",  suara_b, kLandings,    {"p_abc3"}},
    {3,  "p_abc3",  suara_c, kLandingsOfC, {"p_abc4"}},
    {4,  "p_abc4",  suara_d, kLandings,    {"p_abc5"}},
    {5,  "p_abc5",  suara_e, kLandings,    {"p_abc6"}},
    {6,  "p_abc6",  suara_f, kLandings,    {"p_abc7"}},
    {7,  "p_abc7",  suara_g, kLandings,    {"p_abc8"}},
    {8,  "p_abc8",  suara_h, kLandings,    {"p_abc9"}},
    {9,  "p_abc9",  suara_i, kLandings,    {"p_abc10"}},
    {10, "p_abc10", suara_j, kLandings,    {"p_abc11"}},
    {11, "p_abc11", suara_k, kLandings,    {"p_abc12"}},
    {12, "p_abc12", suara_l, kLandings,    {"p_abc13"}},
    {13, "p_abc13", suara_m, kLandings,    {"p_abc14"}},
    {14, "p_abc14", suara_n, kLandings,    {"p_abc15"}},
    {15, "p_abc15", suara_o, kLandings,    {"p_abc16"}},
    {16, "p_abc16", suara_p, kLandings,    {"p_abc17"}},
    {17, "p_abc17", suara_q, kLandings,    {"p_abc18"}},
    {18, "p_abc18", suara_r, kLandings,    {"p_abc19"}},
    {19, "p_abc19", suara_s, kLandings,    {"p_abc20"}},
    {20, "p_abc20", suara_t, kLandings,    {"p_abc21"}},
    {21, "p_abc21", suara_u, kLandings,    {"p_abc22"}},
    {22, "p_abc22", suara_v, kLandings,    {"p_abc23"}},
    {23, "p_abc23", suara_w, kLandings,    {"p_abc24"}},
    {24, "p_abc24", suara_x, kLandings,    {"p_abc25"}},
    {25, "p_abc25", suara_y, kLandings,    {"p_abc26"}},
    {26, "p_abc26", suara_z, kLandings,    kAbcMenu, {StopSounds, Discard}},
}};
// clang-format on

// The objects of the first three levels are named by their letter, the rest by their level.
constexpr int kLevelsNamedByLetter = 3;

// Level 3 gives 'a' + 3 - 1, so "puzzle" becomes puzzle_c. The result is a letter only for levels
// 1 to 26.
std::string byLetter(std::string_view stem, int level) {
  return std::string(stem) + '_' + static_cast<char>('a' + level - 1);
}

// Level 1 has the bare stem, level 2 gives btn_nextplay_b, and from level 4 on the name is made
// from the number.
std::string buttonName(std::string_view stem, int level) {
  if (level == 1) return std::string(stem);
  return level <= kLevelsNamedByLetter ? byLetter(stem, level) : nameOf(stem, level);
}

// Level 1 is no exception here, unlike in buttonName: its second piece is puzzle_a2.
std::string partName(const std::string& stem, int piece, int level) {
  return level <= kLevelsNamedByLetter ? byLetter(stem, level) + std::to_string(piece)
                                       : nameOf(stem + 'a', piece, level);
}

std::vector<DragToSlot::Piece> piecesOf(const LetterLevel& level) {
  std::vector<DragToSlot::Piece> pieces;
  for (int k = 1; k <= kPieces; ++k) {
    pieces.push_back({partName("puzzle", k, level.number), partName("tempat", k, level.number),
                      level.landings[k - 1]});
  }
  return pieces;
}

class LetterPuzzle final : public Level {
 public:
  // The back button gets its tap in onLive, not in the body, so this screen does not answer it
  // until the start delay has run out.
  LetterPuzzle(Stage& stage, const LetterLevel& level)
      : Level(stage, buttonName("btn_backpabc", level.number),
              buttonName("btn_nextplay", level.number)),
        level_(level),
        efek_menang_(stage, efekmenang1, "efek_menang"),
        pieces_(stage, piecesOf(level),
                {.burstPoint = kPuzzleBurstPoint,
                 .startDelay = kPuzzleStartDelay,
                 .onLive = [this] { btn_kembali_->on.tap = [this] { kebackabc(); }; },
                 .onHit = [this](int /*piece*/) { kenahurufa(); }}) {
    btn_nextplay_->on.tap = [this] { kenextplayabcpuzzle(); };
  }

 private:
  // A right drop.
  void kenahurufa() {
    stage_.play(suarabenarpuzzle);
    hitungmenang();
  }

  // Count and win: the letter is spoken over the last piece's correct sound.
  void hitungmenang() {
    // Hits 1 and 2 return here and the third goes on. A seated piece is locked, so none is counted
    // twice.
    if (++thitung_ < kPieces) return;
    efek_menang_.start();
    stage_.popIn(btn_nextplay_);
    stage_.play(level_.letterSound);
  }

  void kenextplayabcpuzzle() { leave(level_.nextSteps, level_.next); }  // next
  void kebackabc() { leave({Advert, StopSounds, Discard}, kAbcMenu); }  // back

  const LetterLevel& level_;
  WinEffect efek_menang_;  // the paper fall
  // Declared after the effect because members are built in this order, and building the pieces
  // starts play.
  DragToSlot pieces_;
  int thitung_ = 0;  // pieces seated
};

}  // namespace

Scenes letterPuzzle() { return scenesOf<LetterPuzzle>(kLevels); }

}  // namespace games
