#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/bitmap.h"

// Ownership and errors for SDL's C interface.
namespace host {

struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <typename T>
using Owned = std::unique_ptr<T, SdlDeleter>;

[[noreturn]] inline void fail(const std::string& what) {
  throw std::runtime_error(what + " (" + SDL_GetError() + ").");
}

// Takes what an SDL call made, or throws with SDL's reason.
template <typename T>
Owned<T> own(T* made, const char* whatFailed) {
  if (made == nullptr) fail(whatFailed);
  return Owned<T>(made);
}

inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_BGRA32;  // that of engine::Pixel

inline int pitchOf(int width) { return width * static_cast<int>(sizeof(engine::Pixel)); }

// Starts one of SDL's subsystems, for as long as this lives.
class Subsystem {
 public:
  explicit Subsystem(Uint32 flag);
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem();

  bool started() const { return started_; }

 private:
  Uint32 flag_;
  bool started_ = false;
};

// Shuts standard error for as long as this lives. The drivers that SDL tries in turn each complain
// there, at length, when their device is missing; we say it in one line of our own.
class QuietDrivers {
 public:
  QuietDrivers();
  QuietDrivers(const QuietDrivers&) = delete;
  QuietDrivers& operator=(const QuietDrivers&) = delete;
  ~QuietDrivers();

 private:
  int standardError_;
};

}  // namespace host
