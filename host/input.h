#pragma once

#include <SDL.h>

#include <optional>

#include "engine/pointer.h"

namespace host {

// Makes one finger of SDL's touches and mouse. Whichever comes down first is the pointer until it
// lifts, and another touch meanwhile changes nothing. Only a resting hand, which has been down for
// half a second and drags nothing, gives way to the next touch; it is then ignored until it lifts.
class Input {
 public:
  explicit Input(engine::Pointer& pointer) : pointer_(pointer) {}

  // Passes over events that are not about the finger.
  void handle(const SDL_Event& event, engine::Point windowSize);

  // The game has lost the finger, and will not hear of its lift.
  void cancel();

 private:
  enum class Phase { Down, Move, Up, Lost };

  struct Finger {
    SDL_TouchID device = 0;
    SDL_FingerID id = 0;
    friend bool operator==(Finger, Finger) = default;
  };

  struct Touch {
    Finger finger;
    Phase phase = Phase::Down;
    engine::Point inWindow;
  };

  static std::optional<Touch> touchOf(const SDL_Event& event, engine::Point windowSize);
  bool isResting(Uint32 now) const;

  engine::Pointer& pointer_;
  std::optional<Finger> owner_;
  Uint32 downAt_ = 0;  // the timestamp of the owner's press
  double wobble_ = 0;  // how far the finger may stray from its press without counting as moving
};

}  // namespace host
