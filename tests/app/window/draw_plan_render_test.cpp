// The plan draws the same picture as a plain drawing: pictures cut to what
// shows of them, turned, stretched and flipped, land where the whole ones
// would; the opaque backdrop drawn without blending, and what it or the wall
// covers whole left out, change no pixel.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/window/scene_drawer.h"
#include "platform/engine.h"
#include "platform/physics/display.h"
#include "support/drawn_fixture_game.h"

namespace {

constexpr int kWidth = testing_support::DrawnFixtureGame::kWidth, kHeight = testing_support::DrawnFixtureGame::kHeight;

struct Placed {
  const char* sprite;
  float x, y, turn, scaleX, scaleY;
  const char* color;
};
const Placed kPlaced[] = {
    {"fixture/star", 1, 1, 0, 0.5f, 0.5f, "#ffffff"},          // behind the backdrop
    {"fixture/background", 0, 0, 0, 1, 1, "#ffffff"},          // opaque, over the whole screen
    {"fixture/speck", -5, 2, 0, 1, 1, "#ffffff"},              // the dot in its top right
    {"fixture/speck", -2, 1.3f, 37, 1.6f, 0.9f, "#ffffff"},    // turned and stretched
    {"fixture/speck", 1.5f, -2, 0, -1.2f, 1.4f, "#ffffffb3"},  // flipped, see-through
    {"fixture/speck", 6, 0, 0, 1, 1, "#ffffff"},               // under the wall
    {"fixture/wall", 6, 0, 0, 1, 1, "#ffffff"},                // opaque, 3 x 3 units
    {"fixture/speck", 8.8f, 4.9f, 10, 1.3f, 1.3f, "#ffffff"},  // partly off the screen
};

// Plain: every sprite outside a mask, where no mask is, is drawn whole and blended.
std::string scene(bool plain) {
  std::ostringstream s;
  s << R"({"objects": [{"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
     "components": [{"type": "Camera", "background": "#204060"}]})";
  for (int order = 0; const Placed& p : kPlaced) {
    s << R"(, {"name": "S)" << order << R"(", "position": [)" << p.x << ", " << p.y << R"(, 0], "rotation": [0, 0, )"
      << p.turn << R"(], "scale": [)" << p.scaleX << ", " << p.scaleY
      << R"(, 1], "components": [{"type": "SpriteRenderer", "sprite": ")" << p.sprite << R"(", "sortingOrder": )"
      << order << R"(, "color": ")" << p.color << '"';
    ++order;
    if (plain) s << R"(, "maskInteraction": "VisibleOutsideMask")";
    s << "}]}";
  }
  s << "]}";
  return s.str();
}

struct Frame {
  std::vector<std::uint32_t> pixels;
  app::SceneDrawer::Stats stats;
};

class DrawPlanPicture : public testing_support::DrawnFixtureGame {
 protected:
  Frame draw(bool plain);
};

Frame DrawPlanPicture::draw(bool plain) {
  platform::Engine& engine = this->engine();
  EXPECT_TRUE(engine.loadSceneText(scene(plain), "plan.json"));
  platform::Display::find(engine)->setSize(kWidth, kHeight);
  engine.frame(1.0f / 60);
  app::SceneDrawer drawer(window().renderer(), engine);
  drawer.draw();
  Frame f;
  f.stats = drawer.stats();
  f.pixels.resize(std::size_t(kWidth * kHeight));
  SDL_RenderReadPixels(window().renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, f.pixels.data(), kWidth * 4);
  return f;
}

TEST_F(DrawPlanPicture, CutOpaqueAndCoveredPicturesLookAsWhenDrawnWhole) {
  const Frame plain = draw(true);
  const Frame planned = draw(false);
  // A cut quad's texture places are worked out from other corners: a channel may round the other way.
  int differ = 0, dot = 0, worst = 0;
  for (std::size_t i = 0; i < plain.pixels.size(); ++i) {
    for (int shift = 0; shift < 24; shift += 8)
      worst = std::max(worst, std::abs(int(plain.pixels[i] >> shift & 255) - int(planned.pixels[i] >> shift & 255)));
    differ += plain.pixels[i] != planned.pixels[i];
    dot += (plain.pixels[i] & 0xffffff) == 0x62a9f5;
  }
  EXPECT_GT(dot, 100) << "the dots show";
  EXPECT_LE(worst, 1);
  EXPECT_LE(differ, 20) << "of " << plain.pixels.size() << " pixels";
  EXPECT_EQ(plain.stats.skipped, 0);
  EXPECT_EQ(planned.stats.skipped, 2) << "the star behind the backdrop and the dot under the wall";
  EXPECT_NEAR(planned.stats.opaquePixels, kWidth * kHeight + 108 * 108, 1) << "the backdrop and the wall";
  EXPECT_LT(planned.stats.blendedPixels, plain.stats.blendedPixels - kWidth * kHeight);
}

}  // namespace
