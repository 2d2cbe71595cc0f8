/*
 * Turns one SVG into a cropped picture, stored as bands of WebP data. Canvas draws the whole
 * viewBox at kPictureScale; render then finds the box that holds anything visible, converts its
 * pixels from premultiplied to straight alpha and has compress encode them band by band. Two units
 * are in play: viewBox and drawn-at coordinates are stage units, while boxes, sizes and offsets
 * are scaled pixels. Failures of the libraries are thrown as a Fault that names the source file.
 */
#include "tools/bake/render.h"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <webp/encode.h>

#include <cstdint>
#include <memory>
#include <span>

#include "engine/geometry.h"

namespace bake {
namespace {

using engine::kPictureScale;
using engine::Rect;
using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

constexpr int kBandPixels = 128 * 1024;  // half a megabyte when decoded

// Takes over the error: the message is copied first, because freeing the error frees its text too.
[[noreturn]] void fail(const fs::path& file, GError* error) {
  const std::string message = error->message;
  g_error_free(error);
  throw Fault(file, message);
}

Handle parse(const std::string& svg, const fs::path& file) {
  GError* error = nullptr;
  const auto* bytes = reinterpret_cast<const guint8*>(svg.data());
  Handle handle(rsvg_handle_new_from_data(bytes, svg.size(), &error), g_object_unref);
  if (!handle) fail(file, error);
  return handle;
}

// An SVG's whole viewBox in premultiplied ARGB.
class Canvas {
 public:
  explicit Canvas(const Svg& svg) {
    const Handle handle = parse(svg.text, svg.file);
    gboolean hasViewBox = 0;
    rsvg_handle_get_intrinsic_dimensions(handle.get(), nullptr, nullptr, nullptr, nullptr,
                                         &hasViewBox, &viewBox_);
    if (hasViewBox == 0) throw Fault(svg.file, "has no viewBox");
    width_ = static_cast<int>(viewBox_.width * kPictureScale);
    height_ = static_cast<int>(viewBox_.height * kPictureScale);
    surface_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_));

    cairo_t* cairo = cairo_create(surface_.get());
    // A viewport of the canvas's size in pixels makes librsvg scale the document up to fill it.
    const RsvgRectangle viewport{0, 0, whole().right, whole().bottom};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(handle.get(), cairo, &viewport, &error) != 0;
    cairo_destroy(cairo);
    if (!drawn) fail(svg.file, error);
    // Cairo asks for a flush before its pixels are read directly. The pointer taken next belongs
    // to surface_ and is good for as long as that lives.
    cairo_surface_flush(surface_.get());
    pixels_ = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_.get()));
  }

  Rect whole() const { return {0, 0, static_cast<double>(width_), static_cast<double>(height_)}; }
  engine::Point corner() const { return {viewBox_.x, viewBox_.y}; }

  // Rows can be indexed by width_ because cairo's ARGB32 rows have four bytes a pixel and no
  // padding. Outside the canvas all is clear, so callers may look past the edge.
  std::uint32_t at(int x, int y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_ ? pixels_[y * width_ + x] : 0;
  }

  // The box around the pixels that have at least this alpha, and a margin of one pixel so that
  // smooth scaling has somewhere to fade to.
  Rect boxAround(std::uint32_t alpha) const {
    Rect box;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        // A lone pixel at (5, 7) gives the box from (4, 6) to (7, 9). With no such pixel the box
        // stays empty, which render checks for. Clipping to the canvas can take the margin away
        // again.
        if (at(x, y) >> 24 >= alpha) box = box.united({x - 1.0, y - 1.0, x + 2.0, y + 2.0});
      }
    }
    return box.intersection(whole());
  }

  void save(const fs::path& png) const { cairo_surface_write_to_png(surface_.get(), png.c_str()); }

 private:
  RsvgRectangle viewBox_{};
  int width_ = 0;
  int height_ = 0;
  Surface surface_{nullptr, cairo_surface_destroy};
  const std::uint32_t* pixels_ = nullptr;
};

std::uint32_t unpremultiplied(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  // Clear pixels have nothing to divide by, and solid ones are the same in both forms.
  if (alpha == 0 || alpha == 255) return pixel;
  const auto channel = [&](int shift) {
    // Half of alpha is added to round to the nearest value: at alpha 128, a stored 64 becomes (64
    // * 255 + 64) / 128 = 128.
    return ((pixel >> shift & 255) * 255 + alpha / 2) / alpha << shift;
  };
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

// Straight alpha. A clear pixel takes its most solid neighbour's colour, or smooth scaling would
// mix black into the picture's edge.
std::uint32_t straightPixel(const Canvas& canvas, int x, int y) {
  if (canvas.at(x, y) != 0) return unpremultiplied(canvas.at(x, y));
  std::uint32_t solid = 0;
  for (const int dy : {-1, 0, 1}) {
    // Alpha is the top byte, so the greatest pixel value is also the most solid one.
    for (const int dx : {-1, 0, 1}) solid = std::max(solid, canvas.at(x + dx, y + dy));
  }
  // The mask removes the alpha again: the pixel takes the colour but remains clear.
  return unpremultiplied(solid) & 0xffffff;
}

std::string compress(std::span<std::uint32_t> argb, int width, const fs::path& file) {
  WebPConfig config;
  WebPPicture picture;
  WebPMemoryWriter writer;
  WebPConfigInit(&config);
  WebPPictureInit(&picture);
  WebPMemoryWriterInit(&writer);
  config.lossless = 1;
  config.near_lossless = 60;  // a channel may be off by 2 along an edge, for a smaller file
  // Without this the encoder may change the colour of clear pixels, and the work of straightPixel
  // would be lost.
  config.exact = 1;
  picture.use_argb = 1;
  // The pixels stay the caller's. They must fill whole rows, as the height is worked out from
  // their number.
  picture.argb = argb.data();
  picture.width = picture.argb_stride = width;
  picture.height = static_cast<int>(argb.size()) / width;
  picture.writer = WebPMemoryWrite;
  picture.custom_ptr = &writer;
  const bool encoded = WebPEncode(&config, &picture) != 0;
  // Copied before the writer's memory is released, and that in turn comes before the throw, so a
  // failure leaks nothing.
  std::string bytes(reinterpret_cast<const char*>(writer.mem), writer.size);
  WebPMemoryWriterClear(&writer);
  if (!encoded) throw Fault(file, "cannot be compressed");
  return bytes;
}

}  // namespace

// The handle is dropped at once; what counts is that parse throws for a bad SVG.
void requireWellFormed(const std::string& svg, const fs::path& file) { parse(svg, file); }

Picture render(const Svg& svg, const fs::path& png) {
  const Canvas canvas(svg);
  if (!png.empty()) canvas.save(png);
  // Alpha 1 keeps even the faintest pixel. The centre below uses 128 instead, so that a soft
  // shadow or glow does not pull it aside.
  const Rect box = canvas.boxAround(1);
  if (box.empty()) throw Fault(svg.file, "the picture " + svg.name + " draws nothing");

  Picture picture;
  if (svg.centred) {
    // Whole stage pixels, so that the pieces of one picture share a pixel grid.
    const engine::Point centre = canvas.corner() + canvas.boxAround(128).centre() / kPictureScale;
    picture.drawnAtX = static_cast<int>(std::lround(centre.x));
    picture.drawnAtY = static_cast<int>(std::lround(centre.y));
  }
  // The box's left edge as seen from the drawn-at point. At a scale of 2, a viewBox from 10, a
  // centre at 60 and a box from pixel 5 give (10 - 60) * 2 + 5 = -95.
  picture.left =
      static_cast<int>((canvas.corner().x - picture.drawnAtX) * kPictureScale + box.left);
  picture.top = static_cast<int>((canvas.corner().y - picture.drawnAtY) * kPictureScale + box.top);
  picture.width = static_cast<int>(box.width());
  picture.height = static_cast<int>(box.height());

  std::vector<std::uint32_t> argb;
  for (int y = static_cast<int>(box.top); y < box.bottom; ++y) {
    for (int x = static_cast<int>(box.left); x < box.right; ++x) {
      argb.push_back(straightPixel(canvas, x, y));
    }
  }
  // The smallest pixel value has the lowest alpha, so if that is 255 all are solid. The check for
  // an empty box above ensures there is a pixel to find.
  picture.opaque = std::ranges::min(argb) >> 24 == 255;
  // A width of 500 gives 262 rows a band, so 600 rows are cut into 262, 262 and 76. Cairo's limit
  // of 32767 pixels a side keeps this above zero, without which the loop would never advance.
  const int bandRows = kBandPixels / picture.width;
  for (int row = 0; row < picture.height; row += bandRows) {
    const int rows = std::min(bandRows, picture.height - row);
    const std::size_t width = picture.width;
    picture.bands.push_back({rows, compress(std::span(argb).subspan(row * width, rows * width),
                                            picture.width, svg.file)});
  }
  return picture;
}

}  // namespace bake
