// Big pictures are rasterised in strips on several threads, each picture
// read once: the pieces put together are the picture drawn whole.

#include <SDL.h>
#include <gtest/gtest.h>

#if defined(__linux__)
#include <sched.h>
#endif

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/window/raster_batch.h"
#include "app/svg/picture.h"
#include "platform/sprites/sprite_library.h"
#include "support/probe.h"

namespace {

TEST(RasterBatch, APictureDrawnInStripsMatchesItDrawnWhole) {
  // Shapes that cross the strips' edges: a gradient, a circle, a slanted band.
  const std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"900\" height=\"700\" viewBox=\"0 0 900 700\">"
      "<defs><linearGradient id=\"g\" x1=\"0%\" y1=\"0%\" x2=\"0%\" y2=\"100%\">"
      "<stop offset=\"0%\" stop-color=\"#ffc6de\"/><stop offset=\"100%\" stop-color=\"#dc5f97\"/></linearGradient></defs>"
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

  app::RasterBatch batch(game.engine, {&sprite}, 100, 4096);
  auto& pictures = batch.finish();
  ASSERT_EQ(pictures.size(), 1u);
  SDL_Surface* strips = pictures[0].surface;
  ASSERT_NE(strips, nullptr) << pictures[0].problem;
  ASSERT_EQ(strips->w, 900);
  ASSERT_EQ(strips->h, 700);
  auto picture = svg::Picture::parse(svg);
  ASSERT_TRUE(picture);
  std::vector<std::uint8_t> whole(900 * 700 * 4);
  picture->draw(900, 700, 0, 700, whole.data(), 900 * 4);
  int rowsDiffering = 0;
  for (int y = 0; y < 700; ++y)
    rowsDiffering += std::memcmp(static_cast<const std::uint8_t*>(strips->pixels) + y * strips->pitch,
                                 &whole[std::size_t(y) * 900 * 4], 900 * 4) != 0;
  EXPECT_EQ(rowsDiffering, 0);
}

TEST(RasterBatch, WithoutWorkersTheWaitingCallerDrawsEveryPicture) {
  // A browser page has no threads: next() must draw rather than wait for workers.
  testing_support::TestGame game;
  game.files["art/test/big.svg"] =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600\" height=\"600\" viewBox=\"0 0 600 600\">"
      "<rect width=\"600\" height=\"600\" fill=\"#62a9f5\"/></svg>";
  game.files["art/test/small.svg"] =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\"><circle cx=\"20\" cy=\"20\" r=\"18\"/></svg>";
  platform::Sprite big, small;
  big.name = "test/big";
  big.assetPath = "art/test/big.svg";
  big.pixelWidth = big.pixelHeight = 600;  // cut into strips
  small.name = "test/small";
  small.assetPath = "art/test/small.svg";
  small.pixelWidth = small.pixelHeight = 40;

  app::RasterBatch batch(game.engine, {&big, &small}, 100, 4096, 0);
  std::vector<std::string> handed;
  while (app::RasterBatch::Picture* p = batch.next()) {
    ASSERT_NE(p->surface, nullptr) << p->sprite->name << ": " << p->problem;
    EXPECT_EQ(p->surface->w, p->size.x);
    handed.push_back(p->sprite->name);
    SDL_FreeSurface(p->surface);
    p->surface = nullptr;
  }
  std::sort(handed.begin(), handed.end());
  EXPECT_EQ(handed, (std::vector<std::string>{"test/big", "test/small"}));
}

#if defined(__linux__)
TEST(RasterBatch, CountsOnlyTheCoresTheProcessMayUse) {
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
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
  game.files["art/test/broken.svg"] = "this is not a picture";
  platform::Sprite missing, broken;
  missing.name = "test/missing";
  missing.assetPath = "art/test/missing.svg";
  broken.name = "test/broken";
  broken.assetPath = "art/test/broken.svg";
  for (platform::Sprite* s : {&missing, &broken}) s->pixelWidth = s->pixelHeight = 100;
  app::RasterBatch batch(game.engine, {&missing, &broken, &missing}, 100, 4096);
  auto& pictures = batch.finish();
  ASSERT_EQ(pictures.size(), 2u) << "each sprite once";
  for (const auto& p : pictures) {
    EXPECT_EQ(p.surface, nullptr) << p.sprite->name;
    EXPECT_FALSE(p.problem.empty()) << p.sprite->name;
  }
}

}  // namespace
