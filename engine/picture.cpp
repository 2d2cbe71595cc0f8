/*
 * Gives baked and run-time pictures one interface for their box, their pixels and their touch
 * test. A baked picture keeps only a pointer to its data and is decoded at each request for
 * pixels. The touch mask is the one derived result that is kept, built when a point first needs
 * it.
 */
#include "engine/picture.h"

namespace engine {
namespace {

Rect boxOf(const auto& pixels) {
  const Point corner = Point{1.0 * pixels.left, 1.0 * pixels.top} / kPictureScale;
  const Point size = Point{1.0 * pixels.width, 1.0 * pixels.height} / kPictureScale;
  return Rect::around(corner + size / 2, size);
}

std::vector<bool> solidPixels(const Bitmap& bitmap) {
  std::vector<bool> solid;
  for (int y = 0; y < bitmap.height; y += kPictureScale) {
    for (int x = 0; x < bitmap.width; x += kPictureScale) {
      // One sample for each stage pixel, row by row; 128 is about half of the full alpha of 255.
      solid.push_back(bitmap.at(x, y).alpha >= 128);
    }
  }
  return solid;
}

}  // namespace

Picture::Picture(const PictureData& baked)
    : source_(&baked), box_(boxOf(baked)), opaque_(baked.opaque) {}

// The box is read from source_ because `made` has been moved from, which needs source_ to stay
// declared before box_.
Picture::Picture(Bitmap made) : source_(std::move(made)), box_(boxOf(std::get<Bitmap>(source_))) {}

Bitmap Picture::bitmap() const {
  if (const auto* made = std::get_if<Bitmap>(&source_)) return *made;
  return decode(*std::get<const PictureData*>(source_));
}

void Picture::readRows(const RowReader& read) const {
  if (const auto* made = std::get_if<Bitmap>(&source_)) return read(0, made->pixels);
  decode(*std::get<const PictureData*>(source_), read);
}

bool Picture::covers(Point point) const {
  if (!box_.contains(point)) return false;
  if (opaque_) return true;
  if (solid_.empty()) solid_ = solidPixels(bitmap());
  // Rounding up matches the sampling loop: 5 pixels at a scale of 2 are sampled at 0, 2 and 4, and
  // a width of 2.5 gives 3 columns.
  const auto columns = static_cast<std::size_t>(std::ceil(box_.width()));
  const auto index = static_cast<std::size_t>(point.y - box_.top) * columns +
                     static_cast<std::size_t>(point.x - box_.left);
  // Rounding can carry a point on the very edge one row too far.
  return index < solid_.size() && solid_[index];
}

}  // namespace engine
