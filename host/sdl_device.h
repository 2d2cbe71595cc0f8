/*
 * Carries out the engine's requests to the machine through SDL and standard error.
 */
#pragma once

#include <SDL.h>

#include <iostream>
#include <string>

#include "engine/device.h"

namespace host {

// The real machine. The log is standard error.
class SdlDevice final : public engine::Device {
 public:
  void useTouchPoints() override {
    // Otherwise SDL would also report a touch as a mouse event, and one tap would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_EventState(SDL_MULTIGESTURE, SDL_IGNORE);
    SDL_EventState(SDL_DOLLARGESTURE, SDL_IGNORE);
  }

  void log(std::string_view line) override { std::cerr << line << '\n'; }
  void openUrl(std::string_view url) override { SDL_OpenURL(std::string(url).c_str()); }

  void quit() override {
    // Quitting goes through the event queue, behind the events already waiting.
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
  }
};

}  // namespace host
