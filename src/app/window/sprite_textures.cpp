#include "app/window/sprite_textures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <limits>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/window/picture_cache.h"
#include "app/window/raster_batch.h"
#include "app/window/sdl_context.h"
#include "platform/engine.h"
#include "platform/sprites/sprite_library.h"

namespace app {

namespace {
constexpr int kLargestPage = 4096;
constexpr int kSmallestPage = 256;
// The least a page for pictures shown one at a time holds on each side.
constexpr int kSharedPage = 512;
// All pages together hold at most this many pixels (two of the largest).
constexpr std::size_t kMostAtlasPixels = std::size_t(2) * kLargestPage * kLargestPage;
constexpr long long kKeepUndrawnFrames = 300;  // five seconds at 60 frames per second
// One pixel around each atlas picture repeats its edge, so smoothing never reaches a neighbour.
constexpr int kPadding = RasterBatch::kBorder;

// Uploads a piece of a picture to where it goes; false when the renderer refused it.
bool upload(const RasterBatch::Piece& piece, SDL_Point size, const SpritePicture& picture, bool ownTexture) {
  const int width = size.x + 2 * kPadding;
  if (!ownTexture) {
    // Border and all, into the padded place on the page.
    const SDL_Rect dest{picture.rect.x - kPadding, picture.rect.y - kPadding + piece.top, width, piece.rows};
    return SDL_UpdateTexture(picture.texture, &dest, piece.pixels.data(), width * 4) == 0;
  }
  // A texture of its own holds the picture alone: the border's rows and columns stay out.
  const int first = std::max(piece.top, kPadding), end = std::min(piece.top + piece.rows, size.y + kPadding);
  if (end <= first) return true;
  const SDL_Rect dest{0, first - kPadding, size.x, end - first};
  const std::uint32_t* from = piece.pixels.data() + std::size_t(first - piece.top) * std::size_t(width) + kPadding;
  return SDL_UpdateTexture(picture.texture, &dest, from, width * 4) == 0;
}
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
    spares_.push_back({pages_[page].texture, pages_[page].w, pages_[page].h, true});
  else
    SDL_DestroyTexture(pages_[page].texture);
  pages_[page] = Page{};
}

SDL_Texture* SpriteTextures::takeSpare(int w, int h, Uint32 format) {
  for (std::size_t k = 0; k < spares_.size(); ++k) {
    const Spare& spare = spares_[k];
    Uint32 spareFormat = 0;
    if (spare.page || spare.w != w || spare.h != h ||
        SDL_QueryTexture(spare.texture, &spareFormat, nullptr, nullptr, nullptr) != 0 || spareFormat != format)
      continue;
    SDL_Texture* t = spare.texture;
    spares_.erase(spares_.begin() + std::ptrdiff_t(k));
    return t;
  }
  return nullptr;
}

SDL_Texture* SpriteTextures::takeSparePage(SDL_Point wanted, SDL_Point& got) {
  const std::size_t wantedArea = std::size_t(wanted.x) * std::size_t(wanted.y);
  for (std::size_t k = 0; k < spares_.size(); ++k) {
    const Spare& spare = spares_[k];
    // A page may be somewhat bigger than asked, or of another shape: its pixels are held anyway.
    if (!spare.page || std::size_t(spare.w) * std::size_t(spare.h) * 2 > wantedArea * 3 ||
        packedHeight(spare.w) > spare.h)
      continue;
    got = {spare.w, spare.h};
    SDL_Texture* t = spare.texture;
    spares_.erase(spares_.begin() + std::ptrdiff_t(k));
    return t;
  }
  return nullptr;
}

template <class Which>
void SpriteTextures::freeSparesWhere(Which which) {
  for (const Spare& spare : spares_)
    if (which(spare)) SDL_DestroyTexture(spare.texture);
  spares_.erase(std::remove_if(spares_.begin(), spares_.end(), which), spares_.end());
}

void SpriteTextures::freeSpares() {
  freeSparesWhere([](const Spare&) { return true; });
}

void SpriteTextures::sumUsedArea(long long drawnSince) {
  usedArea_.assign(pages_.size(), 0);
  for (const auto& [sprite, e] : entries_)
    if (e.page >= 0 && e.lastDrawn >= drawnSince)
      usedArea_[std::size_t(e.page)] += std::size_t(e.picture.rect.w) * std::size_t(e.picture.rect.h);
}

std::size_t SpriteTextures::atlasPages() const {
  return std::size_t(std::count_if(pages_.begin(), pages_.end(), [](const Page& p) { return p.texture != nullptr; }));
}

std::size_t SpriteTextures::atlasPixels() const {
  std::size_t pixels = 0;
  for (const Page& p : pages_) pixels += std::size_t(p.w) * std::size_t(p.h);
  return pixels;
}

void SpriteTextures::setPixelsPerUnit(float screenPixelsPerUnit) {
  const float pixelsPerUnit = artPixelsPerUnit(screenPixelsPerUnit);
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
  bool any = false;
  for (const platform::Sprite* s : sprites) {
    if (!s || has(*s)) continue;
    if (s->imageFile.empty())
      any = true;
    else
      load(*s);
  }
  if (!any) return;
  RasterBatch batch(engine_, sprites, pixelsPerUnit_, maxTextureSize_, 8, cache_);
  adopt(batch);
  giveBackRasterMemory();
  if (cache_) cache_->trim();
}

void SpriteTextures::load(const platform::Sprite& sprite) {
  Entry& entry = entries_[&sprite];
  entry.lastDrawn = frame_;
  SDL_Surface* surface = IMG_Load(sprite.imageFile.c_str());
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  if (!texture) {
    entry.broken = true;
    engine_.log().error("cannot show the picture '" + sprite.name + "': " + sdlError());
  } else {
    entry.ownTexture = true;
    entry.picture.texture = texture;
    entry.picture.rect = {0, 0, surface->w, surface->h};
  }
  if (surface) SDL_FreeSurface(surface);
}

void SpriteTextures::dropUnwanted(std::vector<const platform::Sprite*>& again) {
  sumUsedArea(frame_);
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    const Page& p = pages_[i];
    if (!p.texture || p.lastDrawn != frame_ || !mostlyIdle(usedArea_[i], p)) continue;
    for (const auto& [sprite, e] : entries_)
      if (e.page == int(i) && !e.ownTexture && e.lastDrawn == frame_) again.push_back(sprite);
    freePage(i, true);
  }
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
    freeSpares();
    return;
  }
  const std::vector<RasterBatch::Picture>& pictures = batch.pictures();
  // What the atlas is to take from this batch: a new page is made to fit it.
  waiting_.clear();
  for (const RasterBatch::Picture& p : pictures) {
    const int pw = p.size.x + 2 * kPadding, ph = p.size.y + 2 * kPadding;
    if (fitsAtlas(pw, ph)) waiting_.push_back({pw, ph});
  }
  // Every picture finds its place before any is drawn, the atlas's tallest
  // first, so a new page is packed just as its size was worked out. Each
  // piece is then uploaded there as soon as it is drawn, and its buffer goes
  // back for another strip.
  enum class Fate : std::uint8_t { Drawing, Skipped };
  std::vector<Fate> fates(pictures.size(), Fate::Skipped);
  order_.resize(pictures.size());
  for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = i;
  std::stable_sort(order_.begin(), order_.end(),
                   [&](std::size_t a, std::size_t b) { return pictures[a].size.y > pictures[b].size.y; });
  // An old texture of its own that no picture here has the size of goes
  // before anything new is made; the rest go once every picture has its place.
  freeSparesWhere([&](const Spare& spare) {
    return !spare.page && std::none_of(pictures.begin(), pictures.end(), [&](const RasterBatch::Picture& p) {
      return p.size.x == spare.w && p.size.y == spare.h;
    });
  });
  for (std::size_t i : order_) {
    const RasterBatch::Picture& p = pictures[i];
    // Made before the renderer was known, a picture may have been cut to another size limit.
    SDL_Point want = pixelSize(*p.sprite);
    if (has(*p.sprite) || p.size.x != want.x || p.size.y != want.y) continue;
    if (makeRoom(*p.sprite, p.size)) fates[i] = Fate::Drawing;
  }
  freeSpares();
  auto take = [&](const RasterBatch::Piece& piece) {
    const RasterBatch::Picture& p = pictures[piece.picture];
    Fate& fate = fates[piece.picture];
    if (fate != Fate::Drawing) return;
    auto it = entries_.find(p.sprite);
    if (it == entries_.end()) {
      fate = Fate::Skipped;  // its page was started afresh for later pictures: it is made again when drawn
      return;
    }
    if (piece.rows == 0) {
      fate = Fate::Skipped;
      engine_.log().error("cannot draw the sprite '" + p.sprite->name + "': " + p.problem);
      forget(it);
      return;
    }
    if (!upload(piece, p.size, it->second.picture, it->second.ownTexture)) {
      fate = Fate::Skipped;
      engine_.log().error("cannot upload the sprite '" + p.sprite->name + "': " + sdlError());
      forget(it);
      return;
    }
    PictureCoverage& coverage = it->second.picture.coverage;
    if (!coverage.measured) coverage.begin(p.size.x, p.size.y);
    constexpr int b = RasterBatch::kBorder;
    coverage.addRows(piece.pixels.data(), p.size.x + 2 * b, b, piece.top - b, piece.rows);
  };
  while (std::optional<RasterBatch::Piece> piece = batch.next()) {
    take(*piece);
    batch.recycle(std::move(*piece));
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
      SDL_Point size = pageSizeFor(w, h);
      auto area = [](SDL_Point p) { return std::size_t(p.x) * std::size_t(p.y); };
      while (size.y > h && atlasPixels() + area(size) > kMostAtlasPixels) size.y = std::max(h, size.y - 256);
      while (size.x > w && atlasPixels() + area(size) > kMostAtlasPixels) size.x = std::max(w, size.x - 256);
      if (atlasPixels() + area(size) > kMostAtlasPixels) return false;
      SDL_Texture* t = takeSparePage(size, size);
      if (!t) {
        // No spare page serves, and none will serve a later page of this
        // batch (what is left for one is less): they go before the new one
        // takes memory. Kept to the batch's end, a spare much bigger than
        // the new scene's art would have raised the peak by all of itself.
        freeSparesWhere([](const Spare& spare) { return spare.page; });
        t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y);
      }
      if (!t) return false;
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
      Page fresh;
      fresh.texture = t;
      fresh.w = size.x;
      fresh.h = size.y;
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
    if (w > p.w || h > p.h) continue;  // a page made for smaller pictures
    if (p.shelfX + w > p.w) {
      p.shelfX = 0;
      p.shelfY += p.shelfHeight;
      p.shelfHeight = 0;
    }
    if (p.shelfY + h > p.h) continue;
    at = {p.shelfX, p.shelfY};
    p.shelfX += w;
    p.shelfHeight = std::max(p.shelfHeight, h);
    page = i;
    return true;
  }
  return false;
}

SDL_Point SpriteTextures::pageSizeFor(int w, int h) {
  sizes_.assign(waiting_.begin(), waiting_.end());
  if (std::none_of(sizes_.begin(), sizes_.end(), [&](const SDL_Point& p) { return p.x == w && p.y == h; }))
    sizes_.push_back({w, h});
  std::stable_sort(sizes_.begin(), sizes_.end(), [](const SDL_Point& a, const SDL_Point& b) { return a.y > b.y; });
  std::size_t area = 0;
  for (const SDL_Point& p : sizes_) area += std::size_t(p.x) * std::size_t(p.y);
  // About square, then no taller than the shelves need: the page's pixels follow the art.
  auto steps = [](double pixels, int step) { return (int(std::ceil(pixels)) + step - 1) / step * step; };
  int width = std::max(kSmallestPage, steps(std::sqrt(double(area)), 64));
  while (width < pageSize_ && packedHeight(width) > width) width += 64;
  width = std::min(width, pageSize_);
  int height = std::clamp(steps(packedHeight(width), 16), h, pageSize_);
  if (sizes_.size() == 1) {
    // A picture alone is one a scene shows later (a hint, a prize, a piece
    // put up); more tend to follow, one at a time, and share its page.
    width = std::min(std::max(width, kSharedPage), pageSize_);
    height = std::min(std::max(height, kSharedPage), pageSize_);
  }
  return {width, height};
}

int SpriteTextures::packedHeight(int width) const {
  int x = 0, y = 0, shelf = 0;
  for (const SDL_Point& p : sizes_) {
    if (p.x > width) return std::numeric_limits<int>::max() / 2;
    if (x + p.x > width) {
      x = 0;
      y += shelf;
      shelf = 0;
    }
    x += p.x;
    shelf = std::max(shelf, p.y);
  }
  return y + shelf;
}

bool SpriteTextures::makeRoom(const platform::Sprite& sprite, SDL_Point size) {
  const int w = size.x, h = size.y;
  const int pw = w + 2 * kPadding, ph = h + 2 * kPadding;
  std::size_t page = 0;
  SDL_Point at{0, 0};
  const bool small = fitsAtlas(pw, ph);
  bool placed = small && place(pw, ph, page, at);
  if (small) {
    auto it =
        std::find_if(waiting_.begin(), waiting_.end(), [&](const SDL_Point& p) { return p.x == pw && p.y == ph; });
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
  Entry& entry = entries_[&sprite];  // looked up after the atlas may have been cleared
  entry.lastDrawn = frame_;
  if (placed) {
    const Page& onto = pages_[page];
    entry.page = static_cast<int>(page);
    pages_[page].lastDrawn = frame_;
    entry.picture.texture = onto.texture;
    entry.picture.rect = {at.x + kPadding, at.y + kPadding, w, h};
    entry.picture.uv = {float(entry.picture.rect.x) / float(onto.w), float(entry.picture.rect.y) / float(onto.h),
                        float(w) / float(onto.w), float(h) / float(onto.h)};
    entry.ownTexture = false;
    return true;
  }
  SDL_Texture* t = takeSpare(w, h, SDL_PIXELFORMAT_RGBA32);
  if (!t) t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) {
    entry.broken = true;
    engine_.log().error("cannot upload the sprite '" + sprite.name + "': " + sdlError());
    return false;
  }
  entry.ownTexture = true;
  entry.page = -1;
  entry.picture.texture = t;
  entry.picture.rect = {0, 0, w, h};
  entry.picture.uv = {0, 0, 1, 1};
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return true;
}

void SpriteTextures::forget(std::unordered_map<const platform::Sprite*, Entry>::iterator it) {
  if (it->second.ownTexture && it->second.picture.texture) SDL_DestroyTexture(it->second.picture.texture);
  it->second = Entry{};
  it->second.broken = true;
  it->second.lastDrawn = frame_;
}

void SpriteTextures::endFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  // Pages of scenes gone by: none of their pictures drawn for a while, or so
  // few that they are better made again on a page of the scene now shown
  // (a page kept alive by the pause button alone would hold a whole scene's art).
  sumUsedArea(frame_ - kKeepUndrawnFrames);
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    const Page& p = pages_[i];
    if (!p.texture) continue;
    const bool idle = frame_ - p.lastDrawn > kKeepUndrawnFrames;
    if (idle || (frame_ - p.made > kKeepUndrawnFrames && mostlyIdle(usedArea_[i], p))) freePage(i);
  }
  freeOwnTextures(frame_ - kKeepUndrawnFrames);
}

}  // namespace app
