// The curtain between scenes: it closes over the old scene's last frame,
// opens on the new one, and leaves every scene's own timing alone.

#include "app/window/scene_transition.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "app/window/game_window.h"
#include "app/window/scene_drawer.h"
#include "app/window/sdl_context.h"
#include "platform/physics/display.h"
#include "platform/sprites/sprite_library.h"
#include "support/offscreen_window.h"
#include "support/probe.h"

namespace {

// A channel may differ by at most 7, which absorbs rounding in drawing while keeping the three
// colours below well apart.
struct Rgb {
  int r, g, b;
  bool near(Rgb o) const { return std::abs(r - o.r) < 8 && std::abs(g - o.g) < 8 && std::abs(b - o.b) < 8; }
};
// The first two repeat the background strings given to sceneOf, #62a9f5 and #74d65a, and have to
// be changed together with them.
constexpr Rgb kOld{0x62, 0xa9, 0xf5}, kNew{0x74, 0xd6, 0x5a}, kCurtain{0xff, 0x8f, 0xbd};

// The scene holds nothing but a camera, so its background fills the screen and any single pixel
// tells which scene is showing.
std::string sceneOf(const char* colour) {
  return std::string(R"({"objects": [{"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
    "components": [{"type": "Camera", "background": ")") +
         colour + R"("}]}]})";
}

class SceneTransitionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string why = testing_support::openOffscreen(sdl, window, 320, 180); !why.empty())
      GTEST_SKIP() << "no off-screen SDL window on this machine: " << why;
    // The first scene is loaded before the curtain object is made, so the tests start with no
    // transition under way.
    ASSERT_TRUE(game.load(sceneOf("#62a9f5")));
    drawer = std::make_unique<app::SceneDrawer>(window->renderer(), game.engine);
    curtain = std::make_unique<app::SceneTransition>(window->renderer(), game.engine);
  }
  // Released in reverse order of creation: the curtain and the drawer were built on the window's
  // renderer, and the window needs SDL to be still running.
  void TearDown() override {
    curtain.reset();
    drawer.reset();
    window.reset();
    sdl.reset();
  }
  // Plays and draws frames for `seconds`.
  void play(double seconds) {
    // The small margin absorbs rounding in the repeated additions of 1/60. Without it, a sum that
    // falls just short of `seconds` would add a frame: 0.1 is meant to be 6 frames, and 1.0 / 60
    // exactly one.
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) {
      game.frames(1);
      curtain->draw(*drawer);
    }
  }
  Rgb pixel(int x, int y) {
    // Asking for RGBA32 gives the bytes as red, green, blue, alpha on any machine; the pitch of 4
    // is one row of one pixel.
    Uint8 p[4];
    SDL_Rect r{x, y, 1, 1};
    SDL_RenderReadPixels(window->renderer(), &r, SDL_PIXELFORMAT_RGBA32, p, 4);
    return {p[0], p[1], p[2]};
  }
  // The centre and the corner are enough to follow the curtain: it covers the corner while the
  // centre is still open, and on opening clears the centre first.
  Rgb centre() { return pixel(160, 90); }
  Rgb corner() { return pixel(2, 2); }

  testing_support::TestGame game;
  std::unique_ptr<app::SdlContext> sdl;
  std::unique_ptr<app::GameWindow> window;
  std::unique_ptr<app::SceneDrawer> drawer;
  std::unique_ptr<app::SceneTransition> curtain;
};

TEST_F(SceneTransitionTest, ClosesOverTheOldSceneThenOpensOnTheNew) {
  play(0.1);
  EXPECT_FALSE(curtain->holdsFrame()) << "frames go straight to the screen between scene changes";
  EXPECT_TRUE(centre().near(kOld));
  EXPECT_TRUE(corner().near(kOld));
  ASSERT_TRUE(game.load(sceneOf("#74d65a")));  // the new scene is there at once
  const double loadedAt = game.engine.clock().time;
  // The checks fall 0.15, 0.45 and 0.7 seconds after the load: while closing, while opening, and
  // after the end. Changing the curtain's timing means moving these points too.
  play(0.15);
  EXPECT_TRUE(curtain->running());
  EXPECT_TRUE(centre().near(kOld));  // the old scene's last frame, behind the closing curtain
  EXPECT_TRUE(corner().near(kCurtain));
  play(0.3);
  EXPECT_TRUE(centre().near(kNew));
  EXPECT_TRUE(corner().near(kCurtain));
  play(0.25);
  EXPECT_FALSE(curtain->running());
  EXPECT_FALSE(curtain->holdsFrame()) << "the old frame is let go once the curtain has closed";
  EXPECT_TRUE(corner().near(kNew));
  // The three stretches are 9, 18 and 15 frames, 42 in all, or 0.7 seconds. The tolerance is just
  // over one frame, so a clock held back during the transition would fail.
  EXPECT_NEAR(game.engine.clock().time - loadedAt, 0.7, 0.02);  // the game ran on all along
}

TEST_F(SceneTransitionTest, TheNewScenesArtIsMadeOnceTheCurtainIsShutAndTheOldScenesFrameAndLayersGone) {
  game.files["art/test/dot.svg"] =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"><circle cx="20" cy="20" r="20" fill="#fff"/></svg>)";
  game.files["art/test/square.svg"] =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"><rect width="40" height="40" fill="#fff"/></svg>)";
  // The old scene: a sprite seen through a mask, drawn through the layers.
  ASSERT_TRUE(game.load(R"({"objects": [{"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
    "components": [{"type": "Camera", "background": "#62a9f5"}]},
    {"name": "Mask", "components": [{"type": "SpriteMask", "sprite": "test/dot"}]},
    {"name": "Inside", "position": [0.1, 0, 0], "components": [{"type": "SpriteRenderer", "sprite": "test/dot", "maskInteraction": "VisibleInsideMask"}]}]})"));
  platform::Display::find(game.engine)->setSize(320, 180);
  play(0.4);
  // Without this the later check that the layers are gone would pass even if they had never been
  // made.
  ASSERT_TRUE(drawer->holdsLayers());
  ASSERT_TRUE(game.load(R"({"objects": [{"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
    "components": [{"type": "Camera", "background": "#74d65a"}]},
    {"name": "Square", "components": [{"type": "SpriteRenderer", "sprite": "test/square"}]}]})"));
  // Looked up before the first frame of the new scene, so that the loop can ask from its first
  // pass whether this sprite has a texture yet.
  const platform::Sprite& square = platform::SpriteLibrary::of(game.engine).require("test/square");
  bool madeBesideOldFrame = false, madeWhileShut = false;
  // 40 frames are about 0.67 seconds, an upper limit for the transition. The loop stops at the
  // first frame that has the texture; if none does, the check after it fails.
  for (int frame = 0; frame < 40; ++frame) {
    play(1.0 / 60);
    EXPECT_FALSE(drawer->holdsLayers()) << "the old scene's layers went with it";
    const bool made = drawer->textures().has(square);
    // Two signs together stand for a shut curtain: the old frame has been let go, and the corner
    // shows the curtain's colour. The corner alone would not do, as it is covered already while
    // the curtain is closing.
    madeBesideOldFrame = madeBesideOldFrame || (made && curtain->holdsFrame());
    if (made) madeWhileShut = corner().near(kCurtain);
    if (made) break;
  }
  EXPECT_TRUE(drawer->textures().has(square));
  EXPECT_FALSE(madeBesideOldFrame) << "the old frame and the new art are never held together";
  EXPECT_TRUE(madeWhileShut) << "the art is made behind the shut curtain";
}

TEST_F(SceneTransitionTest, TheKeptFrameOfAMaskedSceneShowsItAsItWas) {
  game.files["art/test/dot.svg"] =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"><circle cx="20" cy="20" r="20" fill="#fff"/></svg>)";
  // A white dot seen through a mask above and left of the middle, across a
  // band of the rows the frame is copied in: a row out of place or upside
  // down would show the dot where it was not.
  ASSERT_TRUE(game.load(R"({"objects": [{"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
    "components": [{"type": "Camera", "background": "#62a9f5"}]},
    {"name": "Mask", "position": [-1.5, 1.2, 0], "scale": [5, 5, 1], "components": [{"type": "SpriteMask", "sprite": "test/dot"}]},
    {"name": "Inside", "position": [-1.5, 1.2, 0], "scale": [5, 5, 1], "components": [{"type": "SpriteRenderer", "sprite": "test/dot", "maskInteraction": "VisibleInsideMask"}]}]})"));
  platform::Display::find(game.engine)->setSize(320, 180);
  play(0.2);
  ASSERT_TRUE(drawer->holdsLayers());
  // The view is 10 units high on 180 pixels, so 18 a unit: 1.5 units left is 27 pixels and 1.2
  // units up is 21.6, rounded to 22. The dot's middle is therefore at pixel (133, 68).
  const int dotX = 160 - 27, dotY = 90 - 22;  // 18 pixels a unit
  const Rgb white{255, 255, 255};
  // Confirms the dot is where the sums put it before the scene changes, so a later miss is the
  // kept frame's doing.
  ASSERT_TRUE(pixel(dotX, dotY).near(white));
  ASSERT_TRUE(game.load(sceneOf("#74d65a")));
  // Short enough that the closing curtain has not yet reached the points probed below.
  play(0.1);
  ASSERT_TRUE(curtain->running());
  // With the layers gone and the new scene holding only a green background, the white and blue
  // pixels below can come only from the kept frame.
  EXPECT_FALSE(drawer->holdsLayers());
  EXPECT_TRUE(pixel(dotX, dotY).near(white)) << "the dot, behind the closing curtain";
  EXPECT_TRUE(pixel(dotX, dotY - 12).near(white)) << "the dot above the band's edge";
  EXPECT_TRUE(pixel(dotX, dotY + 40).near(kOld)) << "below the dot";
  // Row 180 - 68 = 112 is the dot's mirror image about the middle of the screen, and the next
  // check uses column 320 - 133 = 187 in the same way.
  EXPECT_TRUE(pixel(dotX, 180 - dotY).near(kOld)) << "where the dot would be upside down";
  EXPECT_TRUE(pixel(320 - dotX, dotY).near(kOld)) << "where the dot would be mirrored";
}

// Both loads give the same picture, so the scene's pixels cannot reveal the change. The curtain
// has to answer to the load itself, not to a difference between the scenes.
TEST_F(SceneTransitionTest, AReloadOfTheSameSceneDrawsTheCurtainToo) {
  play(0.1);
  ASSERT_TRUE(game.load(sceneOf("#62a9f5")));
  play(0.1);
  EXPECT_TRUE(curtain->running());
  EXPECT_TRUE(corner().near(kCurtain));
}

}  // namespace
