#include "engine/bevel.h"

#include <numbers>

namespace engine {
namespace {

// Sums of a bitmap's alpha over any box near it, in constant time (a summed-area table).
class AlphaSums {
 public:
  AlphaSums(const Bitmap& bitmap, int margin)
      : margin_(margin),
        stride_(bitmap.width + 2 * margin + 1),
        sums_(static_cast<std::size_t>(stride_) * (bitmap.height + 2 * margin + 1)) {
    for (int y = -margin; y < bitmap.height + margin; ++y) {
      int row = 0;
      for (int x = -margin; x < bitmap.width + margin; ++x) {
        row += bitmap.at(x, y).alpha;
        sums_[index(x + 1, y + 1)] = sums_[index(x + 1, y)] + row;
      }
    }
  }

  int square(int left, int top, int size) const {
    return sums_[index(left + size, top + size)] - sums_[index(left, top + size)] -
           sums_[index(left + size, top)] + sums_[index(left, top)];
  }

 private:
  int index(int x, int y) const { return (y + margin_) * stride_ + x + margin_; }

  int margin_;
  int stride_;
  std::vector<int> sums_;
};

void tint(Pixel& pixel, Pixel colour, double strength) {
  const double share = std::min(strength, 1.0) * colour.alpha / 255;
  for (const auto channel : {&Pixel::red, &Pixel::green, &Pixel::blue}) {
    const double change = (colour.*channel - pixel.*channel) * share;
    pixel.*channel = static_cast<std::uint8_t>(pixel.*channel + change);
  }
}

}  // namespace

// The light at a pixel is the blurred alpha one `distance` away from the lamp less that one
// `distance` towards it. The distance is short against the blur, so the slope between two
// diagonally neighbouring boxes, scaled, gives that difference.
void applyBevel(Bitmap& bitmap, const Bevel& bevel) {
  const int size = static_cast<int>(bevel.blur * kPictureScale);
  const double span = 2 * bevel.distance * kPictureScale / std::numbers::sqrt2;
  const double gain = span / (255.0 * size * size);
  const AlphaSums sums(bitmap, size);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const int left = x - size / 2;
      const int top = y - size / 2;
      const int slope = sums.square(left + 1, top + 1, size) - sums.square(left, top, size);
      if (slope == 0) continue;
      tint(bitmap.pixels[y * bitmap.width + x], slope > 0 ? bevel.highlight : bevel.shadow,
           std::abs(slope) * gain);
    }
  }
}

}  // namespace engine
