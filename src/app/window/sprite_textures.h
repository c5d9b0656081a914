#pragma once
// The sprites' pictures as textures: each SVG is rasterised when it is first
// drawn, at the window's pixels per world unit up to a cap, and kept until the window's
// pixel density changes. One picture per sprite and size.
//
// Most pictures share a few atlas pages, so a scene of many sprites is
// drawn with few texture changes (each change costs the renderer a batch).
// A page is made as big as the pictures waiting for it need: about square
// and no taller than their shelves (up to the largest the renderer takes),
// or with room for more when a scene shows a picture on its own later, so
// memory follows the art. A page none of whose pictures has been drawn for a
// while is freed, as scenes come and go. Pictures too big to share a page
// well (backdrops) get a texture of their own, freed the same way. Pictures
// are uploaded strip by strip as the batch draws them. A sprite of a picture
// file (a photo) is read from its file as it is, into a texture of its own.

#include <SDL.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "app/window/picture_coverage.h"

namespace platform {
class Engine;
struct Sprite;
}  // namespace platform

namespace app {

class PictureCache;
class RasterBatch;

// Hands memory freed by the rasterising workers back to the system.
void giveBackRasterMemory();

// Where a sprite's picture is: a texture and the part of it that holds the picture.
struct SpritePicture {
  SDL_Texture* texture = nullptr;
  SDL_Rect rect{0, 0, 0, 0};  // pixels of the texture
  SDL_FRect uv{0, 0, 1, 1};   // the same, in 0..1 of the texture
  PictureCoverage coverage;   // measured as the art is drawn; a picture file's is not
};

class SpriteTextures {
 public:
  SpriteTextures(SDL_Renderer* renderer, platform::Engine& engine);
  ~SpriteTextures();
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;

  // Screen pixels per world unit; the art is drawn at that density up to a
  // cap (artPixelsPerUnit). A change drops every picture; each is made again
  // at the new size when it is next drawn.
  void setPixelsPerUnit(float screenPixelsPerUnit);
  // The art's pixels per world unit.
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  int maxTextureSize() const { return maxTextureSize_; }
  // Where pictures drawn before are read from and new ones stored; none: every one is drawn.
  void useCache(PictureCache* cache) { cache_ = cache; }

  // The picture of a sprite; nullptr when its file cannot be read or drawn
  // (one error line per sprite).
  const SpritePicture* picture(const platform::Sprite& sprite);
  // Whether the sprite was rasterised (or found broken) at the current size.
  bool has(const platform::Sprite& sprite) const { return entries_.count(&sprite) != 0; }
  // Marks the sprite's picture as wanted this frame (the drawer does so for
  // its whole list before anything is rasterised); false when it has none yet.
  bool touch(const platform::Sprite& sprite);
  // Rasterises these sprites at once, on several threads, so a new scene's
  // first frame does not wait on one picture after another (a picture file is read).
  void prepare(const std::vector<const platform::Sprite*>& sprites);
  // Frees the pages and own textures none of whose pictures has been marked
  // this frame: called on a new scene's first frame once its pictures are
  // marked and before new ones are made, it lets the new art take the old
  // scene's memory rather than add to it. A page of which little is marked
  // (the old scene's page, kept for the pause button on it) goes too: its
  // marked pictures are added to `again`, to be made with the new art.
  void dropUnwanted(std::vector<const platform::Sprite*>& again);
  // Takes the pictures of a batch made at the current density (others are dropped).
  void adopt(RasterBatch& batch);
  // Frees the own textures of pictures not drawn for a while; once a frame.
  void endFrame();
  // Frees every picture; each is made again when next drawn.
  void dropAll() { clear(); }

  // The pixel size a sprite is rasterised at for the current density.
  SDL_Point pixelSize(const platform::Sprite& sprite) const;
  std::size_t size() const { return entries_.size(); }
  std::size_t atlasPages() const;
  // Pixels of the atlas pages alive now.
  std::size_t atlasPixels() const;
  // Textures of the last scene kept for the next one's pictures (only between the two).
  std::size_t spareTextures() const { return spares_.size(); }

 private:
  struct Entry {
    SpritePicture picture;
    bool broken = false;
    bool ownTexture = false;
    int page = -1;  // on the atlas
    long long lastDrawn = 0;
  };
  struct Page {
    SDL_Texture* texture = nullptr;  // nullptr: a free place in pages_
    int w = 0, h = 0;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    long long lastDrawn = 0;
    long long made = 0;
  };
  void clear();
  void clearAtlas();
  // A sprite's picture file, read into a texture of its own (broken, one error line, when it cannot be).
  void load(const platform::Sprite& sprite);
  // Frees a page, or keeps its texture aside for a new page to take.
  void freePage(std::size_t page, bool keepSpare = false);
  // Frees the pages none of whose pictures this frame wants; whether there were any.
  bool freeUnwantedPages(bool keepSpares = false);
  // Frees the own textures last drawn before that frame.
  void freeOwnTextures(long long drawnBefore, bool keepSpares = false);
  // An own texture kept aside of exactly w x h pixels in that format, taken
  // out of the spares; nullptr when none is.
  SDL_Texture* takeSpare(int w, int h, Uint32 format);
  void freeSpares();
  template <class Which>
  void freeSparesWhere(Which which);
  // Pixels of each page's pictures drawn (or marked) since that frame, into usedArea_.
  void sumUsedArea(long long drawnSince);
  // Finds the sprite's picture of that size its place: on a page, or a
  // texture of its own; false (the entry broken, one error line) when there is none.
  bool makeRoom(const platform::Sprite& sprite, SDL_Point size);
  // A picture that failed part way: its texture goes and it stays broken.
  void forget(std::unordered_map<const platform::Sprite*, Entry>::iterator it);
  // Whether a picture of w x h pixels (padding included) goes on the atlas.
  // A big one (a backdrop, a scene-wide glow) gets its own texture of its
  // exact size instead: its shelf on a page would leave much of the page
  // empty beside it, or call for a page of its own.
  bool fitsAtlas(int w, int h) const {
    return w <= pageSize_ / 2 && h <= pageSize_ / 2 && std::size_t(w) * std::size_t(h) <= kMostPagePicture;
  }
  static constexpr std::size_t kMostPagePicture = 512 * 512;
  // The size of a new page for the waiting pictures and one of w x h pixels,
  // packed tallest first (the order they are placed in); sizes_ then holds them in that order.
  SDL_Point pageSizeFor(int w, int h);
  // The height sizes_ take on shelves of that width; a huge one when some is wider.
  int packedHeight(int width) const;
  // A spare page that holds the pictures of sizes_ without wasting much of
  // itself on them (a page of `wanted` would hold them), taken out of the spares.
  SDL_Texture* takeSparePage(SDL_Point wanted, SDL_Point& got);
  // Whether so little of a page is in use (those pixels of its pictures)
  // that its pictures are better made again on a page of the scene now shown.
  static bool mostlyIdle(std::size_t usedPixels, const Page& page) {
    return usedPixels * 8 < std::size_t(page.w) * std::size_t(page.h);
  }
  // A place for w x h pixels (padding included) on some page; false when the pages are full.
  bool place(int w, int h, std::size_t& page, SDL_Point& at);

  SDL_Renderer* renderer_;
  platform::Engine& engine_;
  PictureCache* cache_ = nullptr;
  float pixelsPerUnit_ = 100;
  int maxTextureSize_ = 4096;
  int pageSize_ = 4096;
  long long frame_ = 0;
  std::unordered_map<const platform::Sprite*, Entry> entries_;
  std::vector<Page> pages_;
  struct Spare {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    bool page = false;
  };
  std::vector<Spare> spares_;       // the old scene's textures, between its last frame and the new scene's batch
  std::vector<SDL_Point> waiting_;  // the sizes (padding included) of the batch's pictures still to place on the atlas
  std::vector<SDL_Point> sizes_;    // pageSizeFor's, kept between calls
  std::vector<std::size_t> order_;  // adopt's, kept between calls
  std::vector<std::size_t> usedArea_;  // sumUsedArea's, by page
  std::vector<const platform::Sprite*> one_;
};

}  // namespace app
