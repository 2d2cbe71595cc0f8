#pragma once

#include <chrono>

#include "host/input.h"
#include "host/mixer.h"
#include "host/painter.h"
#include "host/window.h"

namespace host {

// Runs a display in a window, by the wall clock. It sleeps until an event, the next tick if
// anything needs one or, while something tweens, the screen's next refresh; and it draws only when
// the picture would differ.
class MainLoop {
 public:
  MainLoop(Window& window, Mixer& mixer, engine::Display& display);

  // Waits, lets the time pass, handles the events and draws. False once the game is over.
  bool runOnce();

  // Whether there was anything new to draw.
  bool draw();

 private:
  using Clock = std::chrono::steady_clock;

  void wait() const;
  void handle(const SDL_Event& event);
  void handleKey(SDL_Keycode code);
  void handleWindowEvent(Uint8 what);
  bool isAway() const { return inBackground_ || window_.isHidden(); }
  void followVisibility();

  Window& window_;
  Mixer& mixer_;
  engine::Display& display_;
  Painter painter_;
  Input input_;
  engine::Frame shown_;
  Clock::time_point advancedTo_ = Clock::now();
  bool running_ = true;
  bool inBackground_ = false;
};

}  // namespace host
