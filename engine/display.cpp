#include "engine/display.h"

namespace engine {
namespace {

constexpr Time kLongestCatchUp = Ticks(4);

void collect(const Node& node, const Transform& outer, double opacity, Frame& frame) {
  if (!node.drawn()) return;
  const Transform toStage = outer(node.toParent());
  opacity *= node.opacity;
  if (const PicturePtr& picture = node.picture()) {
    const Rect box = toStage(picture->box());
    if (picture->opaque() && opacity >= 1 && box.intersection(kStage) == kStage) frame.clear();
    if (box.overlaps(kStage)) frame.push_back({picture, box, opacity});
  }
  for (const NodePtr& child : node.children()) collect(*child, toStage, opacity, frame);
}

bool isInView(const Node& node) {
  for (const Node* holder = &node; holder != nullptr; holder = holder->parent()) {
    if (!holder->drawn()) return false;
  }
  return node.box().overlaps(kStage);
}

}  // namespace

void Display::advance(Time elapsed) {
  const Time end = schedule.now() + std::min(elapsed, kLongestCatchUp);
  while (schedule.now() + untilNextTick() <= end) {
    schedule.advanceTo(schedule.now() + untilNextTick());
    tick();
  }
  if (schedule.now() < end) schedule.advanceTo(end);
}

// The listeners are gathered first: an object that a handler creates first hears the next tick,
// and one that a handler discards does not hear this one.
void Display::tick() const {
  std::vector<NodePtr> listeners;
  forEachNode(layers.root(), [&](Node& node) {
    node.advanceFrame();
    if (node.on.tick) listeners.push_back(node.shared_from_this());
  });
  for (const NodePtr& node : listeners) {
    if (node->isWithin(layers.root())) node->run(node->on.tick);
  }
}

// A clip that plays where nobody sees it may as well wait.
bool Display::atRest() const {
  bool resting = schedule.idle();
  forEachNode(layers.root(), [&](const Node& node) {
    resting &= !node.on.tick && !(node.playing() && isInView(node));
  });
  return resting;
}

bool Display::pressKey(KeyEvent::Key key) const {
  KeyEvent event{key};
  if (onKey) onKey(event);
  return !event.cancelled;
}

Frame Display::frame() const {
  Frame frame;
  collect(layers.root(), {}, 1, frame);
  return frame;
}

}  // namespace engine
