// Big pictures are rasterised in strips on several threads: the strips' SVG
// text, and the pieces put together matching the picture drawn whole.

#include <SDL.h>
#include <gtest/gtest.h>

#if defined(__linux__)
#include <sched.h>
#endif

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/window/raster_batch.h"
#include "app/window/svg_strip.h"
#include "platform/sprites/sprite_library.h"
#include "support/probe.h"

namespace {

// The request is for rows 100 to 149 of the picture drawn 1200 by 700. The root is 2400 by 1400
// units, so one pixel covers two units: the viewBox starts at 100 * 2 = 200 and is 50 * 2 = 100
// units high, while the output height becomes the strip's 50 pixels.
TEST(SvgStrip, NarrowsTheRootToTheRowsAsked) {
  // The comment ahead of the root holds a decoy svg tag, so a plain search for the first one would
  // rewrite the wrong place.
  const std::string svg =
      "<?xml version=\"1.0\"?>\n<!-- a <svg> in a comment -->\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2400\" height=\"1400\" viewBox=\"0 0 2400 1400\">"
      "<rect width=\"10\" height=\"10\"/></svg>";
  auto strip = app::svgStrip(svg, 1200, 700, 100, 50);
  ASSERT_TRUE(strip);
  EXPECT_NE(strip->find("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1200\" height=\"50\" "
                        "viewBox=\"0 200 2400 100\" preserveAspectRatio=\"none\">"),
            std::string::npos)
      << *strip;
  EXPECT_EQ(strip->find("height=\"1400\""), std::string::npos);
  EXPECT_NE(strip->find("<!-- a <svg> in a comment -->"), std::string::npos) << "the rest stays as written";
  EXPECT_NE(strip->find("<rect width=\"10\" height=\"10\"/></svg>"), std::string::npos);
}

// A size may come from width and height or from the viewBox alone. Percentages give no size in
// units, and text whose root is not a complete svg tag is refused.
TEST(SvgStrip, ReadsTheRootsSizeInItsForms) {
  struct Case {
    const char* svg;
    bool readable;
    double y, height;  // of the viewBox
  };
  const Case cases[] = {
      {"<svg width='200px' height='100px'></svg>", true, 0, 100},
      {"<svg viewBox='10,20,200,100'></svg>", true, 20, 100},
      {"<svg\n  width=\"50\"\n  height=\"80\"></svg>", true, 0, 80},
      {"<svg width='50%' height='80%'></svg>", false, 0, 0},
      {"<svg></svg>", false, 0, 0},
      {"<html><svg width='5' height='5'></svg></html>", false, 0, 0},
      {"<svg width='5' height='5", false, 0, 0},
      {"", false, 0, 0},
  };
  for (const Case& c : cases) {
    auto box = app::svgViewBox(c.svg);
    EXPECT_EQ(box.has_value(), c.readable) << c.svg;
    // Checked again because the expectation above does not stop the test, and an empty box must
    // not be dereferenced.
    if (box && c.readable) {
      EXPECT_DOUBLE_EQ(box->y, c.y) << c.svg;
      EXPECT_DOUBLE_EQ(box->height, c.height) << c.svg;
    }
    // A strip needs the root's box, so cutting must fail for exactly the texts whose box cannot be
    // read.
    EXPECT_EQ(app::svgStrip(c.svg, 10, 10, 0, 5).has_value(), c.readable) << c.svg;
  }
}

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
  // The key equals the sprite's assetPath below, which is how the batch finds the text.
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
  // The reference is one strip covering rows 0 to 699, so it goes through the same root rewriting
  // and rasteriser as the pieces and differs from them just in the cutting.
  SDL_Surface* whole = app::rasteriseSvg(*app::svgStrip(svg, 900, 700, 0, 700), {900, 700});
  ASSERT_NE(whole, nullptr);
  // The comparison below goes byte by byte, so both surfaces must order their channels alike.
  ASSERT_EQ(whole->format->format, strips->format->format);

  // Edge pixels may differ a little (the rasteriser rounds a strip's edges on
  // its own); a strip out of place or a row left out differs along a whole row.
  auto premultiplied = [](const SDL_Surface* s, int x, int y, int channel) {
    // Rows are stepped by pitch, not by width * 4, because a surface may pad its rows.
    const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    // Colour is weighted by alpha so that a difference in a nearly transparent pixel counts for
    // little: 200 at alpha 51 becomes 200 * 51 / 255 = 40.
    return channel == 3 ? p[3] : p[channel] * p[3] / 255;
  };
  int worstRow = 0, worstCount = 0;
  for (int y = 0; y < 700; ++y) {
    int off = 0;
    for (int x = 0; x < 900; ++x) {
      int d = 0;
      // The pixel's difference is its largest over the four channels, so a shift in one colour is
      // not averaged away.
      for (int c = 0; c < 4; ++c) d = std::max(d, std::abs(premultiplied(strips, x, y, c) - premultiplied(whole, x, y, c)));
      // The comparison adds 1 for a pixel more than 24 levels off and 0 otherwise.
      off += d > 24;
    }
    // The worst row is kept rather than a total, since a misplaced strip shows as one row with
    // many wrong pixels, while edge rounding is spread thinly over many rows.
    if (off > worstCount) {
      worstCount = off;
      worstRow = y;
    }
  }
  SDL_FreeSurface(whole);
  // 18 of 900 pixels is 2 percent of a row, room for the few places where a shape's outline
  // crosses it.
  EXPECT_LE(worstCount, 18) << "row " << worstRow << " differs in " << worstCount << " of 900 pixels";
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

  // The last argument asks for no worker threads, so all drawing has to happen inside next().
  app::RasterBatch batch(game.engine, {&big, &small}, 100, 4096, 0);
  std::vector<std::string> handed;
  // next() hands out one picture at a time and returns null once none is left, which ends the
  // loop.
  while (app::RasterBatch::Picture* p = batch.next()) {
    ASSERT_NE(p->surface, nullptr) << p->sprite->name << ": " << p->problem;
    EXPECT_EQ(p->surface->w, p->size.x);
    handed.push_back(p->sprite->name);
    // The caller frees the surface it was handed, and clears the pointer so that the Picture does
    // not keep a dangling address.
    SDL_FreeSurface(p->surface);
    p->surface = nullptr;
  }
  // The order in which pictures are handed out is not part of the check, so the names are sorted
  // before comparing.
  std::sort(handed.begin(), handed.end());
  EXPECT_EQ(handed, (std::vector<std::string>{"test/big", "test/small"}));
}

#if defined(__linux__)
// Narrows the calling thread to a single core, asks for the count, then widens it again. The count
// must follow the affinity mask rather than the number of cores in the machine.
TEST(RasterBatch, CountsOnlyTheCoresTheProcessMayUse) {
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  // Core 0 may be outside the allowed set, for example in a container, so the first allowed one is
  // searched for. The set holds at least one core, so the search ends.
  int first = 0;
  while (!CPU_ISSET(first, &all)) ++first;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  const std::size_t pinned = app::usableCores();
  // The old mask is put back before the results are checked, so the rest of the test program is
  // not left on one core.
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
  // The missing sprite is passed twice: three pointers must give two pictures, and a failed one
  // still gets its entry, with a null surface and a reason.
  app::RasterBatch batch(game.engine, {&missing, &broken, &missing}, 100, 4096);
  auto& pictures = batch.finish();
  ASSERT_EQ(pictures.size(), 2u) << "each sprite once";
  for (const auto& p : pictures) {
    EXPECT_EQ(p.surface, nullptr) << p.sprite->name;
    EXPECT_FALSE(p.problem.empty()) << p.sprite->name;
  }
}

}  // namespace
