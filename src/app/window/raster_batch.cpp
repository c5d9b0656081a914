#include "app/window/raster_batch.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <system_error>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sched.h>
#endif

#include "app/svg/picture.h"
#include "app/window/sdl_context.h"
#include "platform/engine.h"
#include "platform/sprites/sprite_library.h"

namespace app {

namespace {
constexpr int kStripRows = 128;
constexpr int kSmallPicture = 256 * 256;  // pixels; smaller ones are not worth cutting
}  // namespace

// The cores this process may run on: fewer than the machine has when it is
// pinned to some (a container, a phone's little cores), where more workers
// would only hold more memory at once.
std::size_t usableCores() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
  return std::max(1u, std::thread::hardware_concurrency());
}

SDL_Point rasterSize(const platform::Sprite& sprite, float pixelsPerUnit, int maxTextureSize) {
  float scale = pixelsPerUnit / platform::kPixelsPerUnit;
  auto side = [&](float pixels) {
    return std::clamp(static_cast<int>(std::lround(pixels * scale)), 1, maxTextureSize);
  };
  return {side(sprite.pixelWidth), side(sprite.pixelHeight)};
}

RasterBatch::RasterBatch(platform::Engine& engine, const std::vector<const platform::Sprite*>& sprites,
                         float pixelsPerUnit, int maxTextureSize, std::size_t mostWorkers)
    : pixelsPerUnit_(pixelsPerUnit) {
  for (const platform::Sprite* s : sprites) {
    if (!s) continue;
    if (std::any_of(pictures_.begin(), pictures_.end(), [&](const Picture& p) { return p.sprite == s; })) continue;
    Picture picture;
    picture.sprite = s;
    picture.size = rasterSize(*s, pixelsPerUnit, maxTextureSize);
    std::optional<std::string> text = engine.readAsset(s->assetPath);
    if (!text) picture.problem = "cannot read " + s->assetPath;
    pictures_.push_back(picture);
    texts_.push_back(text ? std::move(*text) : std::string());
  }
  failed_ = std::make_unique<std::atomic<bool>[]>(pictures_.size());
  stripsLeft_ = std::make_unique<std::atomic<int>[]>(pictures_.size());
  done_.reserve(pictures_.size());

  made_ = std::make_unique<std::once_flag[]>(pictures_.size());
  parsed_.resize(pictures_.size());
  for (std::size_t i = 0; i < pictures_.size(); ++i) {
    Picture& p = pictures_[i];
    failed_[i] = !p.problem.empty();
    if (!p.problem.empty()) continue;
    bool cut = p.size.x * p.size.y >= kSmallPicture && p.size.y > kStripRows;
    int rows = cut ? kStripRows : p.size.y;
    for (int top = 0; top < p.size.y; top += rows) {
      strips_.push_back({i, top, std::min(rows, p.size.y - top)});
      ++stripsLeft_[i];
    }
  }
  // Pictures with nothing to draw are over at once.
  for (std::size_t i = 0; i < pictures_.size(); ++i)
    if (stripsLeft_[i] == 0) done_.push_back(i);
  // Big pictures first, so the workers finish close together; a picture's
  // strips one after another, so only the few pictures being drawn hold
  // memory at a time (each is handed on and freed once drawn).
  auto pixels = [&](std::size_t i) { return pictures_[i].size.x * pictures_[i].size.y; };
  std::stable_sort(strips_.begin(), strips_.end(), [&](const Strip& a, const Strip& b) {
    if (a.picture == b.picture) return a.top < b.top;
    if (pixels(a.picture) != pixels(b.picture)) return pixels(a.picture) > pixels(b.picture);
    return a.picture < b.picture;
  });

  std::size_t workers = std::min<std::size_t>({usableCores(), mostWorkers, strips_.size()});
  for (std::size_t w = 0; w < workers; ++w) {
    try {
      threads_.emplace_back([this] { work(); });
    } catch (const std::system_error&) {
      break;  // no more threads to be had (a browser without them has none): the waiting caller draws
    }
  }
}

RasterBatch::~RasterBatch() {
  finish();
  for (Picture& p : pictures_)
    if (p.surface) SDL_FreeSurface(p.surface);
}

void RasterBatch::work() {
  while (drawOneStrip()) {
  }
}

bool RasterBatch::drawOneStrip() {
  std::size_t i = next_++;
  if (i >= strips_.size()) return false;
  rasterise(strips_[i]);
  if (--stripsLeft_[strips_[i].picture] == 0) {
    parsed_[strips_[i].picture].reset();  // its last strip is drawn: what was read goes
    pictureDone(strips_[i].picture);
  }
  return true;
}

bool RasterBatch::pictureWaiting() {
  std::lock_guard<std::mutex> hold(doneLock_);
  return done_.size() > handedOut_;
}

void RasterBatch::pictureDone(std::size_t picture) {
  {
    std::lock_guard<std::mutex> hold(doneLock_);
    done_.push_back(picture);
  }
  doneSignal_.notify_one();
}

void RasterBatch::settle(Picture& p, std::size_t index) {
  if (!failed_[index] || !p.surface) return;
  SDL_FreeSurface(p.surface);
  p.surface = nullptr;
  if (p.problem.empty()) p.problem = "the SVG cannot be drawn";
}

RasterBatch::Picture* RasterBatch::next() {
  if (handedOut_ == pictures_.size()) return nullptr;
  // Rather than sleep, the caller draws; with no workers nobody else would.
  while (!pictureWaiting() && drawOneStrip()) {
  }
  std::size_t index;
  {
    std::unique_lock<std::mutex> hold(doneLock_);
    doneSignal_.wait(hold, [&] { return done_.size() > handedOut_; });
    index = done_[handedOut_++];
  }
  Picture& p = pictures_[index];
  settle(p, index);
  return &p;
}

void RasterBatch::rasterise(const Strip& strip) {
  Picture& p = pictures_[strip.picture];
  // Whichever thread gets a picture's first strip reads its text, once, and
  // takes the picture's memory; the others wait for it and share what it read.
  std::call_once(made_[strip.picture], [&] {
    std::string problem;
    parsed_[strip.picture] = svg::Picture::parse(texts_[strip.picture], &problem);
    std::string().swap(texts_[strip.picture]);
    if (!parsed_[strip.picture]) {
      p.problem = problem;
      return;
    }
    p.surface = SDL_CreateRGBSurfaceWithFormat(0, p.size.x, p.size.y, 32, SDL_PIXELFORMAT_RGBA32);
    if (!p.surface) p.problem = sdlError();
  });
  if (!p.surface) {
    failed_[strip.picture] = true;
    return;
  }
  // Strips write disjoint rows of the picture.
  parsed_[strip.picture]->draw(p.size.x, p.size.y, strip.top, strip.rows,
                               static_cast<std::uint8_t*>(p.surface->pixels) + strip.top * p.surface->pitch,
                               static_cast<std::size_t>(p.surface->pitch));
}

std::vector<RasterBatch::Picture>& RasterBatch::finish() {
  if (!finished_) {
    work();  // the waiting thread draws strips too, until none is left
    for (std::thread& t : threads_) t.join();
    threads_.clear();
    finished_ = true;
    for (std::size_t i = 0; i < pictures_.size(); ++i) settle(pictures_[i], i);
  }
  return pictures_;
}

}  // namespace app
