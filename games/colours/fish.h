#pragma once

#include "shell/stage.h"

namespace games {

// One fish: it swims to and fro between the walls, can be held, and ends up parked if the aquarium
// takes it. Whether it may be lifted, and what a release means, is the level's business.
class Fish {
 public:
  enum class State { SwimmingLeft, SwimmingRight, Held, Parked };

  Fish(shell::Stage& stage, std::string_view name, State start);
  Fish(const Fish&) = delete;
  Fish& operator=(const Fish&) = delete;
  ~Fish() = default;

  // A parked fish never listens again.
  void listen(engine::Handler onLift, engine::Handler onRelease);
  void stopListening();

  void lift();
  void putBack(engine::Point returnPoint);
  void park();

  bool overlaps(const engine::Node& other) const { return node_->overlaps(other); }

 private:
  void swim(State direction);
  void keikanjalan();         // one tick of swimming
  void ke_angkatsuaraikan();  // a tap on a fish that has been lifted

  shell::Stage& stage_;
  engine::NodePtr node_;
  engine::NodePtr bataskiri_;   // the left wall
  engine::NodePtr bataskanan_;  // the right wall
  State state_ = State::SwimmingLeft;
};

}  // namespace games
