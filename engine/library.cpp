/*
 * Turns authored timelines into trees of nodes. Making a timeline places each of its placements,
 * and placing one that holds a clip makes that clip's timeline in turn, so a single call builds
 * the whole subtree. Pictures are looked up in a table of weak pointers on the way.
 */
#include "engine/library.h"

#include <stdexcept>

namespace engine {

const Timeline& Library::timeline(std::string_view name) const {
  const auto found = std::ranges::find(content_.timelines, name, &Timeline::name);
  if (found == content_.timelines.end()) {
    throw std::logic_error("No screen or clip is named " + std::string(name));
  }
  return *found;
}

NodePtr Library::make(const Timeline& timeline) {
  auto node = std::make_shared<Node>();
  node->timeline = &timeline;
  for (const PictureData* data : timeline.pictures) node->pictures.push_back(picture(data));
  for (const Placement& placement : timeline.placements) node->add(place(placement));
  if (!timeline.loops.empty()) node->playFrom(1);
  return node;
}

NodePtr Library::make(std::string_view name) {
  NodePtr node = make(timeline(name));
  node->name = name;
  return node;
}

NodePtr Library::place(const Placement& placement) {
  NodePtr node = placement.clip != nullptr ? make(*placement.clip) : std::make_shared<Node>();
  // A clip has its pictures from its own timeline already; other objects get a single entry, which
  // is null for a box or point.
  if (placement.clip == nullptr) node->pictures = {picture(placement.picture)};
  node->name = placement.name;
  node->area = Rect::around({}, placement.boxSize);
  node->inert = placement.inert;
  node->keys = placement.keys;
  // The first keyframe gives the starting state, so keys must not be empty.
  node->position = placement.keys.front().position;
  node->scale = placement.keys.front().scale;
  node->opacity = placement.keys.front().opacity;
  return node;
}

PicturePtr Library::picture(const PictureData* data) {
  if (data == nullptr) return nullptr;
  // The slot is the picture's index in the content's table, so data must point into that table.
  std::weak_ptr<const Picture>& slot = inUse_[data - content_.pictures.data()];
  PicturePtr shared = slot.lock();
  if (!shared) slot = shared = std::make_shared<Picture>(*data);
  return shared;
}

}  // namespace engine
