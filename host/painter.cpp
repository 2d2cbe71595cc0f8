/*
 * Turns a frame into renderer calls. draw first has the textures made ready, then fits the stage
 * to the output, copies the sprites in frame order, so that later ones cover earlier ones, and
 * lastly paints the margins. Presenting the result is left to the caller.
 */
#include "host/painter.h"

#include "host/viewport.h"

namespace host {
namespace {

using engine::Point;
using engine::Rect;

constexpr SDL_Color kMargin{0x3d, 0x2c, 0x4d, 0xff};

Rect rounded(Rect r) {
  return {std::round(r.left), std::round(r.top), std::round(r.right), std::round(r.bottom)};
}

}  // namespace

Painter::Painter(SDL_Renderer& renderer) : renderer_(&renderer), textures_(renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  wholePixels_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Painter::draw(const engine::Frame& frame) {
  textures_.prepare(frame);

  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const Point window{static_cast<double>(width), static_cast<double>(height)};
  const engine::Transform toWindow = fitStage(window);

  SDL_SetRenderDrawColor(renderer_, kMargin.r, kMargin.g, kMargin.b, kMargin.a);
  SDL_RenderClear(renderer_);
  for (const engine::Sprite& sprite : frame) {
    const SDL_FRect box = onScreen(toWindow(sprite.box));
    SDL_Texture* texture = textures_.of(sprite.picture);
    if (texture == nullptr || box.w < 1 || box.h < 1) continue;
    // Blending is skipped only if neither the picture nor its opacity lets anything show through.
    // An opacity of 0.5 gives 127.5, so an alpha of 128.
    const bool solid = sprite.picture->opaque() && sprite.opacity >= 1;
    SDL_SetTextureBlendMode(texture, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(std::lround(sprite.opacity * 255)));
    SDL_RenderCopyF(renderer_, texture, nullptr, &box);
  }
  drawMargins(rounded(toWindow(engine::kStage)), window);
}

// Rounding the edges, rather than the size, keeps neighbours that touch on the stage touching.
SDL_FRect Painter::onScreen(Rect box) const {
  // A box from 10.4 to 20.6 becomes 10 to 21, where its neighbour then starts too; rounding the
  // width of 10.2 to 10 would leave a gap.
  if (wholePixels_) box = rounded(box);
  return {static_cast<float>(box.left), static_cast<float>(box.top),
          static_cast<float>(box.width()), static_cast<float>(box.height())};
}

// Painted over what sticks out of the stage: clipping would make the software renderer stretch
// those pictures slightly.
void Painter::drawMargins(Rect stage, Point window) {
  // In a window 1000 wide with the stage from 100 to 900, the side strips are 0 to 100 and 900 to
  // 1000. A strip with no area is skipped.
  for (const Rect margin :
       {Rect{0, 0, stage.left, window.y}, Rect{stage.right, 0, window.x, window.y},
        Rect{0, 0, window.x, stage.top}, Rect{0, stage.bottom, window.x, window.y}}) {
    const SDL_FRect box = onScreen(margin);
    if (!margin.empty()) SDL_RenderFillRectF(renderer_, &box);
  }
}

}  // namespace host
