// The party photos on the shipped home menu's wall and in its viewer, played
// by pointer and the back key as a child would, over album folders made here.

#include "shell/photo_wall.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/photo_album.h"
#include "platform/sprites/sprite_library.h"
#include "platform/sprites/sprite_renderer.h"
#include "support/photo_files.h"
#include "support/shipped_game.h"

using namespace platform;
using namespace testing_support;
namespace fs = std::filesystem;

namespace {

class PhotoWallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = scratchFolder("wall");
    folder = dir / "photos";
    restart();
  }
  // A new game whose album is the test's folder.
  void restart() {
    game = std::make_unique<ShippedGame>();
    game->engine.addSystem<PhotoAlbum>(game->engine, folder);
  }
  ShippedGame& g() { return *game; }
  void TearDown() override { fs::remove_all(dir); }

  // Photos 1..n, n the newest.
  void photos(int n) {
    for (int i = 1; i <= n; ++i) writePhotoFile(folder, photoName(i), photoPng(32, 18));
  }
  void openHome() {
    ASSERT_TRUE(g().start("Scene1"));
    g().seconds(0.1);
  }
  // A tap a little off the centre of an object, then a moment for its button to answer.
  void tapOn(const std::string& path) {
    const Vec3 p = g().engine.findPath(path)->position();
    g().tap(p.x + 0.3f, p.y - 0.2f);
    g().seconds(0.5);
  }
  bool shown(const std::string& path) { return g().engine.findPath(path)->activeInHierarchy(); }
  std::string spriteOf(const std::string& path) {
    return g().engine.findPath(path)->getComponent<SpriteRenderer>().sprite.name();
  }
  std::string inViewer() { return spriteOf("Photo Viewer/Photo/Picture"); }
  // Taps each arrow in turn; after each, the viewer shows the photo given.
  void stepThrough(const std::vector<std::pair<std::string, int>>& steps) {
    for (const auto& [arrow, shownAfter] : steps) {
      SCOPED_TRACE(arrow);
      tapOn("Photo Viewer/" + arrow);
      EXPECT_EQ(inViewer(), photo(shownAfter));
    }
  }
  static std::string photo(int n) { return "photos/" + photoName(n); }

  std::unique_ptr<ShippedGame> game;
  fs::path dir, folder;
};

TEST_F(PhotoWallTest, WithoutAPhotoTheWallHasNoFrame) {
  openHome();
  EXPECT_FALSE(shown("Photo Frame"));
  g().tap(5.52f, 1.9f);
  g().seconds(0.5);
  EXPECT_FALSE(shown("Photo Viewer"));
  EXPECT_EQ(g().engine.log().errorCount(), 0u);
}

TEST_F(PhotoWallTest, TheNewestPhotoHangsFramedFillingTheFramesWindow) {
  photos(3);
  openHome();
  ASSERT_TRUE(shown("Photo Frame"));
  EXPECT_EQ(spriteOf("Photo Frame/Photo"), photo(3));
  const SpriteBounds b = g().engine.findPath("Photo Frame/Photo")->getComponent<SpriteRenderer>().worldBounds();
  EXPECT_NEAR(b.size().x, 2.56f, 1e-3f);
  EXPECT_NEAR(b.size().y, 1.44f, 1e-3f);
  // Inside the frame's window, over the painted picture it covers.
  EXPECT_NEAR(b.center().x, 5.52f, 1e-3f);
  EXPECT_NEAR(b.center().y, 2.16f, 1e-3f);
}

TEST_F(PhotoWallTest, APhotoWrittenWhileTheMenuIsShownHangsAtOnce) {
  openHome();
  ASSERT_FALSE(shown("Photo Frame"));
  struct StillCamera : PhotoCamera {
    std::optional<PhotoPixels> draw(int, int, std::string&) override {
      PhotoPixels p;
      p.width = 16;
      p.height = 9;
      p.rgb.assign(16 * 9 * 3, 120);
      return p;
    }
    std::string encodePng(const PhotoPixels& p) override { return app::encodePhotoPng(p); }
  };
  PhotoAlbum& album = *PhotoAlbum::find(g().engine);
  album.setCamera(std::make_unique<StillCamera>());
  ASSERT_TRUE(album.take());
  album.finishWriting();
  g().frames(1);
  ASSERT_TRUE(shown("Photo Frame"));
  EXPECT_EQ(spriteOf("Photo Frame/Photo"), "photos/" + album.photos().front().filename().string());
}

TEST_F(PhotoWallTest, TheViewerShowsThePhotosNewestFirstRoundAndRoundAndCloses) {
  photos(3);
  openHome();
  tapOn("Photo Frame");
  ASSERT_TRUE(shown("Photo Viewer"));
  EXPECT_EQ(inViewer(), photo(3));
  EXPECT_TRUE(shown("Photo Viewer/Next"));
  EXPECT_TRUE(shown("Photo Viewer/Previous"));
  const SpriteBounds b =
      g().engine.findPath("Photo Viewer/Photo/Picture")->getComponent<SpriteRenderer>().worldBounds();
  EXPECT_NEAR(b.size().x, 10.24f, 1e-3f);

  stepThrough({{"Next", 2}, {"Next", 1}, {"Next", 3}, {"Previous", 1}, {"Previous", 2}});

  // The shade takes a tap meant for the menu behind it.
  g().tap(1.9f, -1.35f);
  g().seconds(0.5);
  EXPECT_FALSE(g().engine.log().contains("play game"));

  tapOn("Photo Viewer/Close");
  EXPECT_FALSE(shown("Photo Viewer"));
  EXPECT_TRUE(shown("Photo Frame"));
  EXPECT_EQ(spriteOf("Photo Frame/Photo"), photo(3));
  EXPECT_EQ(g().engine.log().errorCount(), 0u);
}

TEST_F(PhotoWallTest, TheBackKeyClosesTheViewerAndOnlyTheNextOneReachesTheMenu) {
  photos(1);
  openHome();
  tapOn("Photo Frame");
  ASSERT_TRUE(shown("Photo Viewer"));
  // One photo: nothing to step to.
  EXPECT_FALSE(shown("Photo Viewer/Next"));
  EXPECT_FALSE(shown("Photo Viewer/Previous"));

  g().pressKeyBack();
  g().seconds(0.3);
  EXPECT_FALSE(shown("Photo Viewer"));
  EXPECT_FALSE(shown("Rate Dialog"));
  EXPECT_FALSE(shown("Exit Dialog"));

  g().pressKeyBack();
  g().seconds(0.3);
  EXPECT_TRUE(shown("Rate Dialog") || shown("Exit Dialog"));
}

TEST_F(PhotoWallTest, APhotoThatCannotBeShownIsSkippedWithOneErrorLine) {
  struct Case {
    const char* what;
    std::string bytes;
    bool vanishesWhileViewing;
    const char* why;
  };
  const Case cases[] = {
      {"damaged", photoPng(32, 18).substr(0, 60), false, "the file is cut short"},
      {"empty", "", false, "the file is empty"},
      {"missing", photoPng(32, 18), true, "the file is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder);
    restart();
    writePhotoFile(folder, photoName(1), photoPng(32, 18));
    writePhotoFile(folder, photoName(2), c.bytes);
    writePhotoFile(folder, photoName(3), photoPng(32, 18));
    openHome();
    tapOn("Photo Frame");
    ASSERT_TRUE(shown("Photo Viewer"));
    if (c.vanishesWhileViewing) fs::remove(folder / photoName(2));

    EXPECT_EQ(inViewer(), photo(3));
    stepThrough({{"Next", 1}, {"Next", 3}, {"Previous", 1}, {"Previous", 3}});
    EXPECT_EQ(g().engine.log().errorCount(), 1u);
    EXPECT_TRUE(g().engine.log().contains("party photo " + photo(2) + " skipped: " + c.why));
  }
}

TEST_F(PhotoWallTest, ANewestPhotoThatCannotBeShownLeavesTheFrameToTheOneBefore) {
  photos(2);
  writePhotoFile(folder, photoName(3), "not a picture at all");
  openHome();
  EXPECT_EQ(spriteOf("Photo Frame/Photo"), photo(2));
  EXPECT_EQ(g().engine.log().errorCount(), 1u);
}

}  // namespace
