#pragma once

#include "app/sections.h"
#include "shell/advert_stand_in.h"
#include "shell/stage.h"

namespace app {

struct Options {
  std::uint32_t seed = 1;
  bool adverts = false;  // the stand-in advert service, rather than none
  shell::AdvertStandIn::Observer onAdvert = [](std::string_view /*event*/) {};
};

// The whole game, ready for a window, the replay tool or a test to drive through its display.
struct Game {
  Game(engine::Audio& audio, engine::Device& device, const Options& options)
      : random(engine::seededRandom(options.seed)),
        standIn(display, options.onAdvert),
        stage({display, audio, device, advertService(options), random}, sections()) {}

  engine::Display display{engine::bakedContent()};
  engine::Random random;
  engine::NoAdvertService noAdverts;
  shell::AdvertStandIn standIn;
  shell::Stage stage;

 private:
  // A real advert network would be chosen here.
  engine::AdvertService& advertService(const Options& options) {
    if (options.adverts) return standIn;
    return noAdverts;
  }
};

}  // namespace app
