#pragma once

#include <map>

#include "engine/display.h"
#include "host/sdl.h"

namespace host {

// Draws the engine's frames with an SDL renderer, be it a window's or a screenshot's. A picture
// becomes a texture when it is first drawn, and the texture goes when the picture has gone.
class Painter {
 public:
  explicit Painter(SDL_Renderer& renderer);

  void draw(const engine::Frame& frame);

  // The render device was lost, and the textures with it.
  void forgetTextures() { textures_.clear(); }

 private:
  SDL_Texture* textureOf(const engine::PicturePtr& picture);
  SDL_FRect onScreen(engine::Rect box) const;
  void drawMargins(engine::Rect stage, engine::Point window);

  SDL_Renderer* renderer_;
  bool wholePixels_ = false;  // the software renderer cannot draw between pixels
  std::map<std::weak_ptr<const engine::Picture>, Owned<SDL_Texture>, std::owner_less<>> textures_;
};

}  // namespace host
