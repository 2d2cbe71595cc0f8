/*
 * Loads one advert at construction and shows it on request. Nothing is retried: if the service was
 * not ready then, interstitial_ stays null and munculintersitial does nothing. The handlers are
 * empty apart from the one that logs a loading error.
 */
#include "shell/interstitial_holder.h"

#include "shell/settings.h"

namespace shell {
namespace {

constexpr std::string_view interstitialUnitId = settings::kInterstitialUnitId;

// The game neither pauses for an advert nor resumes after one.
void loadedHandler() {}
void showHandler() {}
void failedToShowHandler() {}
void dismissedHandler() {}

void errorHandler(engine::Device& device, int code) { device.log("Error" + std::to_string(code)); }

}  // namespace

iklanintersitial_45::iklanintersitial_45(Stage& stage) : stage_(stage) { createInterstitial(); }

void iklanintersitial_45::createInterstitial() {
  stage_.device().log("createInterstitial");
  if (!stage_.adverts().ready()) return;
  interstitial_ = stage_.adverts().service().makeInterstitial();
  if (!interstitial_) return;
  interstitial_->setUnitId(interstitialUnitId);
  interstitial_->onLoaded = loadedHandler;
  interstitial_->onError = [&device = stage_.device()](int code) { errorHandler(device, code); };
  // Loading starts only after the handlers are in place, so that the answer finds them.
  interstitial_->load();
}

void iklanintersitial_45::munculintersitial() {
  if (!stage_.adverts().ready() || !interstitial_) return;
  interstitial_->onShown = showHandler;
  interstitial_->onFailedToShow = failedToShowHandler;
  interstitial_->onDismissed = dismissedHandler;
  // An advert that is still loading is passed over rather than waited for.
  if (interstitial_->isLoaded()) interstitial_->show();
}

}  // namespace shell
