// Texture memory follows the art: small pictures share an atlas page made as
// big as they need (and pictures shown later, one at a time, one of their own), a backdrop gets a texture of exactly
// its own size rather than a page (most of it empty) to itself, and a new scene lets go of what it does not show,
// handing the old scene's textures on to its own art.

#include "app/window/sprite_textures.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/window/game_window.h"
#include "app/window/screen_mapping.h"
#include "app/window/sdl_context.h"
#include "platform/sprites/sprite_library.h"
#include "support/offscreen_window.h"
#include "support/probe.h"

namespace {

platform::Sprite svgSprite(testing_support::TestGame& game, const std::string& name, int w, int h,
                           const std::string& svg) {
  platform::Sprite s;
  s.name = "test/" + name;
  s.assetPath = "art/test/" + name + ".svg";
  s.pixelWidth = w;
  s.pixelHeight = h;
  game.files[s.assetPath] = svg;
  return s;
}

// The colour at the middle of a picture, drawn over the whole screen.
SDL_Color middleOf(SDL_Renderer* renderer, const app::SpritePicture& picture) {
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, picture.texture, &picture.rect, nullptr);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  SDL_Rect one{w / 2, h / 2, 1, 1};
  Uint8 rgba[4] = {0, 0, 0, 0};
  SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, rgba, 4);
  return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

std::string rectSvg(int w, int h, const char* colour) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
         "\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) + "\"><rect width=\"" + std::to_string(w) +
         "\" height=\"" + std::to_string(h) + "\" fill=\"" + colour + "\"/></svg>";
}

// An off-screen window, a game for the files, and its pictures' textures.
class SpriteTexturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string why = testing_support::openOffscreen(sdl, window, 320, 180); !why.empty())
      GTEST_SKIP() << "no off-screen surface on this machine: " << why;
    store = std::make_unique<app::SpriteTextures>(window->renderer(), game.engine);
    store->setPixelsPerUnit(platform::kPixelsPerUnit);
  }

  std::unique_ptr<app::SdlContext> sdl;
  std::unique_ptr<app::GameWindow> window;
  testing_support::TestGame game;
  std::unique_ptr<app::SpriteTextures> store;  // gone before the window and the game
};

TEST_F(SpriteTexturesTest, PagesAreSizedToTheArtABackdropHasItsOwnTextureAndUnwantedArtGoes) {
  app::SpriteTextures& textures = *store;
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
  std::vector<const platform::Sprite*> again;
  textures.dropUnwanted(again);
  EXPECT_TRUE(again.empty()) << "a third of the page is wanted: it stays as it is";
  EXPECT_TRUE(textures.has(balloons[0]));
  EXPECT_FALSE(textures.has(backdrop));
  EXPECT_EQ(textures.atlasPages(), 1u);
  textures.endFrame();
  textures.dropUnwanted(again);  // a frame that wants none of them
  EXPECT_EQ(textures.size(), 0u);
  EXPECT_EQ(textures.atlasPages(), 0u);
}

TEST_F(SpriteTexturesTest, ANewSceneDrawsItsArtOnTheOldScenesTexturesOfTheSameSize) {
  app::SpriteTextures& textures = *store;
  platform::Sprite oldBackdrop = svgSprite(game, "old", 1730, 1010, rectSvg(1730, 1010, "#ff0000"));
  platform::Sprite newBackdrop = svgSprite(game, "new", 1730, 1010, rectSvg(1730, 1010, "#0000ff"));
  platform::Sprite tallBackdrop = svgSprite(game, "tall", 1730, 1300, rectSvg(1730, 1300, "#00ff00"));
  platform::Sprite oldCup = svgSprite(game, "old_cup", 300, 300, rectSvg(300, 300, "#ff0000"));
  platform::Sprite newCup = svgSprite(game, "new_cup", 290, 290, rectSvg(290, 290, "#0000ff"));
  platform::Sprite tinyStar = svgSprite(game, "star", 20, 20, rectSvg(20, 20, "#ffff00"));

  textures.prepare({&oldBackdrop, &oldCup});
  SDL_Texture* backdropTexture = textures.picture(oldBackdrop)->texture;
  SDL_Texture* pageTexture = textures.picture(oldCup)->texture;

  // The next scene: a backdrop of the same size, a cup a little smaller.
  std::vector<const platform::Sprite*> again;
  textures.endFrame();
  textures.dropUnwanted(again);
  textures.prepare({&newBackdrop, &newCup});
  const app::SpritePicture* back = textures.picture(newBackdrop);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->texture, backdropTexture) << "the old backdrop's texture, drawn over";
  EXPECT_EQ(textures.picture(newCup)->texture, pageTexture) << "the old page, the new cup on it";
  SDL_Color middle = middleOf(window->renderer(), *back);
  EXPECT_EQ(middle.b, 255);
  EXPECT_EQ(middle.r, 0) << "none of the old backdrop shows through";
  EXPECT_EQ(textures.spareTextures(), 0u);

  // And one whose art fits none of them: new textures, and the old ones go.
  textures.endFrame();
  textures.dropUnwanted(again);
  EXPECT_EQ(textures.spareTextures(), 2u);
  textures.prepare({&tallBackdrop, &tinyStar});
  // Its own size, not the old backdrop's (a freed texture's address may come back for a new one).
  int w = 0, h = 0;
  SDL_QueryTexture(textures.picture(tallBackdrop)->texture, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 1730);
  EXPECT_EQ(h, 1300);
  EXPECT_EQ(middleOf(window->renderer(), *textures.picture(tallBackdrop)).g, 255);
  EXPECT_EQ(textures.spareTextures(), 0u);
  EXPECT_EQ(middleOf(window->renderer(), *textures.picture(tinyStar)).g, 255) << "the star is yellow";
  EXPECT_LE(textures.atlasPixels(), std::size_t(512) * 512)
      << "one page for the star (and what follows it), no old one kept";
}

TEST_F(SpriteTexturesTest, APageTheNewSceneWantsLittleOfGoesAndItsWantedPicturesJoinTheNewArt) {
  app::SpriteTextures& textures = *store;
  // A scene's art and the pause button, on one page.
  std::vector<platform::Sprite> oldArt;
  for (int i = 0; i < 8; ++i)
    oldArt.push_back(svgSprite(game, "old" + std::to_string(i), 200, 200, rectSvg(200, 200, "#ff0000")));
  platform::Sprite pause = svgSprite(game, "pause", 60, 60, rectSvg(60, 60, "#00ff00"));
  std::vector<platform::Sprite> newArt;
  for (int i = 0; i < 8; ++i)
    newArt.push_back(svgSprite(game, "new" + std::to_string(i), 190, 190, rectSvg(190, 190, "#0000ff")));
  std::vector<const platform::Sprite*> first{&pause};
  for (const platform::Sprite& s : oldArt) first.push_back(&s);
  textures.prepare(first);
  ASSERT_EQ(textures.atlasPages(), 1u);
  SDL_Texture* oldPage = textures.picture(pause)->texture;

  // The next scene's first frame: the pause button is all it wants of that page.
  textures.endFrame();
  ASSERT_TRUE(textures.touch(pause));
  std::vector<const platform::Sprite*> wanted;
  for (const platform::Sprite& s : newArt) wanted.push_back(&s);
  textures.dropUnwanted(wanted);
  ASSERT_EQ(wanted.size(), newArt.size() + 1);
  EXPECT_EQ(wanted.back(), &pause) << "the button is made again with the new art";
  EXPECT_FALSE(textures.has(pause));
  EXPECT_EQ(textures.atlasPages(), 0u) << "the old page is kept aside for the new art, not for the button";
  textures.prepare(wanted);
  EXPECT_EQ(textures.atlasPages(), 1u) << "one page for the new art and the button";
  const app::SpritePicture* button = textures.picture(pause);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->texture, textures.picture(newArt[0])->texture);
  EXPECT_EQ(button->texture, oldPage) << "the old page, drawn over";
  EXPECT_EQ(middleOf(window->renderer(), *button).g, 255);
  EXPECT_EQ(middleOf(window->renderer(), *textures.picture(newArt[3])).b, 255);
}

TEST_F(SpriteTexturesTest, AScenesArtIsPackedOnAPageItFillsAndPicturesShownLaterShareOne) {
  app::SpriteTextures& textures = *store;
  // Wide, low pictures that a square page would leave half empty.
  std::vector<platform::Sprite> banners;
  for (int i = 0; i < 6; ++i)
    banners.push_back(
        svgSprite(game, "banner" + std::to_string(i), 300 + 10 * i, 60, rectSvg(300 + 10 * i, 60, "#ff6b8b")));
  std::vector<const platform::Sprite*> scene;
  for (const platform::Sprite& b : banners) scene.push_back(&b);
  textures.prepare(scene);
  EXPECT_EQ(textures.atlasPages(), 1u);
  std::size_t art = 0;
  for (const platform::Sprite& b : banners) {
    const app::SpritePicture* p = textures.picture(b);
    ASSERT_NE(p, nullptr) << b.name;
    EXPECT_EQ(middleOf(window->renderer(), *p).r, 255) << b.name;
    art += std::size_t(b.pixelWidth + 2) * std::size_t(b.pixelHeight + 2);
  }
  EXPECT_LE(textures.atlasPixels() * 4, art * 5) << "the page is no bigger than the art on it needs";

  // Three pictures the scene shows later, one at a time: one more page, which they share.
  const std::size_t before = textures.atlasPixels();
  std::vector<platform::Sprite> later;
  for (int i = 0; i < 3; ++i)
    later.push_back(svgSprite(game, "prize" + std::to_string(i), 120, 120, rectSvg(120, 120, "#0000ff")));
  SDL_Texture* shared = nullptr;
  for (const platform::Sprite& prize : later) {
    const app::SpritePicture* p = textures.picture(prize);
    ASSERT_NE(p, nullptr) << prize.name;
    if (!shared) shared = p->texture;
    EXPECT_EQ(p->texture, shared) << prize.name;
    EXPECT_EQ(middleOf(window->renderer(), *p).b, 255) << prize.name;
  }
  EXPECT_EQ(textures.atlasPages(), 2u);
  EXPECT_GT(textures.atlasPixels(), before);
}

// The art follows the screen's density up to a 1920 x 1080 screen's: beyond
// it the pictures are stretched rather than drawn bigger (their memory would
// grow with the square of the screen's size).
TEST_F(SpriteTexturesTest, ArtIsDrawnAtTheScreensDensityUpToAFullHdScreens) {
  platform::Sprite sprite = svgSprite(game, "wide", 1000, 500, rectSvg(1000, 500, "#62a9f5"));
  struct Case {
    int w, h;
    SDL_Point art;
  };
  const Case cases[] = {
      {1024, 768, {576, 288}},    // 4:3 shows more height: a lower density
      {1280, 720, {720, 360}},    //
      {1920, 1080, {1080, 540}},  // the cap
      {2560, 1440, {1080, 540}},  //
      {3840, 2160, {1080, 540}},  //
      {1440, 3200, {810, 405}},   // a tall phone held upright: the 16:9 picture across its width
  };
  for (const Case& c : cases) {
    store->setPixelsPerUnit(app::ScreenMapping::forScene(game.engine, c.w, c.h).pixelsPerUnit);
    const SDL_Point art = store->pixelSize(sprite);
    EXPECT_EQ(art.x, c.art.x) << c.w << "x" << c.h;
    EXPECT_EQ(art.y, c.art.y) << c.w << "x" << c.h;
    const app::SpritePicture* picture = store->picture(sprite);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->rect.w, c.art.x) << "drawn at that size";
  }
}

}  // namespace
