#pragma once

#include "engine/node.h"

namespace engine {

// The top of the display tree: the screen that is shown, and over it what outlasts screens and
// takes the pointer from them (adverts).
class Layers {
 public:
  Layers() { showNothing(); }

  Node& root() const { return *root_; }
  const NodePtr& screen() const { return screen_; }
  const NodePtr& overlay() const { return overlay_; }

  // Discards the screen that was shown, with all that it holds.
  void show(NodePtr screen) {
    if (screen_) screen_->discard();
    screen_ = root_->add(std::move(screen));
    root_->add(overlay_);
  }

  void showNothing() { show(std::make_shared<Node>()); }

 private:
  NodePtr root_ = std::make_shared<Node>();
  NodePtr screen_;
  NodePtr overlay_ = std::make_shared<Node>();
};

}  // namespace engine
