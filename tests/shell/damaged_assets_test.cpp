// A damaged file among the shipped assets costs only itself: the home menu
// still opens and plays, and the file gets one line.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/media/audio_library.h"
#include "platform/media/audio_system.h"
#include "platform/sprites/render_list.h"
#include "platform/sprites/sprite_library.h"
#include "support/shipped_game.h"

namespace {

using testing_support::ShippedGame;

std::size_t errorsNaming(const platform::Log& log, const std::string& part) {
  return static_cast<std::size_t>(std::count_if(log.lines().begin(), log.lines().end(), [&](const auto& l) {
    return l.level == platform::LogLevel::Error && l.text.find(part) != std::string::npos;
  }));
}

TEST(DamagedAssets, TheHomeMenuOpensWithADamagedButtonSoundAndPictureAndTheRestPlays) {
  for (const char* picture : {"", "<<< garbage \x01\x02 not a picture", "<svg><path d=\"M0 0 L\"/></svg>"}) {
    SCOPED_TRACE(picture);
    // A button's sound cut to 30 bytes, and the play button's picture.
    ShippedGame g(testing_support::shippedAssetsReplacing(
        {{"sounds/button_down.ogg", std::string("OggS\0\x02", 6) + std::string(24, '\x7f')},
         {"art/ui/play.svg", picture}}));
    ASSERT_TRUE(g.start("Scene1")) << g.lastError();
    g.seconds(1);
    // Every button plays its down sound: the damaged one, over and over.
    for (int i = 0; i < 4; ++i) {
      g.tap(7.62f, 4.0f);  // the sound button
      g.seconds(0.5);
    }
    const platform::Log& log = g.engine.log();
    EXPECT_EQ(errorsNaming(log, "sounds/button_down.ogg"), 1u);
    EXPECT_EQ(errorsNaming(log, "art/ui/play.svg"), 1u);
    EXPECT_EQ(log.errorCount(), 2u) << g.lastError();
    // The rest plays: the music, the other sounds, the other pictures.
    auto& audio = platform::AudioSystem::of(g.engine);
    EXPECT_EQ(audio.count(platform::AudioEventKind::Play, "", "bgs_party"), 1u);
    EXPECT_GE(audio.count(platform::AudioEventKind::OneShot, "", "button_pressed"), 4u);
    EXPECT_EQ(audio.count(platform::AudioEventKind::OneShot, "", "button_down"), 0u);
    const platform::RenderList& list = platform::RenderSystem::of(g.engine).build();
    EXPECT_GT(list.items.size(), 5u);
    for (const auto& item : list.items) {
      if (!item.sprite) continue;
      EXPECT_NE(item.sprite->name, "ui/play");
    }
  }
}

// Where the assets say how big a file is, one past the bounds is refused
// before a byte of it is read: a 200 MB sound costs no 200 MB.
TEST(DamagedAssets, AnAbsurdlyBigFileIsRefusedUnread) {
  std::vector<std::string> read;
  platform::EngineConfig config;
  config.listAssets = [](const std::string& folder) {
    return std::vector<std::string>{folder == "art" ? "art/ui/huge.svg" : "sounds/huge.ogg"};
  };
  config.assetSize = [](const std::string&) { return std::optional<std::uintmax_t>(200'000'000); };
  config.readAsset = [&read](const std::string& path) {
    read.push_back(path);
    return std::optional<std::string>();
  };
  platform::Engine engine(std::move(config));
  auto& sounds = engine.addSystem<platform::AudioLibrary>(engine);
  auto& art = engine.addSystem<platform::SpriteLibrary>(engine);
  ASSERT_TRUE(sounds.named("huge"));
  EXPECT_EQ(sounds.problem("huge"), "a file of 200000000 bytes, more than a sound of the game has");
  ASSERT_NE(art.find("ui/huge"), nullptr);
  EXPECT_FALSE(art.find("ui/huge")->drawable());
  EXPECT_EQ(errorsNaming(engine.log(), "art/ui/huge.svg: a file of 200000000 bytes"), 1u);
  EXPECT_EQ(std::count(read.begin(), read.end(), "sounds/huge.ogg"), 0);
  EXPECT_EQ(std::count(read.begin(), read.end(), "art/ui/huge.svg"), 0);
}

}  // namespace
