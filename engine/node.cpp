/*
 * Links shared objects into a tree and works out frames, poses, stage geometry and pointer hits
 * from it. The child list owns, while parent_ is a plain pointer back, so add, discard and the
 * destructor have to keep the two in step. Showing a frame poses the children at once. Geometry is
 * not stored: it is computed on demand, up the tree for stage coordinates and down it for boxes
 * and hits.
 */
#include "engine/node.h"

#include <stdexcept>
#include <utility>

namespace engine {

Node::~Node() {
  // A child may outlive its parent through a handle held elsewhere, and its plain pointer would
  // then dangle.
  for (const NodePtr& child : children_) child->parent_ = nullptr;
}

NodePtr Node::child(std::string_view wanted) const {
  const auto found = std::ranges::find(children_, wanted, &Node::name);
  if (found == children_.end()) throw std::logic_error("No object is named " + std::string(wanted));
  return *found;
}

NodePtr Node::add(NodePtr child) {
  // Leaving the old parent first keeps the object in one list only. Under the same parent this
  // moves it to the end, which is the top; bringToFront relies on that.
  child->discard();
  child->parent_ = this;
  return children_.emplace_back(std::move(child));
}

void Node::bringToFront() {
  if (parent_ != nullptr) parent_->add(shared_from_this());
}

void Node::discard() {
  if (parent_ == nullptr) return;
  // The temporary shared pointer keeps this object alive while the list drops its own, which may
  // be the last.
  std::erase(std::exchange(parent_, nullptr)->children_, shared_from_this());
}

bool Node::isWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ != nullptr && parent_->isWithin(ancestor));
}

void Node::run(Handler handler) {
  if (!handler) return;
  // Each level of the recursion holds its own object until the handler returns. The handler is a
  // copy, so it may clear the slot it came from.
  const NodePtr self = shared_from_this();
  if (parent_ != nullptr) return parent_->run(std::move(handler));
  handler();
}

const PicturePtr& Node::picture() const {
  static const PicturePtr kNone;
  return frame_ <= std::ssize(pictures) ? pictures[frame_ - 1] : kNone;
}

void Node::showFrame(int frame) {
  frame_ = frame;
  playing_ = false;
  for (const NodePtr& child : children_) {
    // A child with fewer than two keys keeps whatever position the code gave it.
    if (child->keys.size() > 1) child->takePose(frame);
  }
}

void Node::playFrom(int frame) {
  showFrame(frame);
  playing_ = timeline != nullptr;
}

void Node::advanceFrame() {
  if (!playing_) return;
  // The end of a loop wins over the next frame: with a loop from 4 to 9, frame 9 goes to 4. After
  // the last frame outside a loop, frame 1 is shown and playing stops.
  const auto loop = std::ranges::find(timeline->loops, frame_, &FrameRange::last);
  if (loop != timeline->loops.end()) {
    playFrom(loop->first);
  } else if (frame_ < timeline->frames) {
    playFrom(frame_ + 1);
  } else {
    showFrame(1);
  }
}

void Node::takePose(int frame) {
  // Keys must be sorted, with the first no later than the frame, or there is no key before `next`.
  // Between keys at 1 and 5, frame 3 passes 2 / 4 = 0.5 to the later key's easing; past the last
  // key the pose holds.
  const auto next = std::ranges::upper_bound(keys, frame, {}, &Keyframe::frame);
  const Keyframe& from = *std::prev(next);
  const Keyframe& to = next == keys.end() ? from : *next;
  const double way =
      &to == &from ? 0 : to.easing(1.0 * (frame - from.frame) / (to.frame - from.frame));
  position = from.position + (to.position - from.position) * way;
  scale = std::lerp(from.scale, to.scale, way);
  opacity = std::lerp(from.opacity, to.opacity, way);
}

Transform Node::toStage() const {
  return parent_ != nullptr ? parent_->toStage()(toParent()) : toParent();
}

Rect Node::box() const { return toStage()(ownBox()); }

Rect Node::ownBox() const {
  Rect box = area;
  for (const PicturePtr& picture : pictures) {
    if (picture) box = box.united(picture->box());
  }
  for (const NodePtr& child : children_) box = box.united(child->toParent()(child->ownBox()));
  return box;
}

// Tries children from the top down, then its own picture, which lies beneath them. A hit on an
// unnamed object counts for the nearest named holder. The drawn() test also rules out a scale of
// zero before the transform is inverted.
Node* Node::objectAt(Point point, Node* holder) {
  if (inert || !drawn()) return nullptr;
  if (!name.empty()) holder = this;
  const Point inside = toParent().inverse(point);
  for (std::size_t i = children_.size(); i-- > 0;) {
    if (Node* found = children_[i]->objectAt(inside, holder)) return found;
  }
  return holder != nullptr && picture() && picture()->covers(inside) ? holder : nullptr;
}

}  // namespace engine
