#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content.h"
#include "engine/picture.h"

namespace engine {

class Node;
using NodePtr = std::shared_ptr<Node>;
using Handler = std::function<void()>;

// One slot for each kind of event, so nothing can be registered twice. Assign a handler to register
// it and nullptr to remove it; a handler may do either to itself. Pointer events go to the object
// under the finger and then to each object that holds it.
struct Handlers {
  Handler press;
  Handler move;
  Handler release;
  Handler tap;
  Handler tick;
};

// An object of the display tree: a screen, a button, a fish, a hit marker.
//
// An object owns what it holds. Once it is discarded, it and they hear no event and their tweens,
// timers and drag are over, so a handle to it can be kept and used without harm.
class Node : public std::enable_shared_from_this<Node> {
 public:
  explicit Node(std::string name = {}) : name(std::move(name)) {}
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node();

  std::string name;  // empty for scenery, which counts as part of the object that holds it
  Point position;    // in the parent's space
  double scale = 1;
  double opacity = 1;
  bool visible = true;
  bool inert = false;  // neither it nor anything in it takes the pointer
  Handlers on;
  std::shared_ptr<void> controller;  // the code that its handlers belong to, which goes with it

  // Its own content, under what it holds.
  std::vector<PicturePtr> pictures;  // one for each frame; null for none
  Rect area;                         // counts towards the box without being drawn
  const Timeline* timeline = nullptr;
  std::span<const Keyframe> keys;  // how the parent's frames move it

  // The tree. Children are in drawing order, bottom first.
  Node* parent() const { return parent_; }
  const std::vector<NodePtr>& children() const { return children_; }
  NodePtr child(std::string_view wanted) const;  // throws if there is none
  NodePtr add(NodePtr child);
  void bringToFront();
  void discard();
  bool isWithin(const Node& ancestor) const;

  // Runs a handler, if there is one. Whatever that does, this object and those that hold it last
  // until it has returned.
  void run(Handler handler);

  // Frames, counted from 1.
  int frame() const { return frame_; }
  const PicturePtr& picture() const;
  void showFrame(int frame);
  void playFrom(int frame);
  void advanceFrame();
  bool playing() const { return playing_; }

  // Geometry.
  bool shown() const { return visible && (parent_ == nullptr || parent_->shown()); }
  bool drawn() const { return visible && scale > 0 && opacity > 0; }
  Transform toParent() const { return {position, scale}; }
  Transform toStage() const;
  Rect box() const;  // on the stage, around all of its frames and children, drawn or not
  bool overlaps(const Node& other) const { return box().overlaps(other.box()); }

  // The topmost named object in this one whose drawn shape takes a finger at that point of the
  // parent's space, or null.
  Node* objectAt(Point point, Node* holder = nullptr);

 private:
  Rect ownBox() const;
  void takePose(int frame);

  Node* parent_ = nullptr;
  std::vector<NodePtr> children_;
  int frame_ = 1;
  bool playing_ = false;
};

// Calls `visit` with the object and everything in it, bottom to top.
template <typename Visitor>
void forEachNode(Node& node, const Visitor& visit) {
  visit(node);
  for (const NodePtr& child : node.children()) forEachNode(*child, visit);
}

}  // namespace engine
