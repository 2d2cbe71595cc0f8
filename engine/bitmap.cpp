/*
 * Turns compressed pictures into pixels and cuts one picture to the shape of another. The
 * streaming decode unpacks band after band and hands each to a reader, and the decode that returns
 * a bitmap is a reader that gathers those bands. Masking works on finished bitmaps.
 */
#include "engine/bitmap.h"

#include <webp/decode.h>

#include <stdexcept>
#include <string>

namespace engine {

void decode(const PictureData& data, const RowReader& read) {
  const int stride = data.width * static_cast<int>(sizeof(Pixel));
  std::vector<Pixel> pixels;
  int firstRow = 0;
  for (const auto& [rows, webp] : data.bands) {
    // One buffer serves every band, so the pixels that a reader gets are valid only during its
    // call; a reader that needs them later must copy them.
    pixels.resize(static_cast<std::size_t>(data.width) * rows);
    auto* bytes = reinterpret_cast<std::uint8_t*>(pixels.data());
    const std::size_t size = pixels.size() * sizeof(Pixel);
    if (WebPDecodeBGRAInto(webp.data(), webp.size(), bytes, size, stride) == nullptr) {
      throw std::runtime_error("The picture " + std::string(data.name) + " cannot be decoded.");
    }
    read(firstRow, pixels);
    firstRow += rows;
  }
}

Bitmap decode(const PictureData& data) {
  Bitmap bitmap{data.left, data.top, data.width, data.height, {}};
  bitmap.pixels.reserve(static_cast<std::size_t>(data.width) * data.height);
  decode(data, [&](int /*firstRow*/, std::span<const Pixel> pixels) {
    bitmap.pixels.insert(bitmap.pixels.end(), pixels.begin(), pixels.end());
  });
  return bitmap;
}

Bitmap masked(const Bitmap& picture, Point offset, const Bitmap& mask) {
  // Turns a mask column into a picture column. With mask.left 10, picture.left 4 and an offset of
  // 2 stage pixels, dx is 10 - 4 - 4 = 2.
  const int dx = mask.left - picture.left - static_cast<int>(offset.x * kPictureScale);
  const int dy = mask.top - picture.top - static_cast<int>(offset.y * kPictureScale);
  Bitmap result = mask;
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      Pixel& pixel = result.pixels[y * mask.width + x];
      // Read before the pixel is overwritten, while it still holds the mask's alpha. Two alphas of
      // 128 give 64, and outside the picture the result is 0.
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
