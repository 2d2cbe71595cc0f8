#pragma once

#include <memory>

#include "shell/stage.h"

namespace shell {

// The interstitial holder ("iklan" is advert). It starts loading one full-screen advert when its
// level is entered, and shows it, if it has loaded by then, when the level is left.
class iklanintersitial_45 {
 public:
  // A level has a holder if an object whose name begins so is placed on its screen.
  static constexpr std::string_view kPlacedName = "mc_intersitial";

  explicit iklanintersitial_45(Stage& stage);

  void munculintersitial();  // show the advert; returns at once, whatever happens

 private:
  void createInterstitial();

  Stage& stage_;
  std::unique_ptr<engine::Interstitial> interstitial_;  // none if the service was not ready
};

}  // namespace shell
