/*
 * Prepares a level's screen on entry and runs the given steps on leaving. The advert starts
 * loading in the constructor, so that it has the length of the level to arrive before leave asks
 * for it.
 */
#include "shell/level.h"

namespace shell {

Level::Level(Stage& stage, std::string_view backButton, std::string_view nextButton)
    : stage_(stage),
      btn_kembali_(stage.object(backButton)),
      btn_nextplay_(stage.object(nextButton)) {
  stage_.stop();
  btn_nextplay_->visible = false;
  for (const engine::NodePtr& object : stage_.screen()->children()) {
    if (object->name.starts_with(iklanintersitial_45::kPlacedName)) mc_intersitial_.emplace(stage_);
  }
}

void Level::leave(const Steps& steps, Destination destination) {
  // The steps run in the order given, and the change of scene comes after them all.
  for (const Step step : steps) {
    if (step == Step::StopSounds) stage_.stopSounds();
    if (step == Step::Discard) stage_.screen()->discard();
    if (step == Step::Advert && mc_intersitial_) mc_intersitial_->munculintersitial();
  }
  stage_.goTo(destination);
}

std::string nameOf(std::string_view stem, int level) {
  return std::string(stem) + '_' + std::to_string(level);
}

// The item joins the stem directly: "a", 2 and 5 give "a2_5".
std::string nameOf(std::string_view stem, int item, int level) {
  return nameOf(std::string(stem) + std::to_string(item), level);
}

}  // namespace shell
