#include <gtest/gtest.h>

#include <filesystem>

#include "platform/media/audio_device.h"
#include "platform/media/audio_source.h"
#include "platform/media/audio_system.h"
#include "platform/sprites/ui.h"
#include "shell/game_manager.h"
#include "shell/loading_screen.h"
#include "support/game_fixture.h"

using namespace platform;
using testing_support::GameFixture;

namespace {

// Three tiny scenes: a splash, a home menu named "Scene1" and a play scene.
struct FlowGame : GameFixture {
  explicit FlowGame(std::optional<std::filesystem::path> settingsFile = std::nullopt) {
    if (settingsFile) engine.setSettings(std::make_unique<SettingsStore>(*settingsFile, engine.log()));
    files["sounds/tune.wav"] = testing_support::tinyWav();
    files["splash.json"] = R"({"objects": [{"name": "Splash", "components": [{"type": "SceneSwitch", "time": 2},
        {"type": "AudioSource", "clip": "tune", "playOnAwake": true}]}]})";
    files["home.json"] = R"({"objects": [{"name": "Home"}]})";
    files["play.json"] = R"({"objects": [
        {"name": "Stage", "components": [{"type": "PlayingScene"}]},
        {"name": "BGS", "components": [{"type": "AudioSource", "clip": "tune", "loop": true}]}]})";
    files["quiet.json"] = R"({"objects": [{"name": "Stage", "components": [{"type": "PlayingScene"}]}]})";
    engine.setBuildList(
        BuildList::parse(R"({"scenes": [{"file": "splash.json"}, {"file": "home.json", "name": "Scene1"},
        {"file": "play.json"}, {"file": "quiet.json"}]})",
                         "build.json"));
  }
};

// What the speaker gives out: each clip started, at the loudness of the whole game then.
struct Speaker : AudioDevice {
  std::vector<float> heardAt;  // the master volume at each start
  float master = 1;
  void play(VoiceId, const AudioClip&, float, bool) override { heardAt.push_back(master); }
  void stop(VoiceId) override {}
  void pause(VoiceId) override {}
  void resume(VoiceId) override {}
  void setVolume(VoiceId, float) override {}
  void setMasterVolume(float volume) override { master = volume; }
};

// The splash keeps the stored choice and only a fresh install is given sound
// on; a mute silences the splash's own jingle from the first frame.
TEST(SceneFlow, TheSplashKeepsTheSoundChoiceAndAFreshInstallHasSoundOn) {
  const std::optional<int> stored[] = {std::nullopt, 0, 1};
  for (const std::optional<int> choice : stored) {
    SCOPED_TRACE(choice ? "sounds " + std::to_string(*choice) : "a fresh install");
    FlowGame g;
    auto speaker = std::make_unique<Speaker>();
    Speaker& heard = *speaker;
    AudioSystem::of(g.engine).setDevice(std::move(speaker));
    if (choice) g.engine.settings().set("sounds", *choice);
    ASSERT_TRUE(g.engine.loadSceneNow(0));
    g.frames(1);
    const int expected = choice.value_or(1);
    EXPECT_EQ(g.engine.settings().get("sounds"), expected);
    ASSERT_EQ(heard.heardAt.size(), 1u) << "the jingle";
    EXPECT_EQ(heard.heardAt[0], static_cast<float>(expected));
    g.seconds(2.1);
    EXPECT_EQ(g.engine.sceneIndex(), 1);
    EXPECT_EQ(g.engine.settings().get("sounds"), expected);
    EXPECT_EQ(AudioSystem::of(g.engine).globalVolume(), static_cast<float>(expected));
  }
}

// A grown-up mutes the game; it is launched again on the same data folder.
TEST(SceneFlow, AMuteOutlivesARestart) {
  const auto file = std::filesystem::temp_directory_path() / "party-splash-sound" / "settings.json";
  std::filesystem::remove_all(file.parent_path());
  {
    FlowGame first(file);
    ASSERT_TRUE(first.engine.loadSceneNow(0));
    first.frames(1);
    EXPECT_EQ(first.engine.settings().get("sounds"), 1);
    first.engine.settings().set("sounds", 0);  // what every sound button writes
  }
  FlowGame relaunched(file);
  ASSERT_TRUE(relaunched.engine.loadSceneNow(0));
  relaunched.frames(1);
  EXPECT_EQ(relaunched.engine.settings().get("sounds"), 0);
  EXPECT_EQ(AudioSystem::of(relaunched.engine).globalVolume(), 0.0f);
  std::filesystem::remove_all(file.parent_path());
}

TEST(SceneFlow, TheSplashLeadsHomeAfterItsTime) {
  FlowGame g;
  ASSERT_TRUE(g.engine.loadSceneNow(0));
  g.frames(1);
  EXPECT_EQ(g.engine.settings().get("RateUs"), 0);
  EXPECT_EQ(g.engine.settings().get("escbtn"), 0);
  g.seconds(1.9);
  EXPECT_EQ(g.engine.sceneIndex(), 0);
  g.seconds(0.2);
  EXPECT_EQ(g.engine.sceneIndex(), 1);
  EXPECT_NE(g.engine.find("Home"), nullptr);
}

TEST(SceneFlow, APlaySceneResetsTheMatchingCountersAndQuietensTheTune) {
  FlowGame g;
  GameManager::Instance().Count = 4;
  GameManager::Instance().PlayScene = 3;
  GameManager::Instance().Ballon1 = 2;
  ASSERT_TRUE(g.engine.loadSceneNow(2));
  g.frames(1);
  EXPECT_EQ(GameManager::Instance().Count, 0);
  EXPECT_EQ(GameManager::Instance().PlayScene, 0);
  EXPECT_EQ(GameManager::Instance().Ballon1, 2);  // not this scene's to reset
  // The scene file gives no volume, so 0.3 can come only from the running scene.
  EXPECT_FLOAT_EQ(g.engine.require("BGS").getComponent<AudioSource>().volume, 0.3f);

  // Without "BGS" the counters are still reset, and one error line says why.
  GameManager::Instance().Count = 4;
  g.engine.sendMessage(g.engine.require("Stage"), "next");
  g.frames(2);
  EXPECT_EQ(g.engine.sceneIndex(), 3);
  EXPECT_EQ(GameManager::Instance().Count, 0);
  EXPECT_NE(g.lastError().find("'BGS'"), std::string::npos);
}

TEST(SceneFlow, KeptObjectsMultiplyAndHiddenPanelsGoAfterAFifthOfASecond) {
  FlowGame g;
  g.files["home.json"] = R"({"objects": [{"name": "Keeper", "components": [{"type": "dont"}]},
      {"name": "Panel", "components": [{"type": "HidePanel"}]}, {"name": "bg"},
      {"name": "End", "components": [{"type": "finalscene"}, {"type": "Main"}]}]})";
  ASSERT_TRUE(g.engine.loadSceneNow(1));
  g.frames(1);
  // The kept "Keeper" survives the reload and the scene file makes another, so two are counted:
  // nothing removes the duplicate.
  g.engine.loadScene(1);
  g.frames(2);
  int keepers = 0;
  g.engine.forEachObject([&](SceneObject& o) { keepers += o.name() == "Keeper"; });
  EXPECT_EQ(keepers, 2);

  g.engine.sendMessage(g.engine.require("Panel"), "PanelOff");
  g.seconds(0.15);
  EXPECT_NE(g.engine.find("Panel"), nullptr);
  g.seconds(0.1);
  EXPECT_EQ(g.engine.find("Panel"), nullptr);

  g.engine.sendMessage(g.engine.require("End"), "Fin");
  g.frames(1);
  EXPECT_EQ(g.engine.find("bg"), nullptr);
  g.engine.sendMessage(g.engine.require("End"), "Next");
  g.frames(1);
  EXPECT_EQ(g.engine.sceneIndex(), 2);
}

TEST(SceneFlow, AKeptObjectBelowARootKeepsItsWholeTree) {
  FlowGame g;
  g.files["home.json"] = R"({"objects": [{"name": "Canvas", "children": [{"name": "Panel", "children": [
      {"name": "Music", "components": [{"type": "dont"}]}]}, {"name": "Title"}]}, {"name": "Floor"}]})";
  g.files["play.json"] = R"({"objects": [{"name": "Stage"}]})";
  ASSERT_TRUE(g.engine.loadSceneNow(1));
  g.frames(1);
  g.engine.loadScene(2);
  g.frames(2);
  EXPECT_EQ(g.engine.sceneIndex(), 2);
  // Keeping goes by root: the mark sits on "Music", two levels down, yet "Canvas" survives with
  // "Title" beside it, while the separate root "Floor" goes.
  SceneObject* music = g.engine.findPath("Canvas/Panel/Music");
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->activeInHierarchy());
  EXPECT_NE(g.engine.findPath("Canvas/Title"), nullptr);  // the root survives with all it holds
  EXPECT_EQ(g.engine.find("Floor"), nullptr);
  EXPECT_NE(g.engine.find("Stage"), nullptr);
}

struct BarCase {
  float startFill;
  int framesToPause;     // frames until ad_call shows; -1: never
  int framesAfterPause;  // frames of filling after the pause until the overlay hides
};

// The counts fit a step of 0.01 a frame with the pause due at 0.75. From 0, 75 frames reach it and
// 25 fill the rest. From 0.8 the mark is already passed, so the first frame pauses at 0.81 and 19
// remain. A bar that starts full neither pauses nor hides.
TEST(LoadingBar, FillsByFramesPausesOnceAndHidesItself) {
  const BarCase cases[] = {{0.0f, 75, 25}, {0.8f, 1, 19}, {1.0f, -1, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.startFill);
    GameFixture g;
    ASSERT_TRUE(g.load(R"({"objects": [
        {"name": "Overlay", "components": [{"type": "loading_screen", "bar": "Overlay/Bar", "ad_call": "Ad"}],
         "children": [{"name": "Bar", "components": [{"type": "UIImage", "fillAmount": 0}]}]},
        {"name": "Ad", "active": false}]})"))
        << g.lastError();
    auto& bar = g.engine.require("Bar").getComponent<UIImage>();
    bar.setFillAmount(c.startFill);
    if (c.framesToPause < 0) {
      g.frames(300);
      EXPECT_EQ(bar.fillAmount(), 1.0f);
      EXPECT_EQ(g.engine.find("Ad"), nullptr);
      EXPECT_NE(g.engine.find("Overlay"), nullptr);
      continue;
    }
    // Stopping one frame short and then running one more pins the pause to its exact frame.
    g.frames(c.framesToPause - 1);
    EXPECT_EQ(g.engine.find("Ad"), nullptr);
    g.frames(1);
    EXPECT_NE(g.engine.find("Ad"), nullptr);
    float paused = bar.fillAmount();
    g.frames(89);  // 1.5 s at 60 frames a second, less the frame that resumes
    EXPECT_EQ(bar.fillAmount(), paused);
    g.frames(c.framesAfterPause);
    EXPECT_NE(g.engine.find("Overlay"), nullptr);
    g.frames(1);
    EXPECT_EQ(g.engine.find("Overlay"), nullptr);
    // The overlay is hidden, not destroyed, so the reference to its bar can still be read.
    EXPECT_EQ(bar.fillAmount(), 1.0f);
  }
}

}  // namespace

namespace {

// A bar with no picture to fill: said once, and the cover does not stay up for good.
TEST(LoadingBar, ABarWithoutAnImageIsOneErrorLineAndTheCoverGoes) {
  for (const char* bar : {R"("Overlay/Bar")", "null"}) {
    SCOPED_TRACE(bar);
    GameFixture g;
    ASSERT_TRUE(g.load(std::string(R"({"objects": [
        {"name": "Overlay", "components": [{"type": "loading_screen", "bar": )") +
                       bar + R"(, "ad_call": "Ad"}],
         "children": [{"name": "Bar"}]},
        {"name": "Ad", "active": false}]})"))
        << g.lastError();
    g.frames(60);
    EXPECT_EQ(g.engine.log().errorCount(), 1u);
    EXPECT_NE(g.lastError().find("loading_screen.update on 'Overlay'"), std::string::npos) << g.lastError();
    EXPECT_EQ(g.engine.find("Overlay"), nullptr);
    EXPECT_EQ(g.engine.find("Ad"), nullptr);
  }
}

}  // namespace
