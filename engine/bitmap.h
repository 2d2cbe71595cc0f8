#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/content.h"

namespace engine {

// Straight (not premultiplied) alpha, in the byte order that renderers take without converting.
struct Pixel {
  std::uint8_t blue = 0;
  std::uint8_t green = 0;
  std::uint8_t red = 0;
  std::uint8_t alpha = 0;
};

// A picture's pixels, row by row, and where they lie from its origin, in picture pixels.
struct Bitmap {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  // Counted from the top left pixel; clear outside the bitmap.
  Pixel at(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height ? pixels[y * width + x] : Pixel{};
  }
};

// Takes some whole rows of a picture, and the number of the first.
using RowReader = std::function<void(int firstRow, std::span<const Pixel> pixels)>;

void decode(const PictureData& data, const RowReader& read);
Bitmap decode(const PictureData& data);

// What shows of `picture`, put at `offset` stage pixels from the mask's origin, through the mask.
Bitmap masked(const Bitmap& picture, Point offset, const Bitmap& mask);

}  // namespace engine
