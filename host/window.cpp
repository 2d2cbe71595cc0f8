/*
 * Opens the window with its renderer and answers questions about its size and display. The video
 * subsystem is a member, started before the constructor's body runs, so the body checks it first.
 * Members are released in reverse: the renderer, the window and then the subsystem.
 */
#include "host/window.h"

namespace host {
namespace {

// Without a display SDL falls back on drawing to nowhere, which is of use only if it was asked for.
bool canBeSeen() {
  const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return (wanted != nullptr && *wanted != '\0') ||
         std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen";
}

}  // namespace

Window::Window(const char* title) {
  if (!video_.started()) fail("there is no display");
  if (!canBeSeen()) throw std::runtime_error("there is no display.");

  const QuietDrivers quiet;
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // flat pictures need no depth buffer
  window_ =
      own(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                           kWindowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
          "the window cannot be opened");
  // Null is no failure yet: the software renderer is tried next, and own throws only if that
  // cannot be made either.
  SDL_Renderer* best = SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC);
  renderer_ =
      own(best != nullptr ? best : SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE),
          "nothing can be drawn");
}

engine::Point Window::size() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return {static_cast<double>(width), static_cast<double>(height)};
}

std::chrono::microseconds Window::refreshPeriod() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  // An unknown rate is 0 and counts as 60, as does any slower one: 60 gives 16666 microseconds,
  // 144 gives 6944.
  return std::chrono::microseconds(std::micro::den / std::max(mode.refresh_rate, 60));
}

bool Window::isHidden() const {
  return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

void Window::setIcon(engine::Bitmap icon) {
  // The surface only borrows the icon's pixels, which must stay valid until SDL_SetWindowIcon has
  // copied them.
  const Owned<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      icon.pixels.data(), icon.width, icon.height, 32, pitchOf(icon.width), kPixelFormat));
  SDL_SetWindowIcon(window_.get(), surface.get());
}

}  // namespace host
