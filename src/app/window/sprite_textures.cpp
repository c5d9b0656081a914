#include "app/window/sprite_textures.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/window/raster_batch.h"
#include "app/window/sdl_context.h"
#include "platform/engine.h"
#include "platform/sprites/sprite_library.h"

namespace app {

namespace {
constexpr int kLargestPage = 4096;
constexpr std::size_t kMostPages = 2;
constexpr long long kKeepUndrawnFrames = 300;  // five seconds at 60 frames per second
// One pixel around each atlas picture repeats its edge, so smoothing never reaches a neighbour.
constexpr int kPadding = 1;
}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, platform::Engine& engine)
    : renderer_(renderer), engine_(engine) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0)
    maxTextureSize_ = std::min(info.max_texture_width, info.max_texture_height);
  pageSize_ = std::min(kLargestPage, maxTextureSize_);
  one_.reserve(1);
}

SpriteTextures::~SpriteTextures() { clear(); }

void SpriteTextures::clear() {
  for (auto& [sprite, entry] : entries_)
    if (entry.ownTexture && entry.picture.texture) SDL_DestroyTexture(entry.picture.texture);
  entries_.clear();
  for (Page& p : pages_) SDL_DestroyTexture(p.texture);
  pages_.clear();
}

void SpriteTextures::clearAtlas() {
  for (auto it = entries_.begin(); it != entries_.end();)
    it = it->second.ownTexture || it->second.broken ? std::next(it) : entries_.erase(it);
  for (Page& p : pages_) SDL_DestroyTexture(p.texture);
  pages_.clear();
}

void SpriteTextures::setPixelsPerUnit(float pixelsPerUnit) {
  if (std::abs(pixelsPerUnit - pixelsPerUnit_) < 1e-3f) return;
  pixelsPerUnit_ = pixelsPerUnit;
  clear();
}

SDL_Point SpriteTextures::pixelSize(const platform::Sprite& sprite) const {
  return rasterSize(sprite, pixelsPerUnit_, maxTextureSize_);
}

const SpritePicture* SpriteTextures::picture(const platform::Sprite& sprite) {
  auto it = entries_.find(&sprite);
  if (it == entries_.end()) {
    one_.assign(1, &sprite);
    prepare(one_);
    it = entries_.find(&sprite);
    if (it == entries_.end()) return nullptr;
  }
  it->second.lastDrawn = frame_;
  return it->second.broken ? nullptr : &it->second.picture;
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
    SDL_Point want = pixelSize(*p.sprite);
    if (has(*p.sprite) || p.size.x != want.x || p.size.y != want.y) continue;
    Entry& entry = entries_[p.sprite];
    entry.lastDrawn = frame_;
    if (!p.surface) {
      entry.broken = true;
      engine_.log().error("cannot draw the sprite '" + p.sprite->name + "': " + p.problem);
      continue;
    }
    store(*p.sprite, p.surface, entry);
    SDL_FreeSurface(p.surface);
    p.surface = nullptr;
  }
}

bool SpriteTextures::place(int w, int h, std::size_t& page, SDL_Point& at) {
  for (std::size_t i = 0; i <= pages_.size(); ++i) {
    if (i == pages_.size()) {
      if (pages_.size() >= kMostPages) return false;
      SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pageSize_,
                                         pageSize_);
      if (!t) return false;
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
      pages_.push_back(Page{t});
    }
    Page& p = pages_[i];
    if (p.shelfX + w > pageSize_) {
      p.shelfX = 0;
      p.shelfY += p.shelfHeight;
      p.shelfHeight = 0;
    }
    if (p.shelfY + h > pageSize_) continue;
    at = {p.shelfX, p.shelfY};
    p.shelfX += w;
    p.shelfHeight = std::max(p.shelfHeight, h);
    page = i;
    return true;
  }
  return false;
}

void SpriteTextures::store(const platform::Sprite& sprite, SDL_Surface* s, Entry& entry) {
  const int w = s->w, h = s->h;
  const int pw = w + 2 * kPadding, ph = h + 2 * kPadding;
  std::size_t page = 0;
  SDL_Point at{0, 0};
  bool small = pw <= pageSize_ / 2 && ph <= pageSize_ / 2 && s->format->format == SDL_PIXELFORMAT_RGBA32;
  bool placed = small && place(pw, ph, page, at);
  if (small && !placed) {
    // The pages are full of other scenes' pictures: start them afresh.
    clearAtlas();
    placed = place(pw, ph, page, at);
  }
  if (placed) {
    padded_.resize(static_cast<std::size_t>(pw) * ph);
    for (int y = 0; y < ph; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                              std::clamp(y - kPadding, 0, h - 1) * s->pitch);
      std::uint32_t* out = &padded_[static_cast<std::size_t>(y) * pw];
      std::memcpy(out + kPadding, row, static_cast<std::size_t>(w) * 4);
      for (int k = 0; k < kPadding; ++k) {
        out[k] = row[0];
        out[pw - 1 - k] = row[w - 1];
      }
    }
    SDL_Rect dest{at.x, at.y, pw, ph};
    SDL_Texture* t = pages_[page].texture;
    if (SDL_UpdateTexture(t, &dest, padded_.data(), pw * 4) == 0) {
      float side = static_cast<float>(pageSize_);
      entry.picture.texture = t;
      entry.picture.rect = {at.x + kPadding, at.y + kPadding, w, h};
      entry.picture.uv = {entry.picture.rect.x / side, entry.picture.rect.y / side, w / side, h / side};
      entry.ownTexture = false;
      return;
    }
  }
  entry.picture.texture = SDL_CreateTextureFromSurface(renderer_, s);
  if (!entry.picture.texture) {
    entry.broken = true;
    engine_.log().error("cannot upload the sprite '" + sprite.name + "': " + sdlError());
    return;
  }
  entry.ownTexture = true;
  entry.picture.rect = {0, 0, w, h};
  entry.picture.uv = {0, 0, 1, 1};
  SDL_SetTextureBlendMode(entry.picture.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(entry.picture.texture, SDL_ScaleModeLinear);
}

void SpriteTextures::endFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    Entry& e = it->second;
    if (e.ownTexture && frame_ - e.lastDrawn > kKeepUndrawnFrames) {
      SDL_DestroyTexture(e.picture.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace app
