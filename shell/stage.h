#pragma once

#include <memory>
#include <vector>

#include "engine/device.h"
#include "engine/display.h"
#include "shell/adverts.h"
#include "shell/sequence.h"
#include "shell/sound_cues.h"

namespace shell {

// Out of sight and out of reach.
inline constexpr engine::Point kParkingPoint{1000, 1000};

// What the game runs on. All of it outlives the stage.
struct Platform {
  engine::Display& display;
  engine::Audio& audio;
  engine::Device& device;
  engine::AdvertService& adverts;
  const engine::Random& random;
};

// The frame of the whole game. It shows one position of the sequence, and either stays there or
// plays on by one position a tick. It starts a visit of each screen that it enters, and offers
// it the services that all screens share.
class Stage {
 public:
  Stage(const Platform& platform, const std::vector<Section>& sections);
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;
  ~Stage();

  // Moves. The set-up step of the position entered has run when they return.
  void goTo(Destination destination) { arrive(positionOf(destination), false); }
  void playFrom(Destination destination) { arrive(positionOf(destination), true); }
  void stop() const { root().on.tick = nullptr; }

  // For tools: begins a fresh visit at any position, as if the stage had played into it. A finger
  // that is down is forgotten.
  void jumpTo(int position);

  const Sequence& sequence() const { return sequence_; }
  int position() const { return position_; }
  bool playing() const { return root().on.tick != nullptr; }

  // The screen that is shown, and an object placed on it.
  const engine::NodePtr& screen() const { return platform_.display.layers.screen(); }
  engine::NodePtr object(std::string_view name) const { return screen()->child(name); }

  void play(const Cue& cue) const { platform_.audio.play(cue.asset, cue.volume); }
  void stopSounds() const { platform_.audio.stopAll(); }

  // Shows the object and grows it from nothing, with a bounce.
  void popIn(const engine::NodePtr& node) const;

  engine::Display& display() const { return platform_.display; }
  engine::Device& device() const { return platform_.device; }
  Adverts& adverts() { return adverts_; }
  double random() const { return platform_.random(); }

 private:
  int positionOf(Destination destination) const;
  engine::Node& root() const { return display().layers.root(); }
  void playOn();
  void arrive(int position, bool thenPlay);
  void enter(const Sequence::Entry& entry);

  Platform platform_;
  Sequence sequence_;
  Adverts adverts_;
  int position_ = 1;
  bool started_ = false;  // position 1 is shown from the start, but its step waits for a tick
  const Sequence::Entry* entry_ = nullptr;
  Screen* visit_ = nullptr;  // owned by the screen's object
};

}  // namespace shell
