#include <gtest/gtest.h>

#include "platform/media/audio_source.h"
#include "platform/sprites/ui.h"
#include "shell/game_manager.h"
#include "shell/loading_screen.h"
#include "support/game_fixture.h"

using namespace platform;
using testing_support::GameFixture;

namespace {

// Three tiny scenes: a splash, a home menu named "Scene1" and a play scene.
struct FlowGame : GameFixture {
  FlowGame() {
    files["sounds/tune.wav"] = testing_support::tinyWav();
    files["splash.json"] = R"({"objects": [{"name": "Splash", "components": [{"type": "SceneSwitch", "time": 2}]}]})";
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

TEST(SceneFlow, TheSplashTurnsSoundOnAndLeadsHomeAfterItsTime) {
  FlowGame g;
  g.engine.settings().set("sounds", 0);  // switched off in an earlier run
  ASSERT_TRUE(g.engine.loadSceneNow(0));
  g.frames(1);
  EXPECT_EQ(g.engine.settings().get("sounds"), 1);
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
