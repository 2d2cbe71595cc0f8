#pragma once

#include <memory>
#include <string_view>

#include "engine/adverts.h"
#include "engine/device.h"

namespace shell {

// The game's side of the advert service for the whole run: its set-up and the one banner. Nothing
// here waits or fails; a problem is a line in the log, and the game goes on without the advert.
class Adverts {
 public:
  Adverts(engine::AdvertService& service, engine::Device& device)
      : service_(service), device_(device) {}

  void setup(const engine::RequestConfiguration& config);
  void createAdView();      // shows the banner, with a fresh advert
  void createAdViewhide();  // hides the banner

  bool ready() const { return service_.isAvailable() && setupComplete_; }
  engine::AdvertService& service() const { return service_; }

  std::string_view adUnitId;  // the banner's unit identifier

 private:
  void initialisedHandler();
  void makeAdView();
  void adView_loadedHandler();
  void adView_errorHandler(int code);

  engine::AdvertService& service_;
  engine::Device& device_;
  bool setupComplete_ = false;                  // the service has reported that it is initialised
  std::unique_ptr<engine::BannerView> adView_;  // the banner; none until the first is asked for
};

}  // namespace shell
