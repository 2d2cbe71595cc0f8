/*
 * Drives the program one round at a time: sleep until something is due, advance the display by the
 * time that has passed, handle the waiting events, then paint. While the app is away, time is
 * still counted off but not passed on, so the game stands still and does not jump ahead on return.
 * A frame is painted only if it differs from the last one shown, and clearing that record is how
 * events ask for a repaint.
 */
#include "host/main_loop.h"

namespace host {

using std::chrono::microseconds;
using std::chrono::milliseconds;

MainLoop::MainLoop(Window& window, Mixer& mixer, engine::Display& display)
    : window_(window),
      mixer_(mixer),
      display_(display),
      painter_(window.renderer()),
      input_(display.pointer) {
  // Without this hint Android acts on the back button itself; with it, the press arrives as
  // SDLK_AC_BACK.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

bool MainLoop::runOnce() {
  wait();
  const auto elapsed = std::chrono::floor<microseconds>(Clock::now() - advancedTo_);
  // Adds the rounded-down time rather than setting the clock's reading, so the fraction of a
  // microsecond left over counts in the next round.
  advancedTo_ += elapsed;
  if (!isAway()) display_.advance(elapsed);

  SDL_Event event;
  while (running_ && SDL_PollEvent(&event) != 0) handle(event);
  if (running_ && !isAway()) draw();
  return running_;
}

bool MainLoop::draw() {
  engine::Frame frame = display_.frame();
  if (frame == shown_) return false;
  shown_ = std::move(frame);
  painter_.draw(shown_);
  SDL_RenderPresent(&window_.renderer());
  return true;
}

void MainLoop::wait() const {
  if (isAway() || display_.atRest()) {
    // Given null, SDL leaves the event in the queue for runOnce to poll.
    SDL_WaitEvent(nullptr);
    return;
  }
  engine::Time rest = display_.untilNextTick();
  if (!display_.schedule.idle()) rest = std::min<engine::Time>(rest, window_.refreshPeriod());
  // Part of the rest may be used up already: 16.6 ms less 4.2 ms leaves 12.4, rounded up to 13.
  // Rounding down would wake the loop early, to spin until the tick.
  const auto left = std::chrono::ceil<milliseconds>(rest - (Clock::now() - advancedTo_));
  if (left.count() > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count()));
}

void MainLoop::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      running_ = false;
      break;
    case SDL_KEYDOWN:
      handleKey(event.key.keysym.sym);
      break;
    case SDL_WINDOWEVENT:
      handleWindowEvent(event.window.event);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      inBackground_ = event.type == SDL_APP_WILLENTERBACKGROUND;
      followVisibility();
      break;
    case SDL_RENDER_DEVICE_RESET:
    case SDL_RENDER_TARGETS_RESET:
      painter_.forgetTextures();
      shown_.clear();
      break;
    default:
      input_.handle(event, window_.size());
  }
}

// Back leaves an app unless the app cancels that; no other key does anything by default.
void MainLoop::handleKey(SDL_Keycode code) {
  using Key = engine::KeyEvent::Key;
  const Key key = code == SDLK_AC_BACK ? Key::Back : Key::Other;
  // pressKey stands first so that the display hears of other keys too.
  if (display_.pressKey(key) && key == Key::Back) running_ = false;
}

void MainLoop::handleWindowEvent(Uint8 what) {
  // The finger may lift while another window has the focus, so the drag ends even if this window
  // stays in view.
  if (what == SDL_WINDOWEVENT_FOCUS_LOST) input_.cancel();
  followVisibility();
}

// Whatever has happened to the window, it may have to be painted again.
void MainLoop::followVisibility() {
  if (isAway()) input_.cancel();
  mixer_.setPaused(isAway());
  shown_.clear();
}

}  // namespace host
