#include "games/fruit/fruit_jigsaw.h"

#include <utility>

#include "games/fruit/jigsaw_builder.h"
#include "shell/level.h"
#include "shell/menus.h"
#include "shell/win_effect.h"

namespace games {
namespace {

using namespace shell;
using namespace std::chrono_literals;
using enum Step;
using engine::Point;

constexpr JigsawGrid kGrid{2, 2};
constexpr Point kOrigin{350, 200};
constexpr double kSnapDistance = 10;
constexpr engine::Time waktueasy1 = 1ms;  // the level timer: from the build to the scatter

// Where the scatter leaves each piece, in the container.
using Layout = std::array<Point, 4>;
constexpr Layout kLayoutA{{{350, 200}, {320, 100}, {-200, 200}, {-230, 100}}};
constexpr Layout kLayoutB{{{350, 200}, {-180, 200}, {300, 100}, {-230, 100}}};

struct FruitLevel {
  int number;
  std::string_view label;
  Layout layout;
  Cue fruitSound;
  std::string_view next;
  Steps nextSteps{Discard, Advert};
};

// clang-format off
constexpr std::array<FruitLevel, 14> kLevels{{
    {1,  "pb_1",  kLayoutA, suara_apple,      "pb_2"},
    {2,  "pb_2",  kLayoutB, suara_orange,     "pb_3"},
    {3,  "pb_3",  kLayoutA, suara_lemon,      "pb_4"},
    {4,  "pb_4",  kLayoutB, suara_cherry,     "pb_5"},
    {5,  "pb_5",  kLayoutB, suara_avocado,    "pb_6"},
    {6,  "pb_6",  kLayoutB, suara_grape,      "pb_7"},
    {7,  "pb_7",  kLayoutB, suara_banana,     "pb_8"},
    {8,  "pb_8",  kLayoutB, suara_pineapple,  "pb_9"},
    {9,  "pb_9",  kLayoutA, suara_coconut,    "pb_10"},
    {10, "pb_10", kLayoutB, suara_melon,      "pb_11"},
    {11, "pb_11", kLayoutA, suara_watermelon, "pb_12"},
    {12, "pb_12", kLayoutB, suara_kiwi,       "pb_13"},
    {13, "pb_13", kLayoutA, suara_strawberry, "pb_14"},
    {14, "pb_14", kLayoutB, suara_papaya,     "pb_1", {StopSounds, Discard}},
}};
// clang-format on

// Presses and releases only set flags; pieces are picked and judged on the tick.
class FruitJigsaw final : public Level {
 public:
  FruitJigsaw(Stage& stage, const FruitLevel& level)
      : Level(stage, nameOf("btn_kembalijigsawbuah", level.number),
              nameOf("btn_nextplayjigsawbuah", level.number)),
        level_(level),
        tulisan_(stage.object(nameOf("tulisan", level.number))),
        efekmenangpbuah_(stage, efekmenang2, nameOf("efekmenangpbuah", level.number)),
        jigsaw_(buat_puzzle(stage.display().library, nameOf("gambar_mc", level.number), kGrid,
                            kOrigin)) {
    tulisan_->visible = false;
    stage_.screen()->add(jigsaw_.game);
    stage_.display().schedule.after(waktueasy1, jigsaw_.game, [this] { keacak(); });
    stage_.screen()->on.press = [this] { tekan_mouse(); };
    stage_.screen()->on.release = [this] { lepas_mouse(); };
    btn_kembali_->on.tap = [this] { kembalijigsawbuah1(); };
    btn_nextplay_->on.tap = [this] { kenextplayjigsawbuah1(); };
  }

 private:
  // The scatter, with which play starts. The first piece drops before it slides.
  void keacak() {
    stage_.play(suarapecahan);
    mulai_permainan_ = true;
    engine::Schedule& schedule = stage_.display().schedule;
    for (std::size_t i = 0; i < level_.layout.size(); ++i) {
      const engine::NodePtr& holder = jigsaw_.puzzle_db[i].holder;
      const auto [x, y] = level_.layout[i];
      schedule.start(holder, {engine::Property::X, 0, x, 200ms, engine::quinticIn});
      schedule.start(holder,
                     {engine::Property::Y, 0, y, i == 0 ? 100ms : 200ms, engine::quinticIn});
    }
  }

  // A press. Ticks are needed only from here until the release has been judged.
  void tekan_mouse() {
    drag_ = true;
    jigsaw_.game->on.tick = [this] { drag_puzzle(); };
  }

  // A release.
  void lepas_mouse() { drag_ = terpilih_ = false; }

  // One tick of play. A piece that was let go is judged before a new press can pick another.
  void drag_puzzle() {
    if (aktif_ != nullptr && !terpilih_) snap(*std::exchange(aktif_, nullptr));
    if (mulai_permainan_ && drag_ && !terpilih_) pick();
    if (!drag_) jigsaw_.game->on.tick = nullptr;
  }

  void pick() {
    engine::Pointer& pointer = stage_.display().pointer;
    const auto piece = std::ranges::find(jigsaw_.puzzle_db, pointer.target(), &JigsawPiece::holder);
    if (piece == jigsaw_.puzzle_db.end()) return;
    terpilih_ = true;
    aktif_ = &*piece;
    stage_.display().schedule.endTweens(piece->holder);
    piece->holder->bringToFront();
    piece->holder->position = pointer.positionIn(*jigsaw_.game);
    pointer.startDrag(piece->holder);
  }

  // Seats the piece if it is near enough. It then lies under the loose pieces, so as to hide none.
  void snap(const JigsawPiece& piece) {
    if (distance(piece.holder->position, piece.home) >= kSnapDistance) return;
    piece.holder->position = piece.home;
    piece.holder->inert = true;
    jigsaw_.seated->add(piece.holder);
    stage_.play(suarabenarpuzzle);
    if (++jumlah_benar_ == jigsaw_.puzzle_db.size()) win();
  }

  void win() {
    stage_.popIn(btn_nextplay_);
    btn_kembali_->visible = false;
    tulisan_->visible = true;
    efekmenangpbuah_.start();
    efekmenangpbuah_.bringToFront();
    btn_nextplay_->bringToFront();
    stage_.play(level_.fruitSound);
  }

  void kenextplayjigsawbuah1() { leave(level_.nextSteps, {level_.next}); }         // next
  void kembalijigsawbuah1() { leave({StopSounds, Discard, Advert}, kFruitMenu); }  // back

  const FruitLevel& level_;
  engine::NodePtr tulisan_;    // the caption
  WinEffect efekmenangpbuah_;  // the balloon rise
  Jigsaw jigsaw_;
  bool mulai_permainan_ = false;        // play has started
  bool drag_ = false;                   // the finger is down
  bool terpilih_ = false;               // the finger holds a piece
  const JigsawPiece* aktif_ = nullptr;  // the piece that was picked and has not been judged yet
  std::size_t jumlah_benar_ = 0;        // pieces home
};

}  // namespace

Scenes fruitJigsaw() { return scenesOf<FruitJigsaw>(kLevels); }

}  // namespace games
