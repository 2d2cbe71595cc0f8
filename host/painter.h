#pragma once

#include "host/textures.h"

namespace host {

// Draws the engine's frames with an SDL renderer, be it a window's or a screenshot's.
class Painter {
 public:
  explicit Painter(SDL_Renderer& renderer);

  void draw(const engine::Frame& frame);

  // The render device was lost, and the textures with it.
  void forgetTextures() { textures_.clear(); }

 private:
  SDL_FRect onScreen(engine::Rect box) const;
  void drawMargins(engine::Rect stage, engine::Point window);

  SDL_Renderer* renderer_;
  bool wholePixels_ = false;  // the software renderer cannot draw between pixels
  Textures textures_;
};

}  // namespace host
