#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/easing.h"
#include "engine/geometry.h"

// The authored content as constant tables, which the build bakes from assets/.
namespace engine {

// Some rows of a picture, compressed on their own: a large picture is decoded a band at a time, so
// that it never lies in memory twice.
struct Band {
  int rows = 0;
  std::span<const std::uint8_t> webp;
};

struct PictureData {
  std::string_view name;
  int left = 0;  // the box, in picture pixels from the picture's origin
  int top = 0;
  int width = 0;
  int height = 0;
  bool opaque = false;
  std::span<const Band> bands;  // top to bottom
};

struct SoundData {
  std::string_view name;
  std::span<const std::uint8_t> ogg;
};

struct Keyframe {
  int frame = 1;
  Point position;
  double scale = 1;
  double opacity = 1;
  Easing easing = linear;  // how the object gets here from the keyframe before
};

struct FrameRange {
  int first = 1;
  int last = 1;
};

struct Timeline;

// An object on a timeline: a clip, else a picture, else an undrawn box, else a bare point.
struct Placement {
  std::string_view name;  // empty for scenery
  const Timeline* clip = nullptr;
  const PictureData* picture = nullptr;
  Point boxSize;
  bool inert = false;
  std::span<const Keyframe> keys;  // at least the one for frame 1
};

// A screen or a clip. Frames count from 1.
struct Timeline {
  std::string_view name;
  int frames = 1;
  std::span<const PictureData* const> pictures;  // its own picture at each frame, if any
  std::span<const FrameRange> loops;
  std::span<const Placement> placements;  // bottom to top
};

struct Content {
  std::span<const Timeline> timelines;
  std::span<const PictureData> pictures;
  std::span<const SoundData> sounds;
};

// Defined by the source file that the baker writes.
Content bakedContent();

}  // namespace engine
