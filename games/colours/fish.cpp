/*
 * Moves one fish by a small state machine that the tick handler reads. Swimming states move it and
 * turn it at the walls; Held and Parked leave it where the finger or the level puts it. The level
 * supplies the move and release handlers and calls lift, putBack or park from them.
 */
#include "games/colours/fish.h"

namespace games {
namespace {

constexpr double kSpeed = 2;  // pixels a tick
constexpr int kFirstFrameLeft = 1;
constexpr int kFirstFrameRight = 11;

}  // namespace

Fish::Fish(shell::Stage& stage, std::string_view name, State start)
    : stage_(stage),
      node_(stage.object(name)),
      bataskiri_(stage.object("bataskiri")),
      bataskanan_(stage.object("bataskanan")) {
  swim(start);
  node_->on.tick = [this] { keikanjalan(); };
}

void Fish::listen(engine::Handler onLift, engine::Handler onRelease) {
  // A level may give all its fish their handlers back after a release, and one in the aquarium
  // must not get them.
  if (state_ == State::Parked) return;
  node_->on.move = std::move(onLift);
  node_->on.release = std::move(onRelease);
}

void Fish::stopListening() { node_->on.move = node_->on.release = nullptr; }

void Fish::lift() {
  // Ends the swimming, since a tick moves only the two swimming states. A level may call this at
  // every move, as the pointer ignores a drag already begun.
  state_ = State::Held;
  node_->on.tap = [this] { ke_angkatsuaraikan(); };
  node_->bringToFront();
  stage_.display().pointer.startDrag(node_);
}

void Fish::putBack(engine::Point returnPoint) {
  node_->position = returnPoint;
  // Needed to leave Held, or the fish would hang still. It sets off to the left whichever way it
  // swam before.
  swim(State::SwimmingLeft);
  stage_.play(shell::suarasalah);
}

void Fish::park() {
  state_ = State::Parked;
  stopListening();
  node_->position = shell::kParkingPoint;
}

void Fish::swim(State direction) {
  state_ = direction;
  // State and animation change together, so the picture faces the way the fish moves.
  node_->playFrom(direction == State::SwimmingLeft ? kFirstFrameLeft : kFirstFrameRight);
}

// Only the wall ahead turns a fish, so one that still touches the wall behind it swims on.
void Fish::keikanjalan() {
  if (state_ == State::SwimmingLeft) {
    node_->position.x -= kSpeed;
    if (overlaps(*bataskiri_)) swim(State::SwimmingRight);
  } else if (state_ == State::SwimmingRight) {
    node_->position.x += kSpeed;
    if (overlaps(*bataskanan_)) swim(State::SwimmingLeft);
  }
}

void Fish::ke_angkatsuaraikan() { stage_.play(shell::suarabalon); }

}  // namespace games
