#pragma once

#include "engine/layers.h"

namespace engine {

// The one finger. It takes raw presses, moves and lifts in stage pixels and sends each object a
// clean run of press, moves, release and perhaps a tap.
//
// Events go to the topmost object under the finger, or to the screen itself where there is none.
// While an object is dragged they go to that object, wherever the finger is.
class Pointer {
 public:
  explicit Pointer(const Layers& layers) : layers_(layers) {}

  // A press while the finger is down, and anything else while it is up, changes nothing.
  void press(Point point);
  void move(Point point);
  void release() { lift(true); }
  void cancel() { lift(false); }  // a release that makes no tap

  // Ends the touch of a resting hand, which drags nothing. A piece or a fish that lies under it
  // would take a release for a drop, so only what holds that object hears one.
  void giveWay();

  // Makes the object follow the finger from where it is now, until the release.
  void startDrag(const NodePtr& node);

  bool isDown() const { return down_; }
  bool isDragging() const { return dragged() != nullptr; }
  Point position() const { return position_; }
  Point positionIn(const Node& space) const { return space.toStage().inverse(position_); }

  // The object that an event would go to now.
  NodePtr target() const { return targetAt(position_); }

 private:
  NodePtr dragged() const;
  NodePtr targetAt(Point point) const;
  void send(NodePtr node, Handler Handlers::*event) const;
  void lift(bool mayTap);

  const Layers& layers_;
  bool down_ = false;
  bool onOverlay_ = false;  // the press was on the overlay, which keeps the finger until it lifts
  Point position_;
  std::weak_ptr<Node> pressed_;
  std::weak_ptr<Node> dragged_;
  Point grip_;  // from the finger to the dragged object
};

}  // namespace engine
