#include "host/textures.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace host {
namespace {

// Room for pictures that are out of view, such as the other frames of an animation.
constexpr int kSparePixels = 400'000;

SDL_Point sizeOf(const engine::Picture& picture) {
  return {static_cast<int>(picture.box().width() * engine::kPictureScale),
          static_cast<int>(picture.box().height() * engine::kPictureScale)};
}

// Hands the holes that textures have left in the heap back to the system.
void trimHeap() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace

Textures::Textures(SDL_Renderer& renderer) : renderer_(&renderer) {
#ifdef __GLIBC__
  // Without a GPU, textures live in our own memory. Left to itself, glibc soon puts them on the
  // heap, which they riddle with holes; this keeps there only what is as small as a decoded band.
  mallopt(M_MMAP_THRESHOLD, 700'000);
  mallopt(M_TRIM_THRESHOLD, 4'000'000);
#endif
}

void Textures::prepare(const engine::Frame& frame) {
  // A frame later than the freeing, since that frame has a screen to decode.
  if (freedLastTime_) trimHeap();

  // One background usually follows another. Taking over its texture spares the driver from holding
  // both for a moment.
  std::vector<Entry> unneeded = takeUnneeded(frame);
  for (const engine::Sprite& sprite : frame) {
    const SDL_Point size = sizeOf(*sprite.picture);
    const auto same = std::ranges::find_if(unneeded, [&](const Entry& old) {
      return old.texture && old.size.x == size.x && old.size.y == size.y;
    });
    if (same != unneeded.end() && of(sprite.picture) == nullptr) {
      make(sprite.picture, std::move(same->texture));
    }
  }
  freedLastTime_ = !unneeded.empty();
  unneeded.clear();

  for (const engine::Sprite& sprite : frame) {
    if (of(sprite.picture) != nullptr) continue;
    const SDL_Point size = sizeOf(*sprite.picture);
    make(sprite.picture, Owned<SDL_Texture>(SDL_CreateTexture(
                             renderer_, kPixelFormat, SDL_TEXTUREACCESS_STATIC, size.x, size.y)));
  }
}

SDL_Texture* Textures::of(const engine::PicturePtr& picture) const {
  const auto found =
      std::ranges::find(entries_, picture, [](const Entry& e) { return e.picture.lock(); });
  return found != entries_.end() ? found->texture.get() : nullptr;
}

std::vector<Textures::Entry> Textures::takeUnneeded(const engine::Frame& frame) {
  const auto outOfView =
      std::stable_partition(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return std::ranges::count(frame, entry.picture.lock(), &engine::Sprite::picture) > 0;
      });
  std::vector<Entry> unneeded;
  int spare = kSparePixels;
  for (Entry& entry : std::span(outOfView, entries_.end())) {
    const int pixels = entry.size.x * entry.size.y;
    if (entry.picture.expired() || pixels > spare) {
      unneeded.push_back(std::move(entry));
    } else {
      spare -= pixels;
    }
  }
  std::erase_if(entries_, [](const Entry& entry) { return !entry.texture; });
  return unneeded;
}

void Textures::make(const engine::PicturePtr& picture, Owned<SDL_Texture> texture) {
  if (!texture) return;
  const SDL_Point size = sizeOf(*picture);
  picture->readRows([&](int firstRow, std::span<const engine::Pixel> pixels) {
    const SDL_Rect rows{0, firstRow, size.x, static_cast<int>(pixels.size()) / size.x};
    SDL_UpdateTexture(texture.get(), &rows, pixels.data(), pitchOf(size.x));
  });
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  entries_.insert(entries_.begin(), {picture, std::move(texture), size});
}

}  // namespace host
