#include "app/window/raster_batch.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <system_error>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sched.h>
#endif

#include "app/svg/picture.h"
#include "platform/engine.h"
#include "platform/sprites/sprite_library.h"

namespace app {

namespace {
// A strip holds about this many pixels (a quarter of a megabyte), so the
// strips being drawn at once hold little memory however wide the picture;
// smaller pictures are drawn whole.
constexpr int kStripPixels = 256 * 256;
constexpr int kFewestStripRows = 16;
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

float artPixelsPerUnit(float screenPixelsPerUnit) { return std::min(screenPixelsPerUnit, kMostArtPixelsPerUnit); }

SDL_Point rasterSize(const platform::Sprite& sprite, float pixelsPerUnit, int maxTextureSize) {
  float scale = pixelsPerUnit / platform::kPixelsPerUnit;
  auto side = [&](float pixels) {
    return std::clamp(static_cast<int>(std::lround(pixels * scale)), 1, maxTextureSize);
  };
  return {side(sprite.pixelWidth), side(sprite.pixelHeight)};
}

RasterBatch::RasterBatch(platform::Engine& engine, const std::vector<const platform::Sprite*>& sprites,
                         float pixelsPerUnit, int maxTextureSize, std::size_t mostWorkers, PictureCache* cache)
    : pixelsPerUnit_(artPixelsPerUnit(pixelsPerUnit)), cache_(cache) {
  for (const platform::Sprite* s : sprites) {
    if (!s || !s->imageFile.empty()) continue;  // a picture file is read, not drawn
    if (std::any_of(pictures_.begin(), pictures_.end(), [&](const Picture& p) { return p.sprite == s; })) continue;
    Picture picture;
    picture.sprite = s;
    picture.size = rasterSize(*s, pixelsPerUnit_, maxTextureSize);
    std::optional<std::string> text = engine.readAsset(s->assetPath);
    if (!text) picture.problem = "cannot read " + s->assetPath;
    pictures_.push_back(picture);
    texts_.push_back(text ? std::move(*text) : std::string());
  }
  made_ = std::make_unique<std::once_flag[]>(pictures_.size());
  parsed_.resize(pictures_.size());
  stripsLeft_.assign(pictures_.size(), 0);
  cached_.resize(pictures_.size());
  writers_.resize(pictures_.size());
  keys_.resize(pictures_.size());
  for (std::size_t i = 0; i < pictures_.size(); ++i) {
    Picture& p = pictures_[i];
    if (!p.problem.empty()) {
      // Nothing to draw: its one piece says so at once.
      Piece none;
      none.picture = i;
      none.last = true;
      done_.push_back(std::move(none));
      ++piecesLeft_;
      continue;
    }
    const int rows = std::min(p.size.y, std::max(kFewestStripRows, kStripPixels / p.size.x));
    for (int top = 0; top < p.size.y; top += rows) {
      strips_.push_back({i, top, std::min(rows, p.size.y - top), std::size_t(stripsLeft_[i])});
      ++stripsLeft_[i];
      ++piecesLeft_;
    }
    if (!cache_) continue;
    const int width = p.size.x + 2 * kBorder, height = p.size.y + 2 * kBorder;
    keys_[i] = PictureCache::keyOf(texts_[i], width, height, pixelsPerUnit_);
    std::optional<std::vector<std::uint64_t>> found = cache_->find(keys_[i], width, height);
    if (found && found->size() == std::size_t(stripsLeft_[i]))
      cached_[i] = std::move(*found);
    else
      writers_[i] = std::make_unique<PictureCache::Writer>(*cache_, keys_[i], width, height, stripsLeft_[i]);
  }
  // Big pictures first, so the workers finish close together; a picture's
  // strips one after another, so its pieces come close together and only
  // the pieces in hand hold memory.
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

RasterBatch::~RasterBatch() { finish(); }

void RasterBatch::work() {
  while (drawOneStrip()) {
  }
}

bool RasterBatch::drawOneStrip() {
  std::size_t i = next_++;
  if (i >= strips_.size()) return false;
  handOn(rasterise(strips_[i]));
  return true;
}

bool RasterBatch::pieceWaiting() {
  std::lock_guard<std::mutex> hold(doneLock_);
  return !done_.empty();
}

void RasterBatch::handOn(Piece piece) {
  const std::size_t picture = piece.picture;
  bool last;
  {
    // Counted and queued together, so a picture's last piece is queued after its others.
    std::lock_guard<std::mutex> hold(doneLock_);
    last = --stripsLeft_[picture] == 0;
    piece.last = last;
    done_.push_back(std::move(piece));
  }
  if (last) {
    parsed_[picture].reset();  // its strips are all drawn: what was read goes
    // Every strip was written before it was counted: the entry is whole.
    if (writers_[picture] && pictures_[picture].problem.empty()) writers_[picture]->finish();
    writers_[picture].reset();
  }
  doneSignal_.notify_one();
}

std::optional<RasterBatch::Piece> RasterBatch::next() {
  if (piecesLeft_ == 0) return std::nullopt;
  // With no workers nobody else would draw. With them, the caller only takes
  // the pieces as they come, so few wait in memory at a time.
  if (threads_.empty())
    while (!pieceWaiting() && drawOneStrip()) {
    }
  std::unique_lock<std::mutex> hold(doneLock_);
  doneSignal_.wait(hold, [&] { return !done_.empty(); });
  Piece piece = std::move(done_.front());
  done_.pop_front();
  --piecesLeft_;
  hold.unlock();
  if (cache_) cache_->reportRejected();
  return piece;
}

std::size_t RasterBatch::cachedPictures() const {
  return std::size_t(std::count_if(cached_.begin(), cached_.end(), [](const auto& c) { return !c.empty(); }));
}

bool RasterBatch::readCached(const Strip& strip, Piece& piece) {
  const std::vector<std::uint64_t>& checksums = cached_[strip.picture];
  if (checksums.empty()) return false;
  const int width = pictures_[strip.picture].size.x + 2 * kBorder;
  piece.pixels.resize(std::size_t(width) * std::size_t(piece.rows));
  return cache_->readRows(keys_[strip.picture], width, piece.top, piece.rows, checksums[strip.number],
                          piece.pixels.data());
}

void RasterBatch::recycle(Piece&& piece) {
  if (piece.pixels.capacity() == 0) return;
  std::lock_guard<std::mutex> hold(doneLock_);
  spareBuffers_.push_back(std::move(piece.pixels));
}

RasterBatch::Piece RasterBatch::rasterise(const Strip& strip) {
  Picture& p = pictures_[strip.picture];
  Piece piece;
  piece.picture = strip.picture;
  // The strip's rows, and the border row above the first or below the last.
  const int width = p.size.x + 2 * kBorder;
  const bool first = strip.top == 0, lastRows = strip.top + strip.rows == p.size.y;
  piece.top = first ? 0 : strip.top + kBorder;
  piece.rows = strip.rows + (first ? kBorder : 0) + (lastRows ? kBorder : 0);
  {
    std::lock_guard<std::mutex> hold(doneLock_);
    if (!spareBuffers_.empty()) {
      piece.pixels = std::move(spareBuffers_.back());
      spareBuffers_.pop_back();
    }
  }
  if (readCached(strip, piece)) return piece;

  // Whichever thread gets a picture's first strip reads its text, once; the
  // others wait for it and share what it read.
  std::call_once(made_[strip.picture], [&] {
    std::string problem;
    parsed_[strip.picture] = svg::Picture::parse(texts_[strip.picture], &problem);
    std::string().swap(texts_[strip.picture]);
    if (!parsed_[strip.picture]) p.problem = problem.empty() ? "the SVG cannot be drawn" : problem;
  });
  if (!parsed_[strip.picture]) {
    piece.top = piece.rows = 0;
    return piece;
  }
  // No clearing: the picture writes every pixel of its rows, and the border is copied from them.
  piece.pixels.resize(std::size_t(width) * std::size_t(piece.rows));
  std::uint32_t* rows = piece.pixels.data() + std::size_t(width) * (first ? kBorder : 0);
  parsed_[strip.picture]->draw(p.size.x, p.size.y, strip.top, strip.rows,
                               reinterpret_cast<std::uint8_t*>(rows + kBorder), std::size_t(width) * 4);
  for (int y = 0; y < strip.rows; ++y) {
    std::uint32_t* row = rows + std::size_t(width) * std::size_t(y);
    for (int k = 0; k < kBorder; ++k) {
      row[k] = row[kBorder];
      row[width - 1 - k] = row[width - 1 - kBorder];
    }
  }
  auto copyRow = [&](int from, int to) {
    std::copy_n(piece.pixels.data() + std::size_t(width) * std::size_t(from), width,
                piece.pixels.data() + std::size_t(width) * std::size_t(to));
  };
  if (first)
    for (int k = 0; k < kBorder; ++k) copyRow(kBorder, k);
  if (lastRows)
    for (int k = 0; k < kBorder; ++k) copyRow(piece.rows - 1 - kBorder, piece.rows - 1 - k);
  if (writers_[strip.picture])
    writers_[strip.picture]->writeRows(strip.number, piece.top, piece.rows, piece.pixels.data());
  return piece;
}

void RasterBatch::finish() {
  if (finished_) return;
  work();  // the waiting thread draws strips too, until none is left
  for (std::thread& t : threads_) t.join();
  threads_.clear();
  finished_ = true;
}

}  // namespace app
