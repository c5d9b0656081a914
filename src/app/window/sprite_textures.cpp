#include "app/window/sprite_textures.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/window/raster_batch.h"
#include "app/window/sdl_context.h"
#include "platform/engine.h"
#include "platform/sprites/sprite_library.h"

namespace app {

namespace {
constexpr int kLargestPage = 4096;
constexpr int kSmallestPage = 256;
// All pages together hold at most this many pixels (two of the largest).
constexpr std::size_t kMostAtlasPixels = std::size_t(2) * kLargestPage * kLargestPage;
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
  for (Page& p : pages_)
    if (p.texture) SDL_DestroyTexture(p.texture);
  pages_.clear();
  freeSpares();
}

void SpriteTextures::clearAtlas() {
  for (auto it = entries_.begin(); it != entries_.end();)
    it = it->second.ownTexture || it->second.broken ? std::next(it) : entries_.erase(it);
  for (Page& p : pages_)
    if (p.texture) SDL_DestroyTexture(p.texture);
  pages_.clear();
}

void SpriteTextures::freePage(std::size_t page, bool keepSpare) {
  for (auto it = entries_.begin(); it != entries_.end();)
    it = !it->second.ownTexture && it->second.page == int(page) ? entries_.erase(it) : std::next(it);
  if (keepSpare)
    spares_.push_back({pages_[page].texture, pages_[page].side, pages_[page].side, true});
  else
    SDL_DestroyTexture(pages_[page].texture);
  pages_[page] = Page{};
}

SDL_Texture* SpriteTextures::takeSpare(int w, int h, bool page, Uint32 format) {
  for (std::size_t k = 0; k < spares_.size(); ++k) {
    const Spare& spare = spares_[k];
    if (spare.page != page) continue;
    // A page may be somewhat bigger than asked: its pixels are held anyway.
    const bool fits = page ? spare.w >= w && std::size_t(spare.w) * spare.w * 2 <= std::size_t(w) * w * 3
                           : spare.w == w && spare.h == h;
    Uint32 spareFormat = 0;
    if (!fits || SDL_QueryTexture(spare.texture, &spareFormat, nullptr, nullptr, nullptr) != 0 ||
        spareFormat != format)
      continue;
    SDL_Texture* t = spare.texture;
    spares_.erase(spares_.begin() + std::ptrdiff_t(k));
    return t;
  }
  return nullptr;
}

void SpriteTextures::freeSpares() {
  for (const Spare& spare : spares_) SDL_DestroyTexture(spare.texture);
  spares_.clear();
}

std::size_t SpriteTextures::atlasPages() const {
  return std::size_t(std::count_if(pages_.begin(), pages_.end(), [](const Page& p) { return p.texture != nullptr; }));
}

std::size_t SpriteTextures::atlasPixels() const {
  std::size_t pixels = 0;
  for (const Page& p : pages_) pixels += std::size_t(p.side) * std::size_t(p.side);
  return pixels;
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
  if (it->second.page >= 0) pages_[std::size_t(it->second.page)].lastDrawn = frame_;
  return it->second.broken ? nullptr : &it->second.picture;
}

bool SpriteTextures::touch(const platform::Sprite& sprite) {
  auto it = entries_.find(&sprite);
  if (it == entries_.end()) return false;
  it->second.lastDrawn = frame_;
  if (it->second.page >= 0) pages_[std::size_t(it->second.page)].lastDrawn = frame_;
  return true;
}

void SpriteTextures::prepare(const std::vector<const platform::Sprite*>& sprites) {
  bool any = std::any_of(sprites.begin(), sprites.end(), [&](const platform::Sprite* s) { return s && !has(*s); });
  if (!any) return;
  RasterBatch batch(engine_, sprites, pixelsPerUnit_, maxTextureSize_);
  adopt(batch);
  freeSpares();
  padded_ = {};  // a backdrop's worth: not worth holding until the next scene
  giveBackRasterMemory();
}

void SpriteTextures::dropUnwanted() {
  // The old scene's textures are kept aside for the new scene's pictures of
  // their size: a GL driver may hold a freed texture's memory until well
  // after the new scene's art is made, and a scene's backdrop and pages are
  // mostly the sizes of the last one's. What is not taken goes after the batch.
  freeUnwantedPages(true);
  freeOwnTextures(frame_, true);
}

bool SpriteTextures::freeUnwantedPages(bool keepSpares) {
  bool freed = false;
  for (std::size_t k = 0; k < pages_.size(); ++k)
    if (pages_[k].texture && pages_[k].lastDrawn < frame_) {
      freePage(k, keepSpares);
      freed = true;
    }
  return freed;
}

void SpriteTextures::freeOwnTextures(long long drawnBefore, bool keepSpares) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    Entry& e = it->second;
    if (e.ownTexture && e.lastDrawn < drawnBefore) {
      if (keepSpares)
        spares_.push_back({e.picture.texture, e.picture.rect.w, e.picture.rect.h, false});
      else
        SDL_DestroyTexture(e.picture.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void giveBackRasterMemory() {
#if defined(__GLIBC__)
  // The workers' strips were made and freed in their own heaps, which keep
  // that memory unless told: hand it back to the system.
  malloc_trim(0);
#endif
}

void SpriteTextures::adopt(RasterBatch& batch) {
  if (std::abs(batch.pixelsPerUnit() - pixelsPerUnit_) >= 1e-3f) {
    batch.finish();
    return;
  }
  // What the atlas is to take from this batch: a new page is made to fit it.
  waiting_.clear();
  for (const RasterBatch::Picture& p : batch.pictures()) {
    const int pw = p.size.x + 2 * kPadding, ph = p.size.y + 2 * kPadding;
    if (fitsAtlas(pw, ph)) waiting_.push_back({pw, ph});
  }
  // Each picture is uploaded, and its surface freed, as soon as it is drawn.
  while (RasterBatch::Picture* next = batch.next()) {
    RasterBatch::Picture& p = *next;
    // Made before the renderer was known, a picture may have been cut to another size limit.
    SDL_Point want = pixelSize(*p.sprite);
    if (has(*p.sprite) || p.size.x != want.x || p.size.y != want.y) {
      if (p.surface) SDL_FreeSurface(p.surface);
      p.surface = nullptr;
      continue;
    }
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
    if (i == pages_.size() || !pages_[i].texture) {
      if (i == pages_.size()) {
        // Before a new page: the pages none of whose pictures this frame
        // wants are the last scene's, and go (what is wanted again later is
        // made again), so two scenes' art is never held at once.
        if (freeUnwantedPages()) {
          i = std::size_t(-1);  // look again from the first page
          continue;
        }
      }
      if (i < pages_.size() && std::any_of(pages_.begin() + std::ptrdiff_t(i), pages_.end(),
                                           [](const Page& p) { return p.texture != nullptr; }))
        continue;  // a free place among pages: try those after it first
      // A new page, as big as what still waits for the atlas needs, within what pages may take.
      int side = pageSideFor(w, h);
      while (side > kSmallestPage && atlasPixels() + std::size_t(side) * std::size_t(side) > kMostAtlasPixels)
        side = std::max(kSmallestPage, side - 256);
      if (side < w || side < h || atlasPixels() + std::size_t(side) * std::size_t(side) > kMostAtlasPixels)
        return false;
      SDL_Texture* t = takeSpare(side, side, true, SDL_PIXELFORMAT_RGBA32);
      if (t) SDL_QueryTexture(t, nullptr, nullptr, &side, nullptr);
      if (!t) t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, side, side);
      if (!t) return false;
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
      Page fresh;
      fresh.texture = t;
      fresh.side = side;
      fresh.lastDrawn = frame_;
      fresh.made = frame_;
      auto hole = std::find_if(pages_.begin(), pages_.end(), [](const Page& p) { return !p.texture; });
      i = std::size_t(hole - pages_.begin());
      if (hole == pages_.end())
        pages_.push_back(fresh);
      else
        *hole = fresh;
    }
    Page& p = pages_[i];
    if (w > p.side || h > p.side) continue;  // a page made for smaller pictures
    if (p.shelfX + w > p.side) {
      p.shelfX = 0;
      p.shelfY += p.shelfHeight;
      p.shelfHeight = 0;
    }
    if (p.shelfY + h > p.side) continue;
    at = {p.shelfX, p.shelfY};
    p.shelfX += w;
    p.shelfHeight = std::max(p.shelfHeight, h);
    page = i;
    return true;
  }
  return false;
}

int SpriteTextures::pageSideFor(int w, int h) {
  // The pictures are placed on shelves in the order they are drawn, which is
  // not known yet: the side is found for them tallest first, then given a
  // tenth more for a worse order (one picture alone has no order).
  sizes_.assign(waiting_.begin(), waiting_.end());
  if (std::none_of(sizes_.begin(), sizes_.end(), [&](const SDL_Point& p) { return p.x == w && p.y == h; }))
    sizes_.push_back({w, h});
  std::sort(sizes_.begin(), sizes_.end(), [](const SDL_Point& a, const SDL_Point& b) { return a.y > b.y; });
  std::size_t area = 0;
  for (const SDL_Point& p : sizes_) area += std::size_t(p.x) * std::size_t(p.y);
  auto fits = [&](int side) {
    int x = 0, y = 0, shelf = 0;
    for (const SDL_Point& p : sizes_) {
      if (p.x > side) return false;
      if (x + p.x > side) {
        x = 0;
        y += shelf;
        shelf = 0;
      }
      x += p.x;
      shelf = std::max(shelf, p.y);
      if (y + shelf > side) return false;
    }
    return true;
  };
  auto steps = [](double pixels) { return (int(std::ceil(pixels)) + 63) / 64 * 64; };
  int side = std::max(kSmallestPage, steps(std::sqrt(double(area))));
  while (side < pageSize_ && !fits(side)) side += 64;
  if (sizes_.size() > 1) side = steps(side * 1.1);
  return std::min(std::max(kSmallestPage, side), pageSize_);
}

void SpriteTextures::store(const platform::Sprite& sprite, SDL_Surface* s, Entry& entry) {
  const int w = s->w, h = s->h;
  const int pw = w + 2 * kPadding, ph = h + 2 * kPadding;
  std::size_t page = 0;
  SDL_Point at{0, 0};
  bool small = fitsAtlas(pw, ph) && s->format->format == SDL_PIXELFORMAT_RGBA32;
  bool placed = small && place(pw, ph, page, at);
  if (small) {
    auto it = std::find_if(waiting_.begin(), waiting_.end(), [&](const SDL_Point& p) { return p.x == pw && p.y == ph; });
    if (it != waiting_.end()) {
      *it = waiting_.back();
      waiting_.pop_back();
    }
  }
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
      float side = static_cast<float>(pages_[page].side);
      entry.page = static_cast<int>(page);
      pages_[page].lastDrawn = std::max(pages_[page].lastDrawn, entry.lastDrawn);
      entry.picture.texture = t;
      entry.picture.rect = {at.x + kPadding, at.y + kPadding, w, h};
      entry.picture.uv = {entry.picture.rect.x / side, entry.picture.rect.y / side, w / side, h / side};
      entry.ownTexture = false;
      return;
    }
  }
  entry.picture.texture = takeSpare(w, h, false, s->format->format);
  if (entry.picture.texture && SDL_UpdateTexture(entry.picture.texture, nullptr, s->pixels, s->pitch) != 0) {
    SDL_DestroyTexture(entry.picture.texture);
    entry.picture.texture = nullptr;
  }
  if (!entry.picture.texture) entry.picture.texture = SDL_CreateTextureFromSurface(renderer_, s);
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
  // Pages of scenes gone by: none of their pictures drawn for a while, or so
  // few that they are better made again on a page of the scene now shown
  // (a page kept alive by the pause button alone would hold a whole scene's art).
  drawnArea_.assign(pages_.size(), 0);
  for (const auto& [sprite, e] : entries_)
    if (e.page >= 0 && frame_ - e.lastDrawn <= kKeepUndrawnFrames)
      drawnArea_[std::size_t(e.page)] += std::size_t(e.picture.rect.w) * std::size_t(e.picture.rect.h);
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    const Page& p = pages_[i];
    if (!p.texture) continue;
    const bool idle = frame_ - p.lastDrawn > kKeepUndrawnFrames;
    const bool mostlyIdle = frame_ - p.made > kKeepUndrawnFrames &&
                            drawnArea_[i] * 8 < std::size_t(p.side) * std::size_t(p.side);
    if (idle || mostlyIdle) freePage(i);
  }
  freeOwnTextures(frame_ - kKeepUndrawnFrames);
}

}  // namespace app
