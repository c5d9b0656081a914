#pragma once
// Rasterises a set of sprites' SVG files on worker threads. Big pictures are
// cut into strips of rows so a single backdrop keeps every thread busy too;
// each picture's text is read once (app/svg), by whichever thread draws its
// first strip, and every strip is drawn from what it read. The batch starts
// at once and runs while its maker does other work (opening the window);
// whoever waits in next() or finish() draws strips too, so a batch without
// threads (a browser page) still gets done.
//
// Strips are handed out one by one as they are drawn, to be uploaded where
// their picture goes and freed: no picture is ever held whole in memory
// beside its texture (a backdrop would be the size of the screen twice).
//
// With a picture cache, a picture drawn before at this size is read from it
// strip by strip instead, and one drawn now is stored in it as it is drawn.
//
// Pixels only: textures belong to the renderer's thread (SpriteTextures
// uploads them).

#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/svg/picture.h"
#include "app/window/picture_cache.h"

namespace platform {
class Engine;
struct Sprite;
}  // namespace platform

namespace app {

// The art's density for a screen of so many pixels per world unit: the
// screen's own up to a cap, that of a 1920 x 1080 screen (108 pixels per unit
// where the scene shows 10 units from top to bottom). A phone's screen beyond
// it is too fine for the difference to show, while its memory grows with the
// square of the density: the renderer's smoothing stretches the art the rest.
float artPixelsPerUnit(float screenPixelsPerUnit);
constexpr float kMostArtPixelsPerUnit = 108.0f;

// The pixel size a sprite is rasterised at for so many pixels per world unit of art.
SDL_Point rasterSize(const platform::Sprite& sprite, float pixelsPerUnit, int maxTextureSize);

class RasterBatch {
 public:
  // Every picture is drawn with a border this wide around it that repeats
  // its edge pixels, so a texture's smoothing at its edge never reaches a
  // neighbour on an atlas page. A picture with a texture of its own leaves it out.
  static constexpr int kBorder = 1;

  struct Picture {
    const platform::Sprite* sprite = nullptr;
    SDL_Point size{0, 0};  // without the border
    std::string problem;   // why it could not be read or drawn; read once its last piece is handed out
  };
  // Rows [top, top + rows) of a picture with its border, that is of
  // (size.x + 2 kBorder) x (size.y + 2 kBorder) pixels, packed row after
  // row as RGBA bytes with straight alpha.
  struct Piece {
    std::size_t picture = 0;  // into pictures()
    int top = 0, rows = 0;    // no rows: the picture could not be drawn (its problem says why)
    std::vector<std::uint32_t> pixels;
    bool last = false;  // the picture's other pieces were all handed out before it
  };

  // Reads the files here (the engine's assets are not for other threads) and
  // looks each picture up in the cache (when there is one), then starts up
  // to `mostWorkers` threads (fewer when the machine has fewer cores).
  RasterBatch(platform::Engine& engine, const std::vector<const platform::Sprite*>& sprites, float pixelsPerUnit,
              int maxTextureSize, std::size_t mostWorkers = 8, PictureCache* cache = nullptr);
  ~RasterBatch();
  RasterBatch(const RasterBatch&) = delete;
  RasterBatch& operator=(const RasterBatch&) = delete;

  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // The pictures as they were asked for, each sprite once.
  const std::vector<Picture>& pictures() const { return pictures_; }
  // How many of them were found in the cache.
  std::size_t cachedPictures() const;
  // The next piece drawn, in the order they were drawn, waiting for one if
  // need be (and drawing strips meanwhile); nullopt once every piece of
  // every picture has been handed out. Each picture gives at least one.
  std::optional<Piece> next();
  // A piece's pixels once uploaded, for a later strip to be drawn into: the
  // strips then share a few buffers rather than each thread's heap keeping its own.
  void recycle(Piece&& piece);
  // Draws what is left and waits for the workers; the pieces stay for next().
  void finish();

 private:
  struct Strip {
    std::size_t picture;
    int top, rows;       // of the picture without its border
    std::size_t number;  // among its picture's strips, top to bottom
  };
  void work();
  // Draws one strip not yet taken; false when none is left.
  bool drawOneStrip();
  bool pieceWaiting();
  Piece rasterise(const Strip& strip);
  // The piece's rows read from the cache; false when they must be drawn.
  bool readCached(const Strip& strip, Piece& piece);
  void handOn(Piece piece);

  float pixelsPerUnit_;
  std::vector<Picture> pictures_;
  std::vector<std::string> texts_;                   // by picture, until it is read
  std::vector<std::optional<svg::Picture>> parsed_;  // by picture, while its strips are drawn
  std::vector<Strip> strips_;
  std::unique_ptr<std::once_flag[]> made_;  // by picture: read
  std::vector<int> stripsLeft_;             // by picture, under doneLock_
  PictureCache* cache_;
  std::vector<PictureCache::Key> keys_;                         // by picture, with a cache
  std::vector<std::vector<std::uint64_t>> cached_;              // by picture: its strips' checksums when cached
  std::vector<std::unique_ptr<PictureCache::Writer>> writers_;  // by picture: its entry while it is drawn
  std::mutex doneLock_;
  std::condition_variable doneSignal_;
  std::deque<Piece> done_;                                // drawn and not yet handed out
  std::vector<std::vector<std::uint32_t>> spareBuffers_;  // under doneLock_
  std::size_t piecesLeft_ = 0;                            // to hand out
  std::atomic<std::size_t> next_{0};
  std::vector<std::thread> threads_;
  bool finished_ = false;
};

// How many cores this process may use (at least one).
std::size_t usableCores();

}  // namespace app
