/*
 * Runs start-up steps as the intro's timeline reaches set positions: touch input at the first, the
 * adverts at the tenth.
 */
#include "shell/intro.h"

#include "shell/settings.h"
#include "shell/stage.h"

namespace shell {
namespace {

class Intro final : public Screen {
 public:
  explicit Intro(Stage& stage) : stage_(stage) {}

  void arriveAt(int offset) override {
    // Offsets count from 0 and positions from 1, so offset 9 is position 10 and sets up the
    // adverts.
    const int position = offset + 1;
    if (position == 1) stage_.device().useTouchPoints();
    if (position == 10) setUpAdverts();
  }

 private:
  void setUpAdverts() {
    const engine::RequestConfiguration config{.childDirected = true,
                                              .underAgeOfConsent = true,
                                              .maxContentRating = "G",
                                              .testDevices = {std::string(settings::kTestDevice)}};
    stage_.adverts().setup(config);
  }

  Stage& stage_;
};

}  // namespace

Scene intro() { return sceneOf<Intro>("intro"); }

}  // namespace shell
