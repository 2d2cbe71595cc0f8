#pragma once

#include <array>
#include <optional>
#include <string>

#include "shell/interstitial_holder.h"

namespace shell {

// What a back or next button does before it moves the stage.
enum class Step {
  None,
  StopSounds,
  Discard,  // the level's objects leave the stage
  Advert,   // the level's interstitial holder, if it has one, is asked to show its advert
};

using Steps = std::array<Step, 3>;

// What the levels of all games share: the stage stops there, the interstitial holder starts
// loading, the next button is hidden until the win, and both buttons lead out by a list of steps.
class Level : public Screen {
 protected:
  Level(Stage& stage, std::string_view backButton, std::string_view nextButton);

  void leave(const Steps& steps, Destination destination);

  Stage& stage_;
  engine::NodePtr btn_kembali_;   // the back button
  engine::NodePtr btn_nextplay_;  // the next button

 private:
  std::optional<iklanintersitial_45> mc_intersitial_;  // the interstitial holder
};

// Placed objects carry their level's number, and some their own: "tulisan_7", "hpuzzle2_7".
std::string nameOf(std::string_view stem, int level);
std::string nameOf(std::string_view stem, int item, int level);

}  // namespace shell
