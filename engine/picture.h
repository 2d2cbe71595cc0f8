#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/bitmap.h"

namespace engine {

// Something to draw and to touch: a baked picture, which is decoded only when its pixels are asked
// for, or one made at run time. The objects that show it share it, and it goes with the last one.
class Picture {
 public:
  explicit Picture(const PictureData& baked);
  explicit Picture(Bitmap made);

  // In stage pixels from the picture's origin.
  const Rect& box() const { return box_; }
  bool opaque() const { return opaque_; }
  Bitmap bitmap() const;
  void readRows(const RowReader& read) const;  // the same pixels, a band at a time

  // Whether the picture is at least half opaque at that point, so that a shadow takes no finger.
  bool covers(Point point) const;

 private:
  std::variant<const PictureData*, Bitmap> source_;
  Rect box_;
  bool opaque_ = false;
  mutable std::vector<bool> solid_;  // a bit for each stage pixel, made at the first touch
};

using PicturePtr = std::shared_ptr<const Picture>;

}  // namespace engine
