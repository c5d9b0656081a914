// Texture memory follows the art: small pictures share an atlas page made as
// big as they need, a backdrop gets a texture of exactly its own size rather
// than a page (most of it empty) to itself, and a new scene lets go of what
// it does not show.

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/window/game_window.h"
#include "app/window/sdl_context.h"
#include "app/window/sprite_textures.h"
#include "platform/sprites/sprite_library.h"
#include "support/probe.h"
#include "support/offscreen_window.h"

namespace {

std::string rectSvg(int w, int h, const char* colour) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
         std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) + "\"><rect width=\"" +
         std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" fill=\"" + colour + "\"/></svg>";
}

TEST(SpriteTextures, PagesAreSizedToTheArtABackdropHasItsOwnTextureAndUnwantedArtGoes) {
  std::unique_ptr<app::SdlContext> sdl;
  std::unique_ptr<app::GameWindow> window;
  if (std::string why = testing_support::openOffscreen(sdl, window, 320, 180); !why.empty())
    GTEST_SKIP() << "no off-screen surface on this machine: " << why;
  testing_support::TestGame game;
  // A backdrop as wide as a 20:9 screen needs at 720 pixels high, and a splash's balloons.
  game.files["art/test/backdrop.svg"] = rectSvg(1730, 1010, "#86e3c3");
  platform::Sprite backdrop;
  backdrop.name = "test/backdrop";
  backdrop.assetPath = "art/test/backdrop.svg";
  backdrop.pixelWidth = 1730;
  backdrop.pixelHeight = 1010;
  platform::Sprite balloons[3];
  for (int i = 0; i < 3; ++i) {
    balloons[i].name = "test/balloon" + std::to_string(i);
    balloons[i].assetPath = "art/test/balloon" + std::to_string(i) + ".svg";
    balloons[i].pixelWidth = 146;
    balloons[i].pixelHeight = 247;
    game.files[balloons[i].assetPath] = rectSvg(146, 247, "#ff6b8b");
  }

  app::SpriteTextures textures(window->renderer(), game.engine);
  textures.setPixelsPerUnit(platform::kPixelsPerUnit);
  textures.prepare({&balloons[0], &backdrop, &balloons[1], &balloons[2]});

  const app::SpritePicture* back = textures.picture(backdrop);
  ASSERT_NE(back, nullptr);
  int w = 0, h = 0;
  SDL_QueryTexture(back->texture, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 1730);
  EXPECT_EQ(h, 1010);
  EXPECT_FLOAT_EQ(back->uv.w, 1.0f);

  EXPECT_EQ(textures.atlasPages(), 1u);
  const std::size_t balloonPixels = 3 * std::size_t(148) * 249;
  EXPECT_LE(textures.atlasPixels(), 4 * balloonPixels) << "a page sized to the balloons, not to the backdrop";
  SDL_Texture* page = textures.picture(balloons[0])->texture;
  for (const platform::Sprite& b : balloons) {
    const app::SpritePicture* p = textures.picture(b);
    ASSERT_NE(p, nullptr) << b.name;
    EXPECT_EQ(p->texture, page) << b.name << " on the shared page";
    EXPECT_EQ(p->rect.w, 146);
    EXPECT_EQ(p->rect.h, 247);
  }

  // The next scene's first frame wants one balloon (the pause button, say):
  // its page stays, the backdrop goes.
  textures.endFrame();
  ASSERT_TRUE(textures.touch(balloons[0]));
  textures.dropUnwanted();
  EXPECT_TRUE(textures.has(balloons[0]));
  EXPECT_FALSE(textures.has(backdrop));
  EXPECT_EQ(textures.atlasPages(), 1u);
  textures.endFrame();
  textures.dropUnwanted();  // a frame that wants none of them
  EXPECT_EQ(textures.size(), 0u);
  EXPECT_EQ(textures.atlasPages(), 0u);
}

}  // namespace
