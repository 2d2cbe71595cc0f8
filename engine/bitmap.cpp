#include "engine/bitmap.h"

#include <webp/decode.h>

#include <stdexcept>
#include <string>

namespace engine {

Bitmap decode(const PictureData& data) {
  Bitmap bitmap{data.left, data.top, data.width, data.height, {}};
  bitmap.pixels.resize(static_cast<std::size_t>(data.width) * data.height);
  auto* bytes = reinterpret_cast<std::uint8_t*>(bitmap.pixels.data());
  const std::size_t size = bitmap.pixels.size() * sizeof(Pixel);
  const int stride = data.width * static_cast<int>(sizeof(Pixel));
  if (WebPDecodeBGRAInto(data.webp.data(), data.webp.size(), bytes, size, stride) == nullptr) {
    throw std::runtime_error("The picture " + std::string(data.name) + " cannot be decoded.");
  }
  return bitmap;
}

Bitmap masked(const Bitmap& picture, Point offset, const Bitmap& mask) {
  const int dx = mask.left - picture.left - static_cast<int>(offset.x * kPictureScale);
  const int dy = mask.top - picture.top - static_cast<int>(offset.y * kPictureScale);
  Bitmap result = mask;
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      Pixel& pixel = result.pixels[y * mask.width + x];
      const int coverage = pixel.alpha * picture.at(x + dx, y + dy).alpha / 255;
      // Clear pixels take the nearest colour too, since smooth scaling mixes them into the edge.
      pixel = picture.at(std::clamp(x + dx, 0, picture.width - 1),
                         std::clamp(y + dy, 0, picture.height - 1));
      pixel.alpha = static_cast<std::uint8_t>(coverage);
    }
  }
  return result;
}

}  // namespace engine
