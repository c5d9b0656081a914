#pragma once
// The party photos: pictures of the scene as it stands, taken at the party's
// flash, kept as PNG files in a folder of the player's data (photos/), the
// last twelve of them, named so that they sort by the time they were taken.
//
// Taking one asks the front end's camera to draw the scene off screen at
// 1280 x 720 (the 16:9 reference area filling it, whatever the window's
// shape) and hand back its pixels; it is then encoded and written on a
// thread of its own, so the frame of the flash does not wait for the disk,
// through a temporary file renamed into place, so a photo is whole or
// absent and never takes an earlier one with it. The written photo is told
// in the log at the start of a later frame, and the oldest beyond twelve go.
//
// Showing one: a photo file is checked before it is shown (a PNG whose
// chunks are all whole); one that is missing, empty or damaged costs that
// photo alone, with one error line naming it, the first time it is met.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/engine.h"

namespace platform {

struct Sprite;

// A drawn picture: rows from the top, three bytes (red, green, blue) a pixel.
struct PhotoPixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
};

// The seam to the front end's drawing. Without one a photo is not taken.
class PhotoCamera {
 public:
  virtual ~PhotoCamera() = default;
  // The scene as it stands now, drawn off screen at width x height pixels
  // with the reference area filling them; nullopt, with why in `problem`,
  // when it cannot be drawn.
  virtual std::optional<PhotoPixels> draw(int width, int height, std::string& problem) = 0;
  // The picture as the bytes of a PNG file; empty when it cannot be encoded.
  // Called on the writing thread: it touches nothing but the pixels.
  virtual std::string encodePng(const PhotoPixels& pixels) = 0;
};

// The size a PNG declares in its header, once every chunk of the file is
// found whole (lengths in range, checksums right, the image data and the
// end present); nullopt, with what is wrong in `problem`, otherwise.
struct PngSize {
  int width = 0;
  int height = 0;
};
std::optional<PngSize> checkPng(std::string_view bytes, std::string& problem);

class PhotoAlbum : public EngineSystem {
 public:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;
  static constexpr std::size_t kKept = 12;
  using WallClock = std::function<std::chrono::system_clock::time_point()>;

  // The album of an engine; nullptr when the front end keeps none.
  static PhotoAlbum* find(Engine& engine) { return engine.system<PhotoAlbum>(); }

  // Photos live in `folder` (made at the first photo). The wall clock names them.
  PhotoAlbum(Engine& engine, std::filesystem::path folder, WallClock now = std::chrono::system_clock::now);
  ~PhotoAlbum() override;
  void setCamera(std::unique_ptr<PhotoCamera> camera) { camera_ = std::move(camera); }

  // Draws the scene now and starts writing it; false (with one line in the
  // log) when there is no camera or it could not draw.
  bool take();
  // Whether a photo taken is still being written (or not yet told).
  bool writing() const;
  // Waits for the photos being written and tells them (the run is ending).
  void finishWriting();
  // How many photos have been written in this run: a front end whose
  // storage must be told of a change compares it from frame to frame.
  long long written() const { return written_; }

  // The photo files kept, newest first (at most kKept).
  std::vector<std::filesystem::path> photos() const;
  // The photo as a sprite to show; nullptr when the file is missing, empty
  // or damaged (one error line naming it, the first time). A file found
  // whole is read once.
  const Sprite* picture(const std::filesystem::path& file);

  void beginFrame(Engine&) override { collect(); }

 private:
  struct Result {
    std::filesystem::path file;
    std::string problem;  // empty: written
  };
  std::filesystem::path nextName();
  void write(std::filesystem::path file, PhotoPixels pixels);
  // Tells the photos written since the last call, then lets the oldest go.
  void collect();
  void keepNewest();

  Engine& engine_;
  std::filesystem::path folder_;
  WallClock now_;
  std::unique_ptr<PhotoCamera> camera_;
  std::string lastName_;
  long long written_ = 0;
  std::set<std::filesystem::path> reported_;              // files whose error line is written
  std::map<std::filesystem::path, const Sprite*> shown_;  // files found whole
  mutable std::mutex mutex_;
  std::vector<Result> results_;  // filled by the writers
  std::vector<std::thread> writers_;
  int pending_ = 0;  // taken, not yet told
};

}  // namespace platform
