// A picture shown inside a trail of masks that grows by one a frame: each
// frame draws only the new mask into the coverage it keeps, and what it shows
// is what drawing the whole trail at once shows.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <vector>

#include "app/runner/headless_runner.h"
#include "app/window/game_window.h"
#include "app/window/scene_drawer.h"
#include "app/window/sdl_context.h"
#include "platform/engine.h"
#include "platform/physics/display.h"
#include "platform/sprites/sprite_library.h"
#include "platform/sprites/sprite_renderer.h"
#include "support/drawn_fixture_game.h"

namespace {

class MaskTrail : public testing_support::DrawnFixtureGame {};
constexpr int kWidth = testing_support::DrawnFixtureGame::kWidth, kHeight = testing_support::DrawnFixtureGame::kHeight;

std::vector<std::uint32_t> readScreen(SDL_Renderer* renderer) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth) * kHeight);
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kWidth * 4);
  return pixels;
}

// Channels further apart than a rounding step.
int differingPixels(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    for (int shift = 0; shift < 32; shift += 8) {
      const int ca = int(a[i] >> shift & 255), cb = int(b[i] >> shift & 255);
      if (ca - cb > 2 || cb - ca > 2) {
        ++n;
        break;
      }
    }
  return n;
}

TEST_F(MaskTrail, EachFrameDrawsOnlyTheNewMaskAndShowsWhatTheWholeTrailShows) {
  platform::Engine& engine = this->engine();
  platform::Display::find(engine)->setSize(kWidth, kHeight);
  engine.frame(1.0f / 60);

  // The picture, away from the fixture's own masks; the trail acts on its sorting order only.
  platform::SceneObject& picture = engine.createObject("Cake");
  picture.setPosition({-1.8f, -1.2f, 0});
  picture.setLocalScale({0.8f, 0.8f, 1});
  auto& shown = picture.addComponent<platform::SpriteRenderer>();
  shown.sprite = platform::SpriteLibrary::of(engine).require("fixture/window");
  shown.sortingOrder = 50;
  shown.maskInteraction = platform::MaskInteraction::VisibleInsideMask;
  platform::SceneObject& trail = engine.createObject("Trail");
  const platform::Sprite& disc = platform::SpriteLibrary::of(engine).require("fixture/disc");

  app::SceneDrawer growing(window().renderer(), engine);
  growing.draw();
  constexpr int kSmears = 40;
  for (int i = 0; i < kSmears; ++i) {
    platform::SceneObject& smear = engine.createObject("Smear", &trail);
    smear.setPosition({-2.9f + 0.055f * float(i), -1.6f + 0.02f * float(i % 7), 0});
    smear.setLocalScale({0.25f, 0.25f, 1});
    auto& mask = smear.addComponent<platform::SpriteMask>();
    mask.sprite = &disc;
    mask.customRange = true;
    mask.backSortingOrder = 49;
    mask.frontSortingOrder = 50;
    growing.draw();
  }
  // One new smear and the fixture's own cut-out runs (the hole and the porthole).
  EXPECT_LE(growing.stats().masksDrawn, 3);
  const auto grown = readScreen(window().renderer());

  // The same drawer made to draw the whole trail again (same pictures, same places in its atlas).
  growing.forgetLayers();
  growing.draw();
  EXPECT_GE(growing.stats().masksDrawn, kSmears);
  const auto whole = readScreen(window().renderer());
  EXPECT_EQ(differingPixels(grown, whole), 0);

  // A smear that moves is not a trail growing: the coverage is drawn again in full.
  trail.child(0).setPosition({-1.0f, -0.5f, 0});
  growing.draw();
  EXPECT_GE(growing.stats().masksDrawn, kSmears);
  const auto moved = readScreen(window().renderer());
  growing.forgetLayers();
  growing.draw();
  EXPECT_EQ(differingPixels(moved, readScreen(window().renderer())), 0);

  // The trail shows the picture, and only along itself.
  auto at = [&](float x, float y) {
    const int px = int(kWidth / 2 + x * kHeight / 10.0f), py = int(kHeight / 2 - y * kHeight / 10.0f);
    return whole[static_cast<std::size_t>(py) * kWidth + static_cast<std::size_t>(px)] & 0xffffffu;
  };
  EXPECT_EQ(at(-2.0f, -1.55f), 0x62a9f5u) << "the picture under the trail";
  EXPECT_NE(at(-1.8f, -0.3f), 0x62a9f5u) << "no picture where the trail has not been";
}

}  // namespace
