#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/adverts.h"
#include "engine/display.h"

namespace shell {

// An advert service without a network. It draws plainly labelled test adverts on the overlay and
// answers a few ticks late, as a real one would.
class AdvertStandIn final : public engine::AdvertService {
 public:
  // How it behaves; the defaults are a service on which everything works.
  struct Script {
    bool supportsAdMob = true;
    std::optional<engine::Ticks> initialisesAfter = engine::Ticks(3);  // none: it never does
    engine::Ticks loadsAfter{3};
    bool givesViews = true;
    std::optional<int> loadError{};
    bool failsToShow = false;
  };

  // Hears "banner show", "banner hide" and "interstitial show".
  using Observer = std::function<void(std::string_view)>;

  // A request as a network would have received it.
  struct Request {
    std::string unitId;
    engine::RequestConfiguration configuration;
  };

  AdvertStandIn(engine::Display& display, Observer observer)
      : display_(display), observer_(std::move(observer)) {}

  Script script;
  Request lastRequest;

  bool isAvailable() const override { return true; }
  bool supports(engine::AdvertNetwork /*network*/) const override { return script.supportsAdMob; }
  void setUp(engine::AdvertNetwork /*network*/) override {}
  void initialise(std::function<void()> onInitialised) override;
  void configure(const engine::RequestConfiguration& configuration) override;
  std::unique_ptr<engine::BannerView> makeBannerView() override;
  std::unique_ptr<engine::Interstitial> makeInterstitial() override;

 private:
  template <typename Kind>
  class Loading;
  class Banner;
  class FullScreen;

  engine::Display& display_;
  Observer observer_;
  engine::RequestConfiguration configuration_;
};

}  // namespace shell
