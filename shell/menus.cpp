/*
 * Builds the game's menus from one table and runs them. Entering a menu stops the stage, ties the
 * row's buttons to their handlers and pops in the choices. A handler then moves the stage on,
 * first changing the banner or stopping the sounds where its destination calls for it. A menu
 * object keeps no state: position, sounds and banner belong to the stage.
 */
#include "shell/menus.h"

#include "shell/settings.h"
#include "shell/stage.h"

namespace shell {
namespace {

// Neither of these two names a section, so the stage looks for the label in the section it is
// showing and throws std::logic_error if it is not there. The menus must therefore share one
// section.
constexpr Destination kStartScreen{"awal"};
constexpr Destination kMainMenu{"depan"};

void choose(Stage& stage, Destination destination) {
  // Must come before the move: goTo runs the next screen's set-up step, and a menu plays its pop
  // there, which a later stop would cut off.
  stage.stopSounds();
  stage.goTo(destination);
}

void chooseWithBanner(Stage& stage, Destination destination) {
  stage.adverts().createAdView();
  choose(stage, destination);
}

void chooseWithoutBanner(Stage& stage, Destination destination) {
  stage.adverts().createAdViewhide();
  choose(stage, destination);
}

// The start screen: start, exit.
void kemulai(Stage& s) { s.goTo(kMainMenu); }
void kekeluar1(Stage& s) { s.device().quit(); }

// The main menu: ABC, numbers, colours, fruit, animals, back.
void keabc(Stage& s) { chooseWithBanner(s, kAbcMenu); }
void kebtn_123(Stage& s) { chooseWithBanner(s, kNumbersMenu); }
// Leaves the banner as it was: absent if none has been asked for yet, still up after a visit to
// the numbers menu.
void kebtn_warna(Stage& s) { choose(s, kColoursMenu); }
void kebtn_buah(Stage& s) { chooseWithBanner(s, kFruitMenu); }
void kebtn_hewan(Stage& s) { chooseWithBanner(s, kAnimalsMenu); }
void kebtn_kembalidepan(Stage& s) { chooseWithoutBanner(s, kStartScreen); }

// The category menus: letter puzzle, number puzzle, number match, colour names, fish sorting, fruit
// jigsaw, animal puzzle, ABC train, and the back button of each.
void keabcpuzzle(Stage& s) { choose(s, {"p_abc1", "puzzle_huruf"}); }
void kepuzzle123(Stage& s) { choose(s, {.section = "angka"}); }
void kematch123(Stage& s) { choose(s, {.section = "match_angka"}); }
void kenamawarna(Stage& s) { chooseWithoutBanner(s, {.section = "nama_warna"}); }
void kemainwarna(Stage& s) { chooseWithoutBanner(s, {"main_warna", "nama_warna"}); }
void kejigsawbuah(Stage& s) { choose(s, {.section = "game_buah"}); }
void kepuzzlehewan(Stage& s) { choose(s, {.section = "game_hewan"}); }
void keabctrain(Stage& s) {
  s.adverts().createAdViewhide();
  s.stopSounds();
  // goTo would halt the stage; playFrom leaves it moving on by one position a tick until something
  // stops it.
  s.playFrom({"ker_abc", "kereta_abc"});
}
void kekembalimenu(Stage& s) { s.goTo(kMainMenu); }

struct Button {
  std::string_view name;
  void (*handler)(Stage&) = nullptr;
};

struct MenuLayout {
  std::string_view label;
  Button wayOut;
  std::array<Button, 5> choices;  // they pop in; unused places have no name
};

// clang-format off
constexpr std::array<MenuLayout, 7> kMenus{{
    {kStartScreen.label, {"btn_keluar1", kekeluar1}, {{{"btn_mulai", kemulai}}}},
    {kMainMenu.label,    {"btn_kembalidepan", kebtn_kembalidepan},
     {{{"btn_abc", keabc}, {"btn_123", kebtn_123}, {"btn_warna", kebtn_warna},
       {"btn_buah", kebtn_buah}, {"btn_hewan", kebtn_hewan}}}},
    {kAbcMenu.label,     {"btn_kembalimenuabc", kekembalimenu},
     {{{"btn_abcpuzzle", keabcpuzzle}, {"btn_abctrain", keabctrain}}}},
    {kNumbersMenu.label, {"btn_kembalimenu123", kekembalimenu},
     {{{"btn_puzzle123", kepuzzle123}, {"btn_match123", kematch123}}}},
    {kColoursMenu.label, {"btn_kembalimenuwarna", kekembalimenu},
     {{{"btn_namawarna", kenamawarna}, {"btn_mainwarna", kemainwarna}}}},
    {kFruitMenu.label,   {"btn_kembalimenubuah", kekembalimenu},
     {{{"btn_jigsawbuah", kejigsawbuah}}}},
    {kAnimalsMenu.label, {"btn_kembalimenuhewan", kekembalimenu},
     {{{"btn_puzzlehewan", kepuzzlehewan}}}},
}};
// clang-format on

// A menu is done once it is set up: its buttons carry their handlers.
class Menu final : public Screen {
 public:
  Menu(Stage& stage, const MenuLayout& layout) {
    stage.stop();
    stage.play(suarabalon);
    for (const Button& choice : layout.choices) {
      if (!choice.name.empty()) stage.popIn(wire(stage, choice));
    }
    wire(stage, layout.wayOut);
    // The main menu's buttons are the first to request a banner, and play reaches them through
    // this screen, so the unit id is set by then.
    if (layout.label == kStartScreen.label) stage.adverts().adUnitId = settings::kBannerUnitId;
  }

 private:
  static engine::NodePtr wire(Stage& stage, const Button& button) {
    engine::NodePtr node = stage.object(button.name);
    // The button is captured by reference, so it must be an element of the static kMenus; a copy
    // made in the loop would be gone before the tap.
    node->on.tap = [&stage, &button] { button.handler(stage); };
    return node;
  }
};

}  // namespace

Scenes menus() { return scenesOf<Menu>(kMenus); }

}  // namespace shell
