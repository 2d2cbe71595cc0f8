/*
 * Plays the part of an advert service on the display's own schedule, as script directs. load
 * records the request and answers after a delay through onLoaded or onError; show draws on the
 * overlay and tells observer_, which must be callable. Banner and FullScreen share the loading but
 * not the showing: a banner toggles one picture, while a full-screen advert makes a new view each
 * time.
 */
#include "shell/advert_stand_in.h"

namespace shell {

using engine::Handler;
using engine::NodePtr;
using engine::Ticks;

// What both kinds of advert share: they load, and their events end with them.
template <typename Kind>
class AdvertStandIn::Loading : public Kind {
 public:
  explicit Loading(AdvertStandIn& service) : service_(service) {}
  Loading(const Loading&) = delete;
  Loading& operator=(const Loading&) = delete;
  ~Loading() override { anchor_->discard(); }

  void setUnitId(std::string_view id) override { unitId_ = id; }

  void load() override {
    service_.lastRequest = {unitId_, service_.configuration_};
    // The outcome is copied from the script now, so changing the script later does not affect this
    // load. The handlers are read only when the answer comes.
    later(service_.script.loadsAfter, [this, error = service_.script.loadError] {
      loaded_ = !error;
      if (error && this->onError) this->onError(*error);
      if (!error && this->onLoaded) this->onLoaded();
    });
  }

 protected:
  void later(Ticks delay, const Handler& event) {
    if (event) service_.display_.schedule.after(delay, anchor_, event);
  }

  AdvertStandIn& service_;
  NodePtr anchor_ = service_.display_.layers.overlay()->add(std::make_shared<engine::Node>());
  bool loaded_ = false;

 private:
  std::string unitId_;
};

class AdvertStandIn::Banner final : public Loading<engine::BannerView> {
 public:
  explicit Banner(AdvertStandIn& service) : Loading(service) {
    anchor_->add(service_.display_.library.make("advert_banner"));
    anchor_->visible = false;
  }

  // The picture has the one size and place that there is.
  void setLayout(engine::BannerSize /*size*/, engine::BannerPlace /*place*/) override {}

  void show() override {
    anchor_->visible = true;
    service_.observer_("banner show");
  }

  void hide() override {
    anchor_->visible = false;
    service_.observer_("banner hide");
  }
};

class AdvertStandIn::FullScreen final : public Loading<engine::Interstitial> {
 public:
  using Loading::Loading;

  bool isLoaded() const override { return loaded_; }

  void show() override {
    // One load is good for one show: the advert counts as used at once, even if showing it then
    // fails.
    loaded_ = false;
    // later takes the handler as it is now, so onFailedToShow, like onShown below, must be set
    // before show.
    if (service_.script.failsToShow) return later(Ticks(1), onFailedToShow);
    engine::Display& display = service_.display_;
    const NodePtr view = display.layers.overlay()->add(display.library.make("advert_interstitial"));
    // The view outlives this object as a rule; the anchor tells whether anyone is left to hear.
    view->child("advert_close")->on.tap = [this, shown = view.get(),
                                           self = anchor_->weak_from_this()] {
      if (!self.expired()) later(Ticks(1), onDismissed);
      // shown is a plain pointer because an owning one would let the view keep itself alive
      // through its own child's handler.
      shown->discard();
    };
    later(Ticks(1), onShown);
    service_.observer_("interstitial show");
  }
};

void AdvertStandIn::initialise(std::function<void()> onInitialised) {
  // Without a delay in the script, onInitialised is never called.
  if (!script.initialisesAfter) return;
  display_.schedule.after(*script.initialisesAfter, display_.layers.overlay(),
                          std::move(onInitialised));
}

void AdvertStandIn::configure(const engine::RequestConfiguration& configuration) {
  configuration_ = configuration;
}

std::unique_ptr<engine::BannerView> AdvertStandIn::makeBannerView() {
  return script.givesViews ? std::make_unique<Banner>(*this) : nullptr;
}

std::unique_ptr<engine::Interstitial> AdvertStandIn::makeInterstitial() {
  return script.givesViews ? std::make_unique<FullScreen>(*this) : nullptr;
}

}  // namespace shell
