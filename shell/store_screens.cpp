/*
 * Runs two screens whose buttons open a store page, return to the game or, on one of them, quit.
 * Each screen stops the stage on entry and ties its buttons to its own methods; its link is built
 * with the visit, before a tap can ask for it.
 */
#include "shell/store_screens.h"

#include "shell/settings.h"
#include "shell/stage.h"

namespace shell {
namespace {

std::string storeLink(std::string_view package) {
  // The package is appended unescaped, so it must be plain URL text: "a.b" makes the link end in
  // id=a.b.
  return "https://" + std::string(settings::kStoreHost) +
         "/store/apps/details?id=" + std::string(package);
}

class ExitScreen final : public Screen {
 public:
  explicit ExitScreen(Stage& stage) : stage_(stage) {
    // Needed when the stage plays into this screen: it would otherwise move on at the next tick.
    stage_.stop();
    stage_.object("btn_exitsekali")->on.tap = [this] { exitsekali(); };
    stage_.object("btn_kembalimain")->on.tap = [this] { kembalimain(); };
    stage_.object("promosi2")->on.tap = [this] { keiklan2ads(); };
  }

 private:
  void exitsekali() { stage_.device().quit(); }                 // exit
  void keiklan2ads() { stage_.device().openUrl(iklanapps2_); }  // to the promoted app

  // Back to play.
  void kembalimain() {
    stage_.stopSounds();
    stage_.goTo({"awal"});
  }

  Stage& stage_;
  std::string iklanapps2_ = storeLink(settings::kExitScreenApp);  // its store link
};

class PromoScreen final : public Screen {
 public:
  explicit PromoScreen(Stage& stage) : stage_(stage) {
    stage_.stop();
    stage_.object("btn_iklan2ads")->on.tap = [this] { keiklan2ads1(); };
    stage_.object("btn_keluariklan2")->on.tap = [this] { kebtn_keluariklan2(); };
  }

 private:
  void keiklan2ads1() { stage_.device().openUrl(iklanappsa2_); }  // to the promoted app

  // Close.
  void kebtn_keluariklan2() {
    stage_.stopSounds();
    // Looked up in the section shown, so this screen must sit in one that has the label ph1, or
    // goTo throws.
    stage_.goTo({"ph1"});
  }

  Stage& stage_;
  std::string iklanappsa2_ = storeLink(settings::kPromoScreenApp);  // its store link
};

}  // namespace

Scene exitScreen() { return sceneOf<ExitScreen>("exit"); }
Scene promoScreen() { return sceneOf<PromoScreen>("promo"); }

}  // namespace shell
