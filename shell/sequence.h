#pragma once

#include <optional>
#include <span>

#include "engine/library.h"
#include "shell/scene.h"

namespace shell {

// All scenes end to end, as one run of positions numbered from 1.
class Sequence {
 public:
  struct Entry {
    Scene scene;
    std::string_view section;
    const engine::Timeline* timeline = nullptr;
    int first = 1;
  };

  Sequence(const std::vector<Section>& sections, const engine::Library& library);

  std::span<const Entry> entries() const { return entries_; }
  int length() const { return length_; }
  const Entry& at(int position) const;
  std::optional<std::string_view> labelAt(int position) const;

  // The first position that fits whichever of the label and the section are given.
  std::optional<int> find(Destination destination) const;

 private:
  std::vector<Entry> entries_;
  int length_ = 0;
};

}  // namespace shell
