// Sprites shown only inside masks, scattered over the screen and broken up
// in the draw order by plain ones: the drawer cuts them into small parts that
// share one coverage of the masks. Each sprite shows where a mask covers it
// and nowhere else, whichever part it fell in.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <vector>

#include "app/runner/headless_runner.h"
#include "app/window/game_window.h"
#include "app/window/scene_drawer.h"
#include "app/window/sdl_context.h"
#include "platform/engine.h"
#include "platform/physics/display.h"
#include "support/drawn_fixture_game.h"

namespace {

class MaskParts : public testing_support::DrawnFixtureGame {};
constexpr int kWidth = testing_support::DrawnFixtureGame::kWidth, kHeight = testing_support::DrawnFixtureGame::kHeight;
constexpr float kPixelsPerUnit = kHeight / 10.0f;  // the camera shows 10 units from top to bottom

struct Placed {
  const char* name;
  float x, y;
  int sortingOrder;
  bool masked;  // shown only inside masks
  bool shows;   // what the pixel at its centre should be
};

// Masks (pairs of discs of radius 0.6) stand at x = -6, -2, 2, 6 on y = 2, and at x = -4, 4 on y = -2.
const Placed kSprites[] = {
    {"InsideA", -6, 2, 1, true, true},       {"Plain1", -4, 0, 1, false, true},    {"InsideB", 2, 2, 1, true, true},
    {"OutsideA", 0, 0, 1, true, false},      {"Plain2", 0, -3.5f, 1, false, true}, {"InsideC", 4, -2, 2, true, true},
    {"OutsideB", -7, -3.5f, 2, true, false}, {"Plain3", 7, -3.5f, 2, false, true}, {"InsideD", -2, 2, 2, true, true},
    {"OutsideC", 7, 0, 2, true, false},
};

std::string scene() {
  std::ostringstream s;
  s << R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
     "components": [{"type": "Camera", "background": "#000000"}]})";
  const float masks[][2] = {{-6, 2}, {-2, 2}, {2, 2}, {6, 2}, {-4, -2}, {4, -2}};
  // Each place holds two discs that overlap, so the sprite there is cut by their coverage together.
  for (const auto& m : masks)
    for (float dx : {-0.25f, 0.25f})
      s << R"(, {"name": "Mask", "position": [)" << m[0] + dx << ", " << m[1]
        << R"(, 0], "scale": [0.6, 0.6, 1], "components": [{"type": "SpriteMask", "sprite": "fixture/disc"}]})";
  for (const Placed& p : kSprites) {
    s << R"(, {"name": ")" << p.name << R"(", "position": [)" << p.x << ", " << p.y
      << R"(, 0], "scale": [0.6, 0.6, 1], "components": [{"type": "SpriteRenderer", "sprite": "fixture/star", "sortingOrder": )"
      << p.sortingOrder;
    if (p.masked) s << R"(, "maskInteraction": "VisibleInsideMask")";
    s << "}]}";
  }
  s << "]}";
  return s.str();
}

TEST_F(MaskParts, ScatteredSpritesShowInsideTheirMasksAndNowhereElse) {
  platform::Engine& engine = this->engine();
  ASSERT_TRUE(engine.loadSceneText(scene(), "parts.json"));
  platform::Display::find(engine)->setSize(kWidth, kHeight);
  engine.frame(1.0f / 60);

  app::SceneDrawer drawer(window().renderer(), engine);
  for (int frame = 0; frame < 2; ++frame) {  // the second frame finds the layers as they are
    drawer.draw();
    EXPECT_GE(drawer.stats().layers, 3) << "the scattered sprites are drawn in parts";
    // Seven small parts: a corner's worth of layer, not a screen's.
    EXPECT_LE(drawer.stats().layerSize.x * drawer.stats().layerSize.y * 8, kWidth * kHeight);
    EXPECT_GT(drawer.stats().layerSize.x, 0);
    for (const Placed& p : kSprites) {
      SDL_Rect at{int(kWidth / 2 + p.x * kPixelsPerUnit), int(kHeight / 2 - p.y * kPixelsPerUnit), 1, 1};
      std::uint32_t pixel = 0;
      SDL_RenderReadPixels(window().renderer(), &at, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
      const int r = int(pixel >> 16 & 255), g = int(pixel >> 8 & 255), b = int(pixel & 255);
      const bool yellow = r > 200 && g > 170 && b < 120;  // the star's #ffd54d
      EXPECT_EQ(yellow, p.shows) << p.name << " in frame " << frame << ": " << r << "," << g << "," << b;
    }
    window().present();
  }
}

// A frame whose masked sprites all lie away from their masks has nothing to
// put in the layers: it needs none, and the masks still work once a sprite
// comes under one.
TEST_F(MaskParts, AFrameWithNothingToMaskLeavesTheMasksWorking) {
  platform::Engine& engine = this->engine();
  const std::string text = R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
     "components": [{"type": "Camera", "background": "#000000"}]},
    {"name": "Mask", "position": [4, 2, 0], "scale": [0.6, 0.6, 1],
     "components": [{"type": "SpriteMask", "sprite": "fixture/disc"}]},
    {"name": "Star", "position": [-4, -2, 0], "scale": [0.6, 0.6, 1],
     "components": [{"type": "SpriteRenderer", "sprite": "fixture/star", "maskInteraction": "VisibleInsideMask"}]}]})";
  ASSERT_TRUE(engine.loadSceneText(text, "away.json"));
  platform::Display::find(engine)->setSize(kWidth, kHeight);
  engine.frame(1.0f / 60);
  app::SceneDrawer drawer(window().renderer(), engine);
  drawer.draw();
  window().present();
  EXPECT_EQ(engine.log().errorCount(), 0u) << engine.log().lines().back().text;

  engine.require("Star").setPosition({4, 2, 0});
  engine.frame(1.0f / 60);
  drawer.draw();
  SDL_Rect at{int(kWidth / 2 + 4 * kPixelsPerUnit), int(kHeight / 2 - 2 * kPixelsPerUnit), 1, 1};
  std::uint32_t pixel = 0;
  SDL_RenderReadPixels(window().renderer(), &at, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
  EXPECT_GT(int(pixel >> 16 & 255), 200) << "the star shows inside its mask";
  EXPECT_EQ(engine.log().errorCount(), 0u);
  window().present();
}

}  // namespace

// A shared coverage draws each mask only where it meets a part, cut to the
// part, and lays lone unturned pictures straight from it: the picture must be
// the one each sprite shows when it is masked alone (its masks drawn whole).
// Every sprite is under two masks or more: one spans the first two sprites, a
// turned one reaches into the third, one reaches none, and the turned fourth
// sprite still goes through the content layer.
struct Cutout {
  float x, y, turn;
};
const Cutout kCutSprites[] = {{-3, 0, 0}, {-1.9f, 0, 0}, {2, 1, 0}, {4, -2, 35}};
const Cutout kCutMasks[] = {{-2.45f, 0.1f, 0}, {-3.2f, -0.2f, 0}, {-1.7f, 0.25f, 0}, {2.3f, 1.2f, 30},
                            {2.2f, 0.8f, 0},   {4.2f, -2.1f, 0},  {3.8f, -1.8f, 0},  {-6, 3.5f, 0}};

std::string cutScene(int onlySprite) {
  std::ostringstream s;
  s << R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
     "components": [{"type": "Camera", "background": "#204060"}]})";
  for (const Cutout& m : kCutMasks)
    s << R"(, {"name": "Mask", "position": [)" << m.x << ", " << m.y << R"(, 0], "rotation": [0, 0, )" << m.turn
      << R"(], "scale": [1.1, 0.7, 1], "components": [{"type": "SpriteMask", "sprite": "fixture/disc"}]})";
  for (int i = 0; i < 4; ++i) {
    if (onlySprite >= 0 && i != onlySprite) continue;
    const Cutout& p = kCutSprites[i];
    s << R"(, {"name": "S)" << i << R"(", "position": [)" << p.x << ", " << p.y << R"(, 0], "rotation": [0, 0, )"
      << p.turn << R"(], "scale": [0.7, 0.7, 1], "components": [{"type": "SpriteRenderer", "sprite": "fixture/star",)"
      << R"( "sortingOrder": )" << i << R"(, "maskInteraction": "VisibleInsideMask"}]})";
  }
  s << "]}";
  return s.str();
}

TEST_F(MaskParts, PiecesOfASharedCoverageShowWhatWholeMasksShow) {
  platform::Engine& engine = this->engine();
  auto frame = [&](int onlySprite, app::SceneDrawer::Stats* stats) {
    EXPECT_TRUE(engine.loadSceneText(cutScene(onlySprite), "cut.json"));
    platform::Display::find(engine)->setSize(kWidth, kHeight);
    engine.frame(1.0f / 60);
    app::SceneDrawer drawer(window().renderer(), engine);
    drawer.draw();
    if (stats) *stats = drawer.stats();
    std::vector<std::uint32_t> pixels(std::size_t(kWidth) * kHeight);
    SDL_RenderReadPixels(window().renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kWidth * 4);
    window().present();
    return pixels;
  };
  app::SceneDrawer::Stats together{};
  const std::vector<std::uint32_t> all = frame(-1, &together);
  EXPECT_EQ(together.layers, 4);
  for (int i = 0; i < 4; ++i) {
    const std::vector<std::uint32_t> alone = frame(i, nullptr);
    // The sprite's surroundings: a star 0.7 wide, turned at most by half its diagonal.
    const int cx = int(kWidth / 2 + kCutSprites[i].x * kPixelsPerUnit),
              cy = int(kHeight / 2 - kCutSprites[i].y * kPixelsPerUnit);
    int differing = 0, shown = 0, worst = 0;
    for (int y = cy - 18; y <= cy + 18; ++y)
      for (int x = cx - 18; x <= cx + 18; ++x) {
        const std::uint32_t a = all[std::size_t(y) * kWidth + x], b = alone[std::size_t(y) * kWidth + x];
        int d = 0;
        for (int shift : {0, 8, 16}) d = std::max(d, std::abs(int(a >> shift & 255) - int(b >> shift & 255)));
        worst = std::max(worst, d);
        differing += d > 2;
        shown += (b & 0xffffff) != 0x204060;
      }
    EXPECT_GT(shown, 20) << "sprite " << i << " shows through its mask";
    EXPECT_EQ(differing, 0) << "sprite " << i << ": worst channel difference " << worst;
  }
}

// The parts' slots are packed into shelves of the layers. Tall and short parts
// taking turns in the draw order would leave each shelf half empty; packed
// tallest first they all fit in one pass. Parts that truly do not fit are
// drawn in a second pass, and still show.
struct Stretched {
  float x, y, width, height;  // in units; the star is one unit square at scale 1
};

std::string stretchedScene(const std::vector<Stretched>& sprites) {
  std::ostringstream s;
  s << R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
     "components": [{"type": "Camera", "background": "#000000"}]})";
  // Two discs over the whole screen: every part is cut by their coverage.
  for (float dx : {-0.5f, 0.5f})
    s << R"(, {"name": "Mask", "position": [)" << dx
      << R"(, 0, 0], "scale": [12, 12, 1], "components": [{"type": "SpriteMask", "sprite": "fixture/disc"}]})";
  for (const Stretched& p : sprites)
    s << R"(, {"name": "S", "position": [)" << p.x << ", " << p.y << R"(, 0], "scale": [)" << p.width << ", "
      << p.height
      << R"(, 1], "components": [{"type": "SpriteRenderer", "sprite": "fixture/star", "maskInteraction": "VisibleInsideMask"}]})";
  s << "]}";
  return s.str();
}

TEST_F(MaskParts, PartsArePackedTallestFirstAndThoseThatDoNotFitComeInASecondPass) {
  std::vector<Stretched> turns;  // a tall one above, a short one below, twelve times
  for (int i = 0; i < 12; ++i) {
    turns.push_back({-8.2f + 1.4f * float(i), 2, 1, 5.5f});
    turns.push_back({-8.2f + 1.4f * float(i), -3.5f, 1, 1});
  }
  // Tall on the right, wide above and below it on the left: no shelves hold all three.
  const std::vector<Stretched> tooBig = {{-3.34f, 2.25f, 11, 5.4f}, {5.6f, 0, 6.5f, 9.8f}, {-3.34f, -2.8f, 11, 4.3f}};
  const struct {
    const char* name;
    const std::vector<Stretched>& sprites;
    int passes;
    int layerRows;
  } cases[] = {{"tall and short by turns", turns, 1, 256}, {"three that fill the screen", tooBig, 2, kHeight}};

  platform::Engine& engine = this->engine();
  for (const auto& c : cases) {
    ASSERT_TRUE(engine.loadSceneText(stretchedScene(c.sprites), "stretched.json"));
    platform::Display::find(engine)->setSize(kWidth, kHeight);
    engine.frame(1.0f / 60);
    app::SceneDrawer drawer(window().renderer(), engine);
    drawer.draw();
    EXPECT_EQ(drawer.stats().layers, int(c.sprites.size())) << c.name;
    EXPECT_EQ(drawer.stats().layerPasses, c.passes) << c.name;
    // The layers hold the shelves the parts take (in steps of 128 rows), never more than the screen.
    EXPECT_EQ(drawer.stats().layerSize.x, kWidth) << c.name;
    EXPECT_EQ(drawer.stats().layerSize.y, c.layerRows) << c.name;
    for (const Stretched& p : c.sprites) {
      SDL_Rect at{int(kWidth / 2 + p.x * kPixelsPerUnit), int(kHeight / 2 - p.y * kPixelsPerUnit), 1, 1};
      std::uint32_t pixel = 0;
      SDL_RenderReadPixels(window().renderer(), &at, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
      const int r = int(pixel >> 16 & 255), g = int(pixel >> 8 & 255), b = int(pixel & 255);
      EXPECT_TRUE(r > 200 && g > 170 && b < 120)
          << c.name << ": the star at " << p.x << "," << p.y << " is " << r << "," << g << "," << b;
    }
    window().present();
  }
}
