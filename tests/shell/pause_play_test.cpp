// Both pause menus played on shipped stage scenes by pointer input and the
// back key, as a child (and now and then a grown-up) would.

#include <gtest/gtest.h>

#include "platform/media/application.h"
#include "platform/media/audio_system.h"
#include "platform/physics/collider.h"
#include "shell/grown_up_gate.h"
#include "shell/links_fun.h"
#include "shell/pause_menu_new.h"
#include "shell/paused_menu.h"
#include "support/shipped_game.h"

using namespace platform;
using testing_support::ShippedGame;

namespace {

constexpr float kPauseX = -7.6f, kPauseY = 3.95f;

// A tap, then a moment for the button to answer.
void tap(ShippedGame& g, float x, float y, double settle = 0.4) {
  g.tap(x, y);
  g.seconds(settle);
}

void tapOn(ShippedGame& g, const std::string& path, double settle = 0.4) {
  const Vec3 p = g.engine.findPath(path)->position();
  tap(g, p.x, p.y, settle);
}

bool shown(ShippedGame& g, const std::string& path) { return g.engine.findPath(path)->activeInHierarchy(); }

// From the splash (which holds the link settings) straight into a stage.
void enterStage(ShippedGame& g, int index) {
  ASSERT_TRUE(g.engine.loadSceneNow(0));
  g.seconds(0.1);
  ASSERT_TRUE(g.engine.loadSceneNow(index));
  g.seconds(1);
}

void passTheGate(ShippedGame& g) {
  const GrownUpGate* gate = GrownUpGate::find(g.engine);
  ASSERT_TRUE(gate && gate->isOpen());
  for (char digit : std::to_string(gate->answer())) tapOn(g, std::string("Grown-up Gate/Gate Panel/Card/Keypad/Key ") + digit);
}

TEST(PausePlay, EveryStageCarriesAPauseMenuInItsFreeCornerAndAGate) {
  ShippedGame g;
  int panels = 0, fans = 0;
  for (int i = testing_support::kFirstStage; i < g.engine.buildList().size(); ++i) {
    SCOPED_TRACE(g.engine.buildList().scenes[i].file);
    ASSERT_TRUE(g.engine.loadSceneNow(i));
    g.seconds(0.05);  // a toolkit button fits its collider on its first frame
    SceneObject* button = g.engine.find("Pause Button");
    if (button) {
      ++panels;
      EXPECT_NE(g.engine.findPath("Pause Panel")->findComponent<Paused_Menu>(), nullptr);
    } else {
      ++fans;
      button = &g.engine.require("PauseBtn");
      EXPECT_NE(g.engine.findComponent<Pause_Menu_New>(), nullptr);
      EXPECT_NE(g.engine.findComponent<Links_Fun>(), nullptr);
      for (const char* name : {"rate", "back", "home", "restart", "close", "fb"})
        EXPECT_NE(button->findChild(name), nullptr) << name;
    }
    const OrientedBox box = button->getComponent<BoxCollider>().worldBox();
    EXPECT_GE(box.half.x * 2, 1.3f);
    EXPECT_LT(box.boundsMax().x, -6.4f);
    EXPECT_GT(box.boundsMin().y, 2.9f);
    EXPECT_GT(box.boundsMin().x, -8.89f);
    EXPECT_LT(box.boundsMax().y, 5.0f);
    EXPECT_NE(GrownUpGate::find(g.engine), nullptr);
  }
  EXPECT_GT(panels, 0);
  EXPECT_GT(fans, 0);
}

TEST(PausePlay, ThePanelOfTheMatchingStage) {
  ShippedGame g;
  enterStage(g, 2);
  const std::vector<std::string>& links = Application::of(g.engine).openedLinks();

  tap(g, kPauseX, kPauseY);
  ASSERT_TRUE(shown(g, "Pause Panel"));
  // A grown-up rates the game: through the gate.
  tapOn(g, "Pause Panel/Card/Rate");
  EXPECT_TRUE(shown(g, "Grown-up Gate/Gate Panel"));
  EXPECT_TRUE(links.empty());
  EXPECT_EQ(g.engine.settings().get("RateUs"), 0);
  passTheGate(g);
  EXPECT_FALSE(shown(g, "Grown-up Gate/Gate Panel"));
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links[0].rfind("https://", 0), 0u);
  EXPECT_EQ(g.engine.settings().get("RateUs"), 1);

  // The back key resumes, and pauses again.
  g.pressKeyBack();
  g.seconds(0.3);
  EXPECT_FALSE(shown(g, "Pause Panel"));
  EXPECT_TRUE(g.engine.log().contains("cross button + resume"));
  g.pressKeyBack();
  EXPECT_TRUE(shown(g, "Pause Panel"));

  tapOn(g, "Pause Panel/Card/Home", 0.2);  // the press shows (a grow and back) before it acts
  EXPECT_TRUE(g.engine.log().contains("Go to the Home Screen (MainMenu)"));
  g.seconds(0.3);
  EXPECT_FALSE(shown(g, "Pause Panel"));
  EXPECT_EQ(g.engine.sceneIndex(), 2);
  g.seconds(0.75);
  EXPECT_EQ(g.engine.sceneIndex(), 1);
  EXPECT_EQ(g.engine.sceneName(), "Scene1");
  EXPECT_EQ(g.engine.log().errorCount(), 1u) << "the resume's line, nothing else";
}

TEST(PausePlay, TheFanOfTheBathStage) {
  ShippedGame g;
  enterStage(g, 3);
  const std::vector<std::string>& links = Application::of(g.engine).openedLinks();

  tap(g, kPauseX, kPauseY, 0.6);
  const Vec3 home = g.engine.findPath("PauseBtn/home")->position();
  EXPECT_GT(home.x, kPauseX + 1.3f) << "home stands a finger's width beside the pause button";
  EXPECT_LT(home.x + 0.7f, -4.0f);
  // The social page asks for a grown-up; closing the gate opens nothing.
  tapOn(g, "PauseBtn/fb");
  EXPECT_TRUE(shown(g, "Grown-up Gate/Gate Panel"));
  tapOn(g, "Grown-up Gate/Gate Panel/Card/Close");
  EXPECT_FALSE(shown(g, "Grown-up Gate/Gate Panel"));
  EXPECT_TRUE(links.empty());

  tapOn(g, "PauseBtn/close", 0.6);
  EXPECT_NEAR(g.engine.findPath("PauseBtn/home")->position().x, kPauseX, 1e-3);
  tap(g, home.x, home.y);  // closed: where "home" stood, nothing
  EXPECT_EQ(g.engine.sceneIndex(), 3);

  // The back key opens and closes it too.
  g.pressKeyBack();
  g.seconds(0.6);
  EXPECT_NEAR(g.engine.findPath("PauseBtn/home")->position().x, home.x, 1e-3);
  g.pressKeyBack();
  g.seconds(0.6);
  EXPECT_NEAR(g.engine.findPath("PauseBtn/home")->position().x, kPauseX, 1e-3);

  // Home passes through the splash, which keeps a grown-up's mute.
  g.engine.settings().set("sounds", 0);
  AudioSystem::of(g.engine).setGlobalVolume(0);
  tap(g, kPauseX, kPauseY, 0.6);
  tap(g, home.x, home.y, 0.2);
  EXPECT_EQ(g.engine.sceneIndex(), 3);
  g.seconds(0.35);
  EXPECT_EQ(g.engine.sceneIndex(), 0);
  g.seconds(0.1);
  EXPECT_EQ(g.engine.settings().get("sounds"), 0);
  g.seconds(3.1);
  EXPECT_EQ(g.engine.sceneIndex(), 1);
  EXPECT_EQ(g.engine.settings().get("sounds"), 0);
  EXPECT_EQ(AudioSystem::of(g.engine).globalVolume(), 0.0f);
  EXPECT_EQ(g.engine.log().errorCount(), 0u);
}

}  // namespace
