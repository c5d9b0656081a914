// Pictures drawn once are kept in the data folder: the next batch reads them
// back as they were drawn; an entry that is damaged, cut short, foreign or
// half written is never shown, and the folder keeps within its bound,
// the entries used longest ago going first.

#include "app/window/picture_cache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/window/raster_batch.h"
#include "platform/sprites/sprite_library.h"
#include "support/probe.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// A picture tall enough to be drawn in several strips, with shapes across their edges.
const std::string kSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600\" height=\"500\" viewBox=\"0 0 600 500\">"
    "<rect width=\"600\" height=\"500\" fill=\"#ffc6de\"/>"
    "<circle cx=\"300\" cy=\"250\" r=\"200\" fill=\"#62a9f5\" stroke=\"#3a76c6\" stroke-width=\"6\"/></svg>";
constexpr int kW = 600 + 2, kH = 500 + 2;  // its border included

struct Drawn {
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(std::size_t(kW) * kH, 0);
  int pieces = 0;
  std::size_t cached = 0;
};

class PictureCacheTest : public ::testing::Test {
 protected:
  PictureCacheTest() {
    sprite.name = "test/big";
    sprite.assetPath = "art/test/big.svg";
    sprite.pixelWidth = 600;
    sprite.pixelHeight = 500;
    game.files[sprite.assetPath] = kSvg;
    fs::create_directories(folder);
  }
  ~PictureCacheTest() override {
    std::error_code error;
    fs::remove_all(folder, error);
  }

  // The sprite's picture through a batch with the cache, put together.
  Drawn draw(app::PictureCache& cache) {
    Drawn drawn;
    app::RasterBatch batch(game.engine, {&sprite}, 100, 4096, 4, &cache);
    drawn.cached = batch.cachedPictures();
    while (std::optional<app::RasterBatch::Piece> piece = batch.next()) {
      EXPECT_GT(piece->rows, 0) << batch.pictures()[0].problem;
      std::copy(piece->pixels.begin(), piece->pixels.end(), drawn.pixels.begin() + std::ptrdiff_t(piece->top) * kW);
      ++drawn.pieces;
      batch.recycle(std::move(*piece));
    }
    return drawn;
  }
  fs::path entry() const { return folder / app::PictureCache::keyOf(kSvg, kW, kH, 100).fileName(); }

  const fs::path folder = testing_support::scratchFolder("pictures");
  testing_support::TestGame game;
  platform::Sprite sprite;
};

TEST_F(PictureCacheTest, APictureDrawnOnceIsReadBackAsItWasDrawn) {
  app::PictureCache cache(folder, game.engine.log());
  const Drawn first = draw(cache);
  EXPECT_EQ(first.cached, 0u);
  ASSERT_GT(first.pieces, 1) << "drawn in strips";
  ASSERT_TRUE(fs::exists(entry()));

  app::PictureCache again(folder, game.engine.log());  // the next launch
  const Drawn second = draw(again);
  EXPECT_EQ(second.cached, 1u);
  EXPECT_EQ(second.pieces, first.pieces);
  EXPECT_TRUE(second.pixels == first.pixels);
  EXPECT_EQ(game.engine.log().errorCount(), 0u);
  // Only the entry is left behind: no temporary file.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST(PictureCacheKey, FollowsTheTextTheSizeAndTheDensity) {
  const app::PictureCache::Key key = app::PictureCache::keyOf(kSvg, 100, 80, 72);
  EXPECT_EQ(app::PictureCache::keyOf(kSvg, 100, 80, 72).value, key.value);
  struct Case {
    const char* what;
    std::string text;
    int w, h;
    float density;
  };
  const Case others[] = {
      {"another text", kSvg + " ", 100, 80, 72}, {"another width", kSvg, 101, 80, 72},
      {"another height", kSvg, 100, 81, 72},     {"width and height swapped", kSvg, 80, 100, 72},
      {"another density", kSvg, 100, 80, 72.5f},
  };
  for (const Case& c : others)
    EXPECT_NE(app::PictureCache::keyOf(c.text, c.w, c.h, c.density).value, key.value) << c.what;
  EXPECT_EQ(key.fileName().size(), 16u + 4u);
}

// Each kind of bad entry is passed over with one error line, the picture
// drawn again as it should be, and a whole entry written in its place.
TEST_F(PictureCacheTest, ADamagedOrForeignEntryIsDrawnAgainWithOneLine) {
  struct Case {
    const char* what;
    void (*spoil)(const fs::path&);
  };
  auto overwrite = [](const fs::path& file, std::streamoff at, const std::string& bytes) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(at);
    f.write(bytes.data(), std::streamsize(bytes.size()));
  };
  static decltype(overwrite) write = overwrite;
  const Case cases[] = {
      {"not an entry", [](const fs::path& f) { std::ofstream(f, std::ios::binary | std::ios::trunc) << "GIF89a..."; }},
      {"another format", [](const fs::path& f) { write(f, 8, std::string("\x07\0\0\0", 4)); }},
      {"another key", [](const fs::path& f) { write(f, 16, "12345678"); }},
      {"another size", [](const fs::path& f) { write(f, 24, std::string("\x10\0\0\0", 4)); }},
      {"cut short", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) - 100); }},
      {"damaged pixels", [](const fs::path& f) { write(f, 32 + 4 * kW * 300, "\x55\x66\x77"); }},
      {"damaged checksums", [](const fs::path& f) { write(f, std::streamoff(fs::file_size(f)) - 3, "\x01"); }},
  };
  app::PictureCache cache(folder, game.engine.log());
  const Drawn drawn = draw(cache);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(fs::exists(entry()));
    c.spoil(entry());
    game.engine.log().clear();
    app::PictureCache again(folder, game.engine.log());
    const Drawn redrawn = draw(again);
    EXPECT_TRUE(redrawn.pixels == drawn.pixels) << "never the damaged pixels";
    ASSERT_EQ(game.engine.log().errorCount(), 1u);
    const std::string line = game.engine.log().lines().back().text;
    EXPECT_EQ(line.rfind("the drawn picture '" + entry().filename().string() + "' is drawn again: ", 0), 0u) << line;
    if (!fs::exists(entry())) draw(again);  // found bad only mid-way: stored on the next draw
    app::PictureCache whole(folder, game.engine.log());
    EXPECT_EQ(draw(whole).cached, 1u) << "a whole entry in its place";
  }
}

TEST_F(PictureCacheTest, AnEntryHalfWrittenIsNeverRead) {
  app::PictureCache cache(folder, game.engine.log());
  const app::PictureCache::Key key = app::PictureCache::keyOf(kSvg, kW, kH, 100);
  std::vector<std::uint32_t> rows(std::size_t(kW) * 100, 0xff00ff00u);
  {
    app::PictureCache::Writer writer(cache, key, kW, kH, 2);
    ASSERT_TRUE(writer.ok());
    writer.writeRows(0, 0, 100, rows.data());
    // Another game on the same folder looks for the picture meanwhile.
    EXPECT_FALSE(cache.find(key, kW, kH));
    EXPECT_FALSE(fs::exists(entry()));
  }  // the game closes mid-entry
  EXPECT_FALSE(cache.find(key, kW, kH));
  EXPECT_EQ(game.engine.log().errorCount(), 0u) << "nothing there is no damaged entry";
  EXPECT_EQ(draw(cache).cached, 0u);
}

TEST_F(PictureCacheTest, TwoGamesOnOneFolderReadOnlyWholeEntries) {
  // One game keeps writing the entry while the other keeps reading it: every
  // read is of a whole entry, or of none.
  app::PictureCache writing(folder, game.engine.log()), reading(folder, game.engine.log());
  const app::PictureCache::Key key = app::PictureCache::keyOf(kSvg, kW, kH, 100);
  const int half = kH / 2;
  std::vector<std::uint32_t> rows(std::size_t(kW) * std::size_t(kH - half), 0xff3366ccu);
  const std::uint64_t sum = app::PictureCache::checksum(rows.data(), std::size_t(kW) * std::size_t(half));
  std::atomic<bool> written{false};
  std::thread writer([&] {
    for (int i = 0; i < 100; ++i) {
      app::PictureCache::Writer w(writing, key, kW, kH, 2);
      w.writeRows(0, 0, half, rows.data());
      w.writeRows(1, half, kH - half, rows.data());
      w.finish();
    }
    written = true;
  });
  int wholeReads = 0;
  std::vector<std::uint32_t> into(rows.size());
  while (!written) {
    if (std::optional<std::vector<std::uint64_t>> sums = reading.find(key, kW, kH)) {
      ASSERT_EQ(sums->size(), 2u);
      EXPECT_EQ((*sums)[0], sum);
      EXPECT_TRUE(reading.readRows(key, kW, 0, half, (*sums)[0], into.data()));
      ++wholeReads;
    }
  }
  writer.join();
  reading.reportRejected();
  EXPECT_EQ(game.engine.log().errorCount(), 0u);
  EXPECT_GT(wholeReads, 0);
}

TEST_F(PictureCacheTest, TheFolderKeepsWithinItsBoundTheLeastRecentlyUsedGoingFirst) {
  const std::uintmax_t entryBytes = 32 + 4u * kW * kH;  // far more than the checksums
  app::PictureCache cache(folder, game.engine.log(), entryBytes * 2 + entryBytes / 2);
  const auto now = fs::file_time_type::clock::now();
  std::vector<fs::path> entries;
  std::vector<std::uint32_t> rows(std::size_t(kW) * kH, 0);
  for (int i = 0; i < 3; ++i) {
    const app::PictureCache::Key key = app::PictureCache::keyOf(kSvg + std::to_string(i), kW, kH, 100);
    app::PictureCache::Writer w(cache, key, kW, kH, 1);
    w.writeRows(0, 0, kH, rows.data());
    ASSERT_TRUE(w.finish());
    entries.push_back(folder / key.fileName());
    fs::last_write_time(entries.back(), now - std::chrono::minutes(10 - i));  // 0 oldest, 2 newest
  }
  // Entry 0 is used now: entry 1 is then the one used longest ago.
  ASSERT_TRUE(cache.find(app::PictureCache::keyOf(kSvg + "0", kW, kH, 100), kW, kH));
  // A write cut short long ago, and one under way now.
  std::ofstream(folder / "0123456789abcdef.pic.tmp-1-0") << "old";
  std::ofstream(folder / "0123456789abcdef.pic.tmp-1-1") << "now";
  fs::last_write_time(folder / "0123456789abcdef.pic.tmp-1-0", now - std::chrono::hours(2));
  cache.trim();
  EXPECT_TRUE(fs::exists(entries[0]));
  EXPECT_FALSE(fs::exists(entries[1]));
  EXPECT_TRUE(fs::exists(entries[2]));
  EXPECT_FALSE(fs::exists(folder / "0123456789abcdef.pic.tmp-1-0"));
  EXPECT_TRUE(fs::exists(folder / "0123456789abcdef.pic.tmp-1-1"));
}

}  // namespace
