#include "host/input.h"

#include "host/viewport.h"

namespace host {
namespace {

// No finger rests as still as a mouse. In stage pixels.
constexpr double kFingerWobble = 8;

// A touch that has dragged nothing for this long is a resting hand. In milliseconds.
constexpr Uint32 kRestingTime = 500;

}  // namespace

// SDL can mirror touches as mouse events and the mouse as touches. The copies are dropped here,
// whatever its hints say.
std::optional<Input::Touch> Input::touchOf(const SDL_Event& event, engine::Point windowSize) {
  const auto fromFinger = [&](Phase phase) -> std::optional<Touch> {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (touch.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
    return Touch{
        {touch.touchId, touch.fingerId}, phase, {touch.x * windowSize.x, touch.y * windowSize.y}};
  };
  const auto fromMouse = [](const auto& mouse, Phase phase) -> std::optional<Touch> {
    if (mouse.which == SDL_TOUCH_MOUSEID) return std::nullopt;
    return Touch{{SDL_MOUSE_TOUCHID, 0}, phase, {1.0 * mouse.x, 1.0 * mouse.y}};
  };

  switch (event.type) {
    case SDL_FINGERDOWN:
      return fromFinger(Phase::Down);
    case SDL_FINGERMOTION:
      return fromFinger(Phase::Move);
    case SDL_FINGERUP:
      return fromFinger(Phase::Up);
    case SDL_MOUSEMOTION:
      // If the lift was lost outside the window, this is the first sign of it.
      return fromMouse(event.motion,
                       (event.motion.state & SDL_BUTTON_LMASK) != 0 ? Phase::Move : Phase::Lost);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return fromMouse(event.button, event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up);
    default:
      return std::nullopt;
  }
}

void Input::handle(const SDL_Event& event, engine::Point windowSize) {
  const std::optional<Touch> touch = touchOf(event, windowSize);
  if (!touch) return;
  const engine::Point point = fitStage(windowSize).inverse(touch->inWindow);
  if (touch->phase == Phase::Down && (!owner_ || isResting(event.common.timestamp))) {
    pointer_.giveWay();
    owner_ = touch->finger;
    downAt_ = event.common.timestamp;
    wobble_ = touch->finger.device == SDL_MOUSE_TOUCHID ? 0 : kFingerWobble;
    return pointer_.press(point);
  }
  if (owner_ != touch->finger) return;
  if (touch->phase == Phase::Lost) return cancel();
  if (pointer_.isDragging()) wobble_ = 0;  // or a piece that a still finger picked would jump
  if (distance(point, pointer_.position()) > wobble_) {
    wobble_ = 0;
    pointer_.move(point);
  }
  if (touch->phase == Phase::Up) {
    owner_.reset();
    pointer_.release();
  }
}

bool Input::isResting(Uint32 now) const {
  return now - downAt_ >= kRestingTime && !pointer_.isDragging();
}

void Input::cancel() {
  owner_.reset();
  pointer_.cancel();
}

}  // namespace host
