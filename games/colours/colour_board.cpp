/*
 * Connects each colour button of the board to its row in a table. A tap plays the row's sound,
 * pops the button in and turns the shared caption to the row's frame. No state is kept beyond the
 * caption's frame, so colours can be tapped in any order and repeatedly.
 */
#include "games/colours/colour_board.h"

#include "shell/menus.h"
#include "shell/stage.h"

namespace games {
namespace {

using namespace shell;

struct Colour {
  std::string_view button;
  Cue sound;
  // Counted from 1 as in Node; the rows start at 2, so frame 1 stands for no colour.
  int captionFrame;
};

// clang-format off
constexpr std::array<Colour, 8> kColours{{
    {"btn_merah",  suara_red,    2},
    {"btn_biru",   suara_blue,   3},
    {"btn_hijau",  suara_green,  4},
    {"btn_ungu",   suara_purple, 5},
    {"btn_kuning", suara_yellow, 6},
    {"btn_pink",   suara_pink,   7},
    {"btn_hitam",  suara_black,  8},
    {"btn_putih",  suara_white,  9},
}};
// clang-format on

class ColourBoard final : public Screen {
 public:
  explicit ColourBoard(Stage& stage) : stage_(stage), ket_warna_(stage.object("ket_warna")) {
    stage_.stop();
    for (const Colour& colour : kColours) {
      // The captured reference is to an element of the constant table, which outlasts the loop and
      // the screen.
      stage_.object(colour.button)->on.tap = [this, &colour] { ke_warna(colour); };
    }
    stage_.object("btn_menunamawarna")->on.tap = [this] { ke_menunamawarna(); };
  }

 private:
  // A tap on a colour.
  void ke_warna(const Colour& colour) {
    stage_.play(colour.sound);
    stage_.popIn(stage_.object(colour.button));
    ket_warna_->showFrame(colour.captionFrame);
  }

  // To the menu.
  void ke_menunamawarna() {
    stage_.stopSounds();
    stage_.goTo(kColoursMenu);
  }

  Stage& stage_;
  engine::NodePtr ket_warna_;  // the caption
};

}  // namespace

Scene colourBoard() { return sceneOf<ColourBoard>("nama_warna"); }

}  // namespace games
