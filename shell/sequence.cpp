/*
 * Lays the scenes of the sections out as one run and translates between positions and labels. The
 * entries are filled once, in order of their first position, which the binary search in at()
 * relies on.
 */
#include "shell/sequence.h"

namespace shell {

Sequence::Sequence(const std::vector<Section>& sections, const engine::Library& library) {
  for (const Section& section : sections) {
    for (const Scene& scene : section.scenes) {
      const engine::Timeline& timeline = library.timeline(scene.content);
      // Scenes of 1 and 3 frames get first positions 1 and 2, and length_ ends at 4.
      entries_.push_back({scene, section.name, &timeline, length_ + 1});
      length_ += timeline.frames;
    }
  }
}

const Sequence::Entry& Sequence::at(int position) const {
  // Takes the last entry that starts at or before the position, which must be at least 1: with
  // starts 1, 2 and 5, position 4 gives the second.
  return *std::prev(std::ranges::upper_bound(entries_, position, {}, &Entry::first));
}

std::optional<std::string_view> Sequence::labelAt(int position) const {
  const Entry& entry = at(position);
  for (const Label& label : entry.scene.labels) {
    if (entry.first + label.offset == position) return label.name;
  }
  return std::nullopt;
}

std::optional<int> Sequence::find(Destination destination) const {
  for (const Entry& entry : entries_) {
    if (!destination.section.empty() && entry.section != destination.section) continue;
    if (destination.label.empty()) return entry.first;
    for (const Label& label : entry.scene.labels) {
      if (label.name == destination.label) return entry.first + label.offset;
    }
  }
  return std::nullopt;
}

}  // namespace shell
