/*
 * Sets up the advert service and then shows or hides one banner. setup only starts the work: the
 * service's callback sets setupComplete_, and until then createAdView and createAdViewhide just
 * log a line and return. The first successful createAdView makes the banner, which is kept and
 * reused.
 */
#include "shell/adverts.h"

#include <string>

namespace shell {
namespace {

constexpr std::string_view kNoView = "FAILED TO CREATE ADVIEW";

}  // namespace

void Adverts::setup(const engine::RequestConfiguration& config) {
  device_.log("setup");
  if (!service_.isAvailable()) {
    device_.log("Ads not supported on this platform");
  } else if (!service_.supports(engine::AdvertNetwork::AdMob)) {
    device_.log("AdMob not supported");
  } else {
    service_.setUp(engine::AdvertNetwork::AdMob);
    service_.initialise([this] { initialisedHandler(); });
    service_.configure(config);
  }
}

void Adverts::initialisedHandler() {
  device_.log("setup complete");
  setupComplete_ = true;
}

void Adverts::createAdView() {
  device_.log("createAdView");
  if (!ready()) return;
  if (!adView_) makeAdView();
  // adView_ is still null after a failed attempt, so the next call tries again.
  if (!adView_) return device_.log(kNoView);
  adView_->load();
  adView_->show();
}

void Adverts::makeAdView() {
  adView_ = service_.makeBannerView();
  if (!adView_) return;
  // The identifier is read once, when the banner is made; a later change of adUnitId does not
  // reach it.
  adView_->setUnitId(adUnitId);
  adView_->setLayout(engine::BannerSize::Standard, engine::BannerPlace::TopCentre);
  adView_->onLoaded = [this] { adView_loadedHandler(); };
  adView_->onError = [this](int code) { adView_errorHandler(code); };
}

void Adverts::adView_loadedHandler() { device_.log("adView_loadedHandler"); }

void Adverts::adView_errorHandler(int code) {
  device_.log("adView_errorHandler: " + std::to_string(code));
}

void Adverts::createAdViewhide() {
  device_.log("sembunyi iklan");
  if (!ready()) return;
  if (!adView_) return device_.log(kNoView);
  adView_->hide();
}

}  // namespace shell
