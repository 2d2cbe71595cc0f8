/*
 * Turns raw finger positions into events on objects of the tree. The target is looked up afresh
 * for each event, from the drag, the layer chosen at the press and the object under the finger;
 * the event then climbs from it through its holders. Handlers may change the tree or start a drag
 * in between, so little is remembered but weak handles.
 */
#include "engine/pointer.h"

namespace engine {
namespace {

Point clamped(Point point) {
  return {std::clamp(point.x, kStage.left, kStage.right),
          std::clamp(point.y, kStage.top, kStage.bottom)};
}

}  // namespace

void Pointer::press(Point point) {
  if (down_) return;
  down_ = true;
  position_ = clamped(point);
  // Has to be settled before target(), which picks its layer by it.
  onOverlay_ = layers_.overlay()->objectAt(position_) != nullptr;
  pressed_ = target();
  send(pressed_.lock(), &Handlers::press);
}

void Pointer::move(Point point) {
  if (!down_) return;
  point = clamped(point);

  // A flick can leave an object within one move, which that object must not miss.
  if (target() != targetAt(point)) send(target(), &Handlers::move);

  position_ = point;
  if (const NodePtr node = dragged()) node->position = positionIn(*node->parent()) + grip_;
  send(target(), &Handlers::move);
}

void Pointer::lift(bool mayTap) {
  if (!down_) return;
  // Found before the drag is cleared, so that the release reaches the dragged object even if
  // another lies above it.
  const NodePtr node = target();
  down_ = false;
  dragged_.reset();
  send(node, &Handlers::release);
  if (mayTap && node == pressed_.lock()) send(node, &Handlers::tap);
}

void Pointer::giveWay() {
  if (!down_) return;
  const NodePtr node = target();
  down_ = false;
  send(node == layers_.screen() ? node : node->parent()->shared_from_this(), &Handlers::release);
}

void Pointer::startDrag(const NodePtr& node) {
  // Ignoring a repeated call keeps the first grip, so a handler may ask for the drag at every
  // move.
  if (!down_ || node == dragged() || !node->isWithin(layers_.root())) return;
  dragged_ = node;
  // With the object at (100, 50) and the finger at (110, 60) the grip is (-10, -10); a finger at
  // (130, 60) then puts the object at (120, 50).
  grip_ = node->position - positionIn(*node->parent());
}

NodePtr Pointer::dragged() const {
  NodePtr node = dragged_.lock();
  return node && node->isWithin(layers_.root()) ? node : nullptr;
}

NodePtr Pointer::targetAt(Point point) const {
  if (NodePtr node = dragged()) return node;
  const NodePtr& layer = onOverlay_ ? layers_.overlay() : layers_.screen();
  Node* found = layers_.root().objectAt(point);
  return found != nullptr && found->isWithin(*layer) ? found->shared_from_this() : layer;
}

void Pointer::send(NodePtr node, Handler Handlers::*event) const {
  while (node && node->isWithin(layers_.root())) {
    // Taken before the handler runs, because the handler may discard the object and clear its
    // parent.
    NodePtr holder = node->parent() != nullptr ? node->parent()->shared_from_this() : nullptr;
    node->run(node->on.*event);
    node = std::move(holder);
  }
}

}  // namespace engine
