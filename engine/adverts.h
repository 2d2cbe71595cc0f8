#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What a game asks of an advert network. Every event is reported later, on the game's thread and
// between other events, never from within a call; an advert that was destroyed reports nothing.
namespace engine {

enum class AdvertNetwork { AdMob };
enum class BannerSize { Standard };
enum class BannerPlace { TopCentre };

struct RequestConfiguration {
  bool childDirected = false;
  bool underAgeOfConsent = false;
  std::string maxContentRating;
  std::vector<std::string> testDevices;
};

class Advert {
 public:
  virtual ~Advert() = default;

  virtual void setUnitId(std::string_view id) = 0;
  virtual void load() = 0;  // a request without targeting, the only kind that there is

  std::function<void()> onLoaded;
  std::function<void(int code)> onError;
};

class BannerView : public Advert {
 public:
  virtual void setLayout(BannerSize size, BannerPlace place) = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
};

// Once shown, the advert stays until it is closed, even if this object goes.
class Interstitial : public Advert {
 public:
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;

  std::function<void()> onShown;
  std::function<void()> onFailedToShow;
  std::function<void()> onDismissed;
};

class AdvertService {
 public:
  virtual ~AdvertService() = default;

  virtual bool isAvailable() const = 0;
  virtual bool supports(AdvertNetwork network) const = 0;
  virtual void setUp(AdvertNetwork network) = 0;
  virtual void initialise(std::function<void()> onInitialised) = 0;
  virtual void configure(const RequestConfiguration& configuration) = 0;

  // Either may give none.
  virtual std::unique_ptr<BannerView> makeBannerView() = 0;
  virtual std::unique_ptr<Interstitial> makeInterstitial() = 0;
};

// A device without adverts.
class NoAdvertService final : public AdvertService {
 public:
  bool isAvailable() const override { return false; }
  bool supports(AdvertNetwork /*network*/) const override { return false; }
  void setUp(AdvertNetwork /*network*/) override {}
  void initialise(std::function<void()> /*onInitialised*/) override {}
  void configure(const RequestConfiguration& /*configuration*/) override {}
  std::unique_ptr<BannerView> makeBannerView() override { return nullptr; }
  std::unique_ptr<Interstitial> makeInterstitial() override { return nullptr; }
};

}  // namespace engine
