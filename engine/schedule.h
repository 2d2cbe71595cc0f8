#pragma once

#include <vector>

#include "engine/clock.h"
#include "engine/node.h"

namespace engine {

enum class Property { X, Y, Scale };

struct Tween {
  Property property = Property::X;
  double from = 0;
  double to = 0;
  Time duration{};
  Easing easing = linear;
};

// What runs by the clock rather than by the tick: tweens and one-shot timers. Each belongs to an
// object, and ends when that object leaves the tree under `root`.
class Schedule {
 public:
  explicit Schedule(const Node& root) : root_(root) {}

  // Sets the start value at once, and takes the place of a running tween of the same property.
  void start(const NodePtr& node, const Tween& tween);

  // Leaves the object as it is now.
  void endTweens(const NodePtr& node);

  // Never runs the handler before the event that is being handled has ended.
  void after(Time delay, const NodePtr& owner, Handler handler);

  Time now() const { return now_; }
  void advanceTo(Time time);
  bool idle() const { return tweens_.empty() && timers_.empty(); }

 private:
  struct Running {
    std::weak_ptr<Node> node;
    Tween tween;
    Time start{};
  };
  struct Timer {
    std::weak_ptr<Node> owner;
    Time due{};
    Handler handler;
  };

  bool alive(const std::weak_ptr<Node>& handle) const;
  void runTweens();
  void runTimers();

  const Node& root_;
  Time now_{};
  std::vector<Running> tweens_;
  std::vector<Timer> timers_;  // soonest first
};

}  // namespace engine
