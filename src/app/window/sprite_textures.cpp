#include "app/window/sprite_textures.h"

#include <algorithm>
#include <cmath>

#include "app/window/raster_batch.h"
#include "app/window/sdl_context.h"
#include "platform/engine.h"
#include "platform/sprites/sprite_library.h"

namespace app {

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, platform::Engine& engine)
    : renderer_(renderer), engine_(engine) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0)
    maxTextureSize_ = std::min(info.max_texture_width, info.max_texture_height);
  one_.reserve(1);
}

SpriteTextures::~SpriteTextures() { clear(); }

void SpriteTextures::clear() {
  for (auto& [sprite, entry] : textures_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  textures_.clear();
}

void SpriteTextures::setPixelsPerUnit(float pixelsPerUnit) {
  if (std::abs(pixelsPerUnit - pixelsPerUnit_) < 1e-3f) return;
  pixelsPerUnit_ = pixelsPerUnit;
  clear();
}

SDL_Point SpriteTextures::pixelSize(const platform::Sprite& sprite) const {
  return rasterSize(sprite, pixelsPerUnit_, maxTextureSize_);
}

SDL_Texture* SpriteTextures::texture(const platform::Sprite& sprite) {
  auto it = textures_.find(&sprite);
  if (it != textures_.end()) return it->second.texture;
  one_.assign(1, &sprite);
  prepare(one_);
  return textures_[&sprite].texture;
}

void SpriteTextures::prepare(const std::vector<const platform::Sprite*>& sprites) {
  bool any = std::any_of(sprites.begin(), sprites.end(), [&](const platform::Sprite* s) { return s && !has(*s); });
  if (!any) return;
  RasterBatch batch(engine_, sprites, pixelsPerUnit_, maxTextureSize_);
  adopt(batch);
}

void SpriteTextures::adopt(RasterBatch& batch) {
  std::vector<RasterBatch::Picture>& pictures = batch.finish();
  if (std::abs(batch.pixelsPerUnit() - pixelsPerUnit_) >= 1e-3f) return;
  for (RasterBatch::Picture& p : pictures) {
    // Made before the renderer was known, a picture may have been cut to another size limit.
    if (has(*p.sprite) || p.size.x != pixelSize(*p.sprite).x || p.size.y != pixelSize(*p.sprite).y) continue;
    Entry& entry = textures_[p.sprite];
    entry.size = p.size;
    if (!p.surface) {
      engine_.log().error("cannot draw the sprite '" + p.sprite->name + "': " + p.problem);
      continue;
    }
    entry.texture = SDL_CreateTextureFromSurface(renderer_, p.surface);
    SDL_FreeSurface(p.surface);
    p.surface = nullptr;
    if (!entry.texture) {
      engine_.log().error("cannot upload the sprite '" + p.sprite->name + "': " + sdlError());
      continue;
    }
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
  }
}

}  // namespace app
