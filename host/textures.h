#pragma once

#include <vector>

#include "engine/display.h"
#include "host/sdl.h"

namespace host {

// The textures of the pictures in view. A picture is decoded when it first shows. Its texture goes
// when the picture has gone, or when it is out of view and others have been in view since.
class Textures {
 public:
  explicit Textures(SDL_Renderer& renderer);

  // Lets go of what this frame does not need, and then makes what it lacks.
  void prepare(const engine::Frame& frame);

  // Null while the render device is away; all is drawn again when it is back.
  SDL_Texture* of(const engine::PicturePtr& picture) const;

  void clear() { entries_.clear(); }

 private:
  struct Entry {
    std::weak_ptr<const engine::Picture> picture;
    Owned<SDL_Texture> texture;
    SDL_Point size{};
  };

  std::vector<Entry> takeUnneeded(const engine::Frame& frame);
  void make(const engine::PicturePtr& picture, Owned<SDL_Texture> texture);

  SDL_Renderer* renderer_;
  std::vector<Entry> entries_;  // the most recently drawn first
  bool freedLastTime_ = false;
};

}  // namespace host
