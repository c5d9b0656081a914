#pragma once
// Rasterises a set of sprites' SVG files on worker threads. Big pictures are
// cut into strips of rows so a single backdrop keeps every thread busy too;
// each picture's text is read once (app/svg), by whichever thread draws its
// first strip, and every strip is drawn from what it read. The batch starts at once and runs while its maker does
// other work (opening the window); whoever waits in next() or finish() draws
// strips too, so a batch without threads (a browser page) still gets done.
//
// Surfaces only: textures belong to the renderer's thread (SpriteTextures
// uploads them).

#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/svg/picture.h"

namespace platform {
class Engine;
struct Sprite;
}  // namespace platform

namespace app {

// The pixel size a sprite is rasterised at for so many screen pixels per world unit.
SDL_Point rasterSize(const platform::Sprite& sprite, float pixelsPerUnit, int maxTextureSize);

class RasterBatch {
 public:
  struct Picture {
    const platform::Sprite* sprite = nullptr;
    SDL_Point size{0, 0};
    SDL_Surface* surface = nullptr;  // made as it is drawn; nullptr when the file could not be read or drawn
    std::string problem;             // why not
  };

  // Reads the files here (the engine's assets are not for other threads), then
  // starts up to `mostWorkers` threads (fewer when the machine has fewer cores).
  RasterBatch(platform::Engine& engine, const std::vector<const platform::Sprite*>& sprites, float pixelsPerUnit,
              int maxTextureSize, std::size_t mostWorkers = 8);
  ~RasterBatch();
  RasterBatch(const RasterBatch&) = delete;
  RasterBatch& operator=(const RasterBatch&) = delete;

  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // The pictures as they were asked for: their sizes (a picture's surface and
  // problem are being drawn, and are read once next() or finish() hands it out).
  const std::vector<Picture>& pictures() const { return pictures_; }
  // The next picture whose drawing is over (the caller takes its surface,
  // setting it to nullptr), waiting for one if need be; nullptr once each
  // has been handed out. Taken as they finish, pictures need not all be in
  // memory at once.
  Picture* next();
  // Waits for the workers; the caller takes the surfaces it keeps (sets them to nullptr).
  std::vector<Picture>& finish();

 private:
  struct Strip {
    std::size_t picture;
    int top, rows;
  };
  void work();
  // Draws one strip not yet taken; false when none is left.
  bool drawOneStrip();
  bool pictureWaiting();
  void rasterise(const Strip& strip);
  void pictureDone(std::size_t picture);
  // A picture that failed loses its surface and gets its reason.
  void settle(Picture& p, std::size_t index);

  float pixelsPerUnit_;
  std::vector<Picture> pictures_;
  std::vector<std::string> texts_;                  // by picture, until it is read
  std::vector<std::optional<svg::Picture>> parsed_;  // by picture, while its strips are drawn
  std::vector<Strip> strips_;
  std::unique_ptr<std::atomic<bool>[]> failed_;
  std::unique_ptr<std::atomic<int>[]> stripsLeft_;  // by picture
  std::unique_ptr<std::once_flag[]> made_;          // by picture: read, and its surface made
  std::mutex doneLock_;
  std::condition_variable doneSignal_;
  std::vector<std::size_t> done_;  // pictures whose strips are all drawn, in the order they finished
  std::size_t handedOut_ = 0;
  std::atomic<std::size_t> next_{0};
  std::vector<std::thread> threads_;
  bool finished_ = false;
};

// How many cores this process may use (at least one).
std::size_t usableCores();

}  // namespace app
