/*
 * Makes a win's items spawn, drift and pop. start() arms a tick handler that runs both kinds of
 * item, and touch handlers that move a small probe object. The two meet in jalan, where an item
 * that touches the probe pops with a splash and one that touches the boundary vanishes quietly.
 */
#include "shell/win_effect.h"

namespace shell {
namespace {

constexpr double randomChance = 0.04;        // that a kind spawns an item in a tick
constexpr double APPLE_SPAWN_START_X = 100;  // the smallest x at which items spawn
// Spawn x is 100 + random() * 820, so a random value of 0.5 gives 510.
constexpr double APPLE_SPAWN_END_X = 820;    // the width of that range, not its end
constexpr int kRunningFrame = 2;

}  // namespace

WinEffect::WinEffect(Stage& stage, const EffectKind& kind, std::string_view placedName)
    : stage_(stage),
      kind_(kind),
      node_(stage.object(placedName)),
      batas_(node_->child(kind.boundary)),
      bulatkecil_(node_->child("bulatkecil")),
      percikan_(node_->child("percikan")) {
  node_->visible = false;
}

void WinEffect::start() {
  node_->visible = true;
  node_->showFrame(kRunningFrame);
  node_->on.tick = [this] {
    jalan(kind_.items[0], banyak_[0]);
    jalan(kind_.items[1], banyak_[1]);
  };
  node_->on.press = [this] { kehancur(); };
  node_->on.release = [this] { kehancuratas(); };
  node_->on.move = [this] { kehancurgerak(); };
}

void WinEffect::jalan(std::string_view clip, Items& items) {
  if (stage_.random() < randomChance) spawn(clip, items);
  const engine::Rect boundary = batas_->box();
  const engine::Rect probe = bulatkecil_->box();
  // Goes from newest to oldest: erase returns the item after the gap, already handled, and the
  // decrement steps to the next one unseen. A new item moves in its first tick too, so paper
  // spawned at -100 is first tested at -95.
  for (auto item = items.end(); item != items.begin();) {
    --item;
    (*item)->position.y += kind_.gravity;
    const engine::Rect box = (*item)->box();
    if (!box.overlaps(boundary) && !box.overlaps(probe)) continue;
    (*item)->discard();
    item = items.erase(item);
    // The boundary wins when an item touches both: it goes without splash or sound.
    if (!box.overlaps(boundary)) splash();
  }
}

void WinEffect::spawn(std::string_view clip, Items& items) {
  const engine::NodePtr item = node_->add(stage_.display().library.make(clip));
  item->position = {APPLE_SPAWN_START_X + stage_.random() * APPLE_SPAWN_END_X, kind_.APPLE_START_Y};
  items.push_back(item);
}

void WinEffect::splash() {
  percikan_->position = stage_.display().pointer.positionIn(*node_);
  percikan_->playFrom(2);
  stage_.play(kind_.popSound);
}

void WinEffect::kehancur() {
  bulatkecil_->position = stage_.display().pointer.positionIn(*node_);
  node_->on.press = nullptr;
}

void WinEffect::kehancuratas() {
  bulatkecil_->position = kParkingPoint;
  node_->on.press = [this] { kehancur(); };
}

// The press handler is gone by now, so a finger that has moved pops nothing more until it is
// lifted and pressed again.
void WinEffect::kehancurgerak() { bulatkecil_->position = kParkingPoint; }

}  // namespace shell
