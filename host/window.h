#pragma once

#include <chrono>

#include "host/sdl.h"

namespace host {

inline constexpr int kWindowWidth = 1280;
inline constexpr int kWindowHeight = 800;

// The game's resizable window and its renderer. Throws if there is no display.
class Window {
 public:
  explicit Window(const char* title);

  SDL_Renderer& renderer() const { return *renderer_; }
  engine::Point size() const;  // in the units of mouse events
  std::chrono::microseconds refreshPeriod() const;
  bool isHidden() const;
  void setIcon(engine::Bitmap icon);

 private:
  Subsystem video_{SDL_INIT_VIDEO};
  Owned<SDL_Window> window_;
  Owned<SDL_Renderer> renderer_;
};

}  // namespace host
