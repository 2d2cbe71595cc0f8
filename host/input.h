#pragma once

#include <SDL.h>

#include <optional>

#include "engine/pointer.h"

namespace host {

// Makes one finger of SDL's touches and mouse. Whichever comes down first is the pointer until it
// lifts; a second finger, a resting palm or the mouse meanwhile changes nothing.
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

  engine::Pointer& pointer_;
  std::optional<Finger> owner_;
  double wobble_ = 0;  // how far the finger may stray from its press and still count as resting
};

}  // namespace host
