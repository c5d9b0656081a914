// Big pictures are rasterised in strips on several threads, each picture
// read once: the pieces put together are the picture drawn whole, with its
// edge repeated around it.

#include <SDL.h>
#include <gtest/gtest.h>

#if defined(__linux__)
#include <sched.h>
#endif

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/svg/picture.h"
#include "app/window/raster_batch.h"
#include "platform/sprites/sprite_library.h"
#include "support/probe.h"

namespace {

// The sprite is drawn twice, once through the batch and once in a single call on the parsed
// picture, and the two results are compared pixel by pixel with no tolerance. Any seam, shift or
// rounding difference at a strip's edge therefore fails the test.
TEST(RasterBatch, APictureDrawnInStripsMatchesItDrawnWhole) {
  // Shapes that cross the strips' edges: a gradient, a circle, a slanted band.
  const std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"900\" height=\"700\" viewBox=\"0 0 900 700\">"
      "<defs><linearGradient id=\"g\" x1=\"0%\" y1=\"0%\" x2=\"0%\" y2=\"100%\">"
      "<stop offset=\"0%\" stop-color=\"#ffc6de\"/><stop offset=\"100%\" "
      "stop-color=\"#dc5f97\"/></linearGradient></defs>"
      "<rect width=\"900\" height=\"700\" fill=\"url(#g)\"/>"
      "<circle cx=\"450\" cy=\"350\" r=\"300\" fill=\"#62a9f5\" stroke=\"#3a76c6\" stroke-width=\"6\"/>"
      "<polygon points=\"0,600 900,80 900,120 0,640\" fill=\"#ffd54d\" opacity=\"0.7\"/></svg>";
  testing_support::TestGame game;
  game.files["art/test/big.svg"] = svg;
  platform::Sprite sprite;
  sprite.name = "test/big";
  sprite.assetPath = "art/test/big.svg";
  sprite.pixelWidth = 900;
  sprite.pixelHeight = 700;

  // The pieces put together, border and all: each row of the bordered picture exactly once.
  app::RasterBatch batch(game.engine, {&sprite}, 100, 4096);
  // The border adds one pixel on each side, so the 900 by 700 picture comes back as 902 by 702.
  constexpr int kW = 900 + 2, kH = 700 + 2;
  std::vector<std::uint32_t> strips(std::size_t(kW) * kH, 0);
  // One counter per bordered row. Requiring a count of exactly 1 for all 702 rows catches both a
  // row that was skipped and a row delivered by two pieces.
  std::vector<int> rowsSeen(kH, 0);
  int pieces = 0;
  bool lastCameLast = false;
  while (std::optional<app::RasterBatch::Piece> piece = batch.next()) {
    ASSERT_EQ(piece->picture, 0u);
    ASSERT_GT(piece->rows, 0) << batch.pictures()[0].problem;
    ASSERT_EQ(piece->pixels.size(), std::size_t(kW) * std::size_t(piece->rows));
    // A piece spans the full bordered width, so its first pixel belongs at top * 902. The size
    // check above keeps this copy consistent with the row count the piece claims.
    std::copy(piece->pixels.begin(), piece->pixels.end(), strips.begin() + std::ptrdiff_t(piece->top) * kW);
    for (int y = piece->top; y < piece->top + piece->rows; ++y) ++rowsSeen[std::size_t(y)];
    // Overwritten for each piece, so after the loop it holds the flag of the final one: the piece
    // marked last must really arrive last.
    lastCameLast = piece->last;
    ++pieces;
    // The piece is moved away here, so its pixels and its last flag must have been used before
    // this call.
    batch.recycle(std::move(*piece));  // later strips are drawn over this one's pixels
  }
  EXPECT_GT(pieces, 1) << "a big picture is cut into strips";
  EXPECT_TRUE(lastCameLast);
  EXPECT_EQ(std::count(rowsSeen.begin(), rowsSeen.end(), 1), kH);

  auto picture = svg::Picture::parse(svg);
  ASSERT_TRUE(picture);
  std::vector<std::uint32_t> whole(900 * 700);
  picture->draw(900, 700, 0, 700, reinterpret_cast<std::uint8_t*>(whole.data()), 900 * 4);
  // Clamping gives the expected border. Bordered column 0 asks for x = -1 and gets column 0 of the
  // picture; bordered column 901 asks for x = 900 and gets column 899. Rows work the same way.
  auto at = [&](int x, int y) {
    return whole[std::size_t(std::clamp(y, 0, 699)) * 900 + std::size_t(std::clamp(x, 0, 899))];
  };
  // Inside, the picture itself; around it, its edge pixels repeated (the corners too).
  int differing = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) differing += strips[std::size_t(y) * kW + std::size_t(x)] != at(x - 1, y - 1);
  EXPECT_EQ(differing, 0);
}

// The final constructor argument, 0, asks for no workers, so the loop can only end if next() does
// the drawing itself. One picture is large enough for strips and one is small, to cover both ways.
TEST(RasterBatch, WithoutWorkersTheWaitingCallerDrawsEveryPicture) {
  // A browser page has no threads: next() must draw rather than wait for workers.
  testing_support::TestGame game;
  game.files["art/test/big.svg"] =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600\" height=\"600\" viewBox=\"0 0 600 600\">"
      "<rect width=\"600\" height=\"600\" fill=\"#62a9f5\"/></svg>";
  game.files["art/test/small.svg"] =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\"><circle cx=\"20\" cy=\"20\" "
      "r=\"18\"/></svg>";
  platform::Sprite big, small;
  big.name = "test/big";
  big.assetPath = "art/test/big.svg";
  big.pixelWidth = big.pixelHeight = 600;  // cut into strips
  small.name = "test/small";
  small.assetPath = "art/test/small.svg";
  small.pixelWidth = small.pixelHeight = 40;

  app::RasterBatch batch(game.engine, {&big, &small}, 100, 4096, 0);
  std::vector<std::string> whole;
  while (std::optional<app::RasterBatch::Piece> piece = batch.next()) {
    const auto& p = batch.pictures()[piece->picture];
    ASSERT_GT(piece->rows, 0) << p.sprite->name << ": " << p.problem;
    EXPECT_EQ(piece->pixels.size(), std::size_t(p.size.x + 2) * std::size_t(piece->rows));
    // A name is noted when its picture's last piece arrives. Comparing the whole list afterwards
    // also catches a picture that finishes twice or not at all.
    if (piece->last) whole.push_back(p.sprite->name);
  }
  // Sorted because the test does not depend on which picture is finished first.
  std::sort(whole.begin(), whole.end());
  EXPECT_EQ(whole, (std::vector<std::string>{"test/big", "test/small"}));
}

#if defined(__linux__)
// The thread is pinned to a single core, the count is taken, and the full set is restored before
// anything is checked. Restoring first lets the second count see every allowed core and keeps
// later tests in this process from running pinned.
TEST(RasterBatch, CountsOnlyTheCoresTheProcessMayUse) {
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  // The first allowed core is searched for, since core 0 may lie outside the set this process was
  // given, and pinning to it would then fail.
  int first = 0;
  while (!CPU_ISSET(first, &all)) ++first;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  const std::size_t pinned = app::usableCores();
  sched_setaffinity(0, sizeof all, &all);
  EXPECT_EQ(pinned, 1u);
  EXPECT_EQ(app::usableCores(), std::size_t(CPU_COUNT(&all)));
}
#endif

TEST(RasterBatch, AFileThatCannotBeReadOrDrawnSaysWhy) {
  testing_support::TestGame game;
  // Only the broken file is registered. The path of the other sprite has no entry, so one picture
  // fails on reading and the other on parsing.
  game.files["art/test/broken.svg"] = "this is not a picture";
  platform::Sprite missing, broken;
  missing.name = "test/missing";
  missing.assetPath = "art/test/missing.svg";
  broken.name = "test/broken";
  broken.assetPath = "art/test/broken.svg";
  for (platform::Sprite* s : {&missing, &broken}) s->pixelWidth = s->pixelHeight = 100;
  // The missing sprite is passed twice on purpose: the batch must fold the repeats into one
  // picture, leaving indices 0 and 1.
  app::RasterBatch batch(game.engine, {&missing, &broken, &missing}, 100, 4096);
  ASSERT_EQ(batch.pictures().size(), 2u) << "each sprite once";
  std::vector<std::size_t> told;
  while (std::optional<app::RasterBatch::Piece> piece = batch.next()) {
    const auto& p = batch.pictures()[piece->picture];
    // Zero rows with no pixels is how a piece reports failure. The reason is then read from the
    // picture's problem text.
    EXPECT_EQ(piece->rows, 0) << p.sprite->name;
    EXPECT_TRUE(piece->pixels.empty()) << p.sprite->name;
    if (piece->last) {
      told.push_back(piece->picture);
      EXPECT_FALSE(p.problem.empty()) << p.sprite->name;
    }
  }
  // Either failure may be reported first, so the indices are sorted. Exactly {0, 1} means each
  // picture gave one last piece.
  std::sort(told.begin(), told.end());
  EXPECT_EQ(told, (std::vector<std::size_t>{0, 1}));
}

}  // namespace
