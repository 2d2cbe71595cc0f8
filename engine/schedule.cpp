/*
 * Drives tweens and timers from a clock that advanceTo sets. Tweens are written first, so a
 * timer's handler sees the values of the same moment. Both lists hold weak handles and keep no
 * object alive; entries whose object has left the tree are dropped on the way.
 */
#include "engine/schedule.h"

namespace engine {
namespace {

double& valueOf(Node& node, Property property) {
  if (property == Property::Scale) return node.scale;
  return property == Property::X ? node.position.x : node.position.y;
}

double valueAt(const Tween& tween, Time elapsed) {
  // The ends are returned exactly, and a zero duration never reaches the division. In between, 50
  // ms of 200 ms gives a share of 0.25.
  if (elapsed <= Time::zero()) return tween.from;
  if (elapsed >= tween.duration) return tween.to;
  const double share = std::chrono::duration<double>(elapsed) / tween.duration;
  return tween.from + (tween.to - tween.from) * tween.easing(share);
}

}  // namespace

void Schedule::start(const NodePtr& node, const Tween& tween) {
  std::erase_if(tweens_, [&](const Running& running) {
    return running.node.lock() == node && running.tween.property == tween.property;
  });
  tweens_.push_back({node, tween, now_});
  valueOf(*node, tween.property) = tween.from;
}

void Schedule::endTweens(const NodePtr& node) {
  std::erase_if(tweens_, [&](const Running& running) { return running.node.lock() == node; });
}

void Schedule::after(Time delay, const NodePtr& owner, Handler handler) {
  // At least one unit ahead, so a timer set by a timer's handler waits for a later time instead of
  // running in the same loop.
  const Time due = now_ + std::max(delay, Time(1));
  // Timers due at the same time run in the order they were set.
  timers_.insert(std::ranges::upper_bound(timers_, due, {}, &Timer::due),
                 {owner, due, std::move(handler)});
}

void Schedule::advanceTo(Time time) {
  now_ = time;
  runTweens();
  runTimers();
}

bool Schedule::alive(const std::weak_ptr<Node>& handle) const {
  const NodePtr node = handle.lock();
  return node && node->isWithin(root_);
}

void Schedule::runTweens() {
  // Clears out dead objects first, so the lock() below cannot give null.
  std::erase_if(tweens_, [&](const Running& running) { return !alive(running.node); });
  for (const auto& [node, tween, start] : tweens_) {
    valueOf(*node.lock(), tween.property) = valueAt(tween, now_ - start);
  }
  // Comes after the writing, so a finished tween has left its exact end value.
  std::erase_if(tweens_, [&](const Running& r) { return now_ - r.start >= r.tween.duration; });
}

void Schedule::runTimers() {
  while (!timers_.empty() && timers_.front().due <= now_) {
    // Taken out before it runs, since the handler may add timers and so move the elements of the
    // list.
    const Timer timer = std::move(timers_.front());
    timers_.erase(timers_.begin());
    if (alive(timer.owner)) timer.owner.lock()->run(timer.handler);
  }
  std::erase_if(timers_, [&](const Timer& timer) { return !alive(timer.owner); });
}

}  // namespace engine
