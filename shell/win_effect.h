#pragma once

#include <array>
#include <vector>

#include "shell/stage.h"

namespace shell {

struct EffectKind {
  std::array<std::string_view, 2> items;  // the clips of its two kinds of item
  std::string_view boundary;              // the placed child at which items vanish
  double APPLE_START_Y = 0;               // the y at which items spawn
  double gravity = 0;                     // pixels a tick, downwards
  Cue popSound;
};

// The paper fall and the balloon rise.
inline constexpr EffectKind efekmenang1{{"kertas", "kertas_2"}, "bataskertas", -100, 5, suarabalon};
inline constexpr EffectKind efekmenang2{
    {"balon", "balon_2"}, "batasbalon", 600, -3, suarabalon_letus};

// A level's celebration: items cross the screen, and pop under the child's finger. It takes over a
// placed object, hides it until start(), and runs until the level is left.
class WinEffect {
 public:
  WinEffect(Stage& stage, const EffectKind& kind, std::string_view placedName);

  void start();
  void bringToFront() { node_->bringToFront(); }

 private:
  using Items = std::vector<engine::NodePtr>;

  void jalan(std::string_view clip, Items& items);  // one tick of one kind of item
  void spawn(std::string_view clip, Items& items);
  void splash();
  void kehancur();       // press: the probe goes under the finger
  void kehancuratas();   // release: the probe is parked and the next press counts
  void kehancurgerak();  // move: the probe is parked

  Stage& stage_;
  const EffectKind& kind_;
  engine::NodePtr node_;
  engine::NodePtr batas_;        // the boundary
  engine::NodePtr bulatkecil_;   // the probe that pops what it touches
  engine::NodePtr percikan_;     // the splash
  std::array<Items, 2> banyak_;  // the live items of each kind, oldest first
};

}  // namespace shell
