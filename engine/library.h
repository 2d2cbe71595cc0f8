#pragma once

#include <string_view>
#include <vector>

#include "engine/node.h"

namespace engine {

// Makes objects from the authored content. It keeps no picture alive: it only sees to it that
// objects which show the same one at the same time share it.
class Library {
 public:
  explicit Library(Content content) : content_(content), inUse_(content.pictures.size()) {}

  // Throws if there is no screen or clip of that name.
  const Timeline& timeline(std::string_view name) const;

  // A new instance of a screen or clip in its authored state, without a name or handlers.
  NodePtr make(const Timeline& timeline);

  // A new instance of a clip that bears the clip's name.
  NodePtr make(std::string_view name);

 private:
  NodePtr place(const Placement& placement);
  PicturePtr picture(const PictureData* data);

  Content content_;
  std::vector<std::weak_ptr<const Picture>> inUse_;  // in the order of content_.pictures
};

}  // namespace engine
