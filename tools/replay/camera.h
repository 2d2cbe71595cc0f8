#pragma once

#include "host/painter.h"
#include "host/window.h"

namespace replay {

// The game's own drawing code, aimed at memory instead of a window.
class Camera {
 public:
  explicit Camera(int width = host::kWindowWidth, int height = host::kWindowHeight)
      : surface_(
            host::own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888),
                      "There is no room for the picture")),
        renderer_(host::own(SDL_CreateSoftwareRenderer(surface_.get()), "Nothing can be drawn")) {}

  // Good until the next one is taken.
  SDL_Surface& take(const engine::Frame& frame) {
    painter_.draw(frame);
    SDL_RenderFlush(renderer_.get());
    return *surface_;
  }

 private:
  host::Owned<SDL_Surface> surface_;
  host::Owned<SDL_Renderer> renderer_;
  host::Painter painter_{*renderer_};
};

}  // namespace replay
