// The two pause menus on small fixture scenes: where each press leads and
// when, what it logs, what it locks.

#include <gtest/gtest.h>

#include <algorithm>

#include "input/button/pivra_button.h"
#include "platform/media/ad_networks.h"
#include "platform/media/application.h"
#include "platform/media/audio_system.h"
#include "platform/physics/collider.h"
#include "platform/sprites/ui.h"
#include "shell/ads_ids.h"
#include "shell/pause_menu_new.h"
#include "shell/paused_menu.h"
#include "support/game_fixture.h"

using namespace platform;
using testing_support::GameFixture;

namespace {

const char* kCamera = R"({"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
                          "components": [{"type": "Camera"}]})";

// Builds one child of the panel, placed relative to it. The action is named in "ActionUp" and goes
// to the object "Pause Panel", so it must be a method that the panel's Paused_Menu answers to.
std::string panelButton(const char* name, float x, float y, const char* action, bool active = true) {
  return std::string(R"({"name": ")") + name + R"(", "active": )" + (active ? "true" : "false") + R"(, "position": [)" +
         std::to_string(x) + ", " + std::to_string(y) +
         R"(, -0.1], "components": [{"type": "BoxCollider", "size": [1.4, 1.4, 0.2]},
            {"type": "PivraButton", "targetObject": "Pause Panel", "targetScale": 1, "ActionUp": ")" +
         action + R"("}]})";
}

// A stage with the pause panel: the pause button in the corner shows it. The
// buttons do not grow when pressed, so a tap acts on its release frame.
std::string panelStage() {
  // Depth decides who gets a press, the nearest to the camera at z = -10 winning. The stage lies
  // at 0, the pause button at -4, the shade at -6 + 0.5 = -5.5 and the panel's buttons at -6.1. An
  // open panel therefore covers the pause button as well as the stage.
  return std::string(R"({"objects": [)") + kCamera + R"(,
    {"name": "Stage", "components": [{"type": "BoxCollider", "size": [30, 20, 0.1]}]},
    {"name": "Pause Button", "position": [-7.75, 3.95, -4], "components": [
       {"type": "BoxCollider", "size": [1.6, 1.6, 0.2]},
       {"type": "PivraButton", "targetObject": "Pause Button", "targetScale": 1, "ActionUp": "Show"},
       {"type": "ShowHide", "target": "Pause Panel"}, {"type": "PauseBackKey", "panel": "Pause Panel"}]},
    {"name": "Pause Panel", "active": false, "position": [0, 0, -6], "components": [{"type": "Paused_Menu",
       "Buttons": ["Pause Panel/Home", "Pause Panel/Back", "Pause Panel/Restart", "Pause Panel/Resume",
                   "Pause Panel/Sound On", "Pause Panel/Sound Off", "Pause Panel/Rate", "Pause Panel/More"],
       "soundOn": "Pause Panel/Sound On", "soundOff": "Pause Panel/Sound Off"}], "children": [
       {"name": "Shade", "position": [0, 0, 0.5], "components": [{"type": "BoxCollider", "size": [30, 20, 0.1]}]},
       )" +
         panelButton("Home", -3, 0, "Home_Fun") + "," + panelButton("Back", 0, 0, "Back_Fun") + "," +
         panelButton("Restart", 3, 0, "Restart_Fun") + "," + panelButton("Resume", 0, 2.5, "PanelOff") + "," +
         panelButton("Sound Off", -3, -2.5, "Disable_sounds") + "," +
         panelButton("Sound On", -3, -2.5, "enable_sounds", false) + "," +
         panelButton("Rate", 0, -2.5, "GoingToStore") + "," + panelButton("More", 3, -2.5, "More_Page") + R"(]}]})";
}

// The collider starts disabled: a folded button lies on the pause button and must not take its
// presses. Opening the fan switches it on.
std::string fanButton(const char* name, bool active = true) {
  return std::string(R"({"name": ")") + name + R"(", "active": )" + (active ? "true" : "false") +
         R"(, "scale": [0.43, 0.43, 1], "components": [
            {"type": "BoxCollider", "size": [1.6, 1.6, 0.2], "enabled": false}, {"type": "Pause_Menu_Get_Name"}]})";
}

// A stage with the fan: five buttons under "PauseBtn", which is scaled by two.
std::string fanStage(bool right) {
  // The parent's scale of two applies to the children's offsets and sizes as well: a local offset
  // of 0.86 is 1.72 in the scene, and a fan button's collider is 1.6 * 0.43 * 2 = 1.376 wide.
  // "Morvel" must match a key under "social" in the links file.
  return std::string(R"({"objects": [)") + kCamera + R"(,
    {"name": "Stage", "components": [{"type": "Links_Fun", "currentAccount": "Morvel"}]},
    {"name": "PauseBtn", "position": [-7.75, 3.95, -4], "scale": [2, 2, 1], "components": [
       {"type": "BoxCollider", "size": [0.8, 0.8, 0.1]}, {"type": "Pause_Menu_Get_Name"},
       {"type": "Pause_Menu_New", "Right": )" +
         (right ? "true" : "false") + R"(}, {"type": "PauseBackKey"}],
     "children": [{"name": "Pause Face"}, )" +
         fanButton("restart") + "," + fanButton("back") + "," + fanButton("rate") + "," + fanButton("close") + "," +
         fanButton("home") + "," + fanButton("fb", false) + R"(]}]})";
}

// Tests build this themselves instead of naming it in TEST_F, so a loop can give every case a new
// engine and one test can run two games side by side.
struct PauseGame : GameFixture {
  PauseGame() {
    // storePrefix followed by the applicationId from build.json gives the same address as
    // AdsIds::appId below, the one that the rate tests expect.
    files["settings/links.json"] = R"({"grownUpGate": false, "storePrefix": "https://store.example/app?id=",
        "privacyPolicy": "https://example.org/privacy", "moreGames": "https://store.example/dev?id=party",
        "document": "https://example.org/about", "social": {"Morvel": "https://social.example/morvel"}})";
    files["settings/build.json"] = R"({"applicationId": "org.example.party"})";
    files["splash.json"] = R"({"objects": [{"name": "Splash"}]})";
    files["home.json"] = R"({"objects": [{"name": "Home"}]})";
    files["panel.json"] = panelStage();
    files["fan.json"] = fanStage(false);
    files["fan_right.json"] = fanStage(true);
    // The indexes that the tests use: 0 splash, 1 home, 2 and 3 the panel stage, 4 the fan and 5
    // the fan to the other side. The panel stage is listed twice so that there is a previous stage
    // to go back to and a next one to carry the sound setting into.
    engine.setBuildList(BuildList::parse(R"({"scenes": [{"file": "splash.json"},
        {"file": "home.json", "name": "Scene1"}, {"file": "panel.json"}, {"file": "panel.json"},
        {"file": "fan.json"}, {"file": "fan_right.json"}]})",
                                         "build.json"));
    AdsIds::appId = "https://store.example/app?id=org.example.party";
    AdsIds::moreGames = "https://store.example/dev?id=party";
  }
  void open(int index) {
    // A failed ASSERT leaves only this function, so the calling test would go on without its
    // scene.
    ASSERT_TRUE(engine.loadSceneNow(index)) << lastError();
    frames(1);
  }
  // The path must name an object of the loaded scene. Inactive ones are found too, which the
  // checks on the hidden panel rely on.
  SceneObject& at(const char* path) { return *engine.findPath(path); }
  // Aims at where the object is at this moment. A fan button that is still moving would be a
  // moving target, so tests let the fan settle before they tap one.
  void tapOn(const char* path) {
    Vec3 p = at(path).position();
    tap(p.x, p.y);
  }
  bool colliderOn(const char* path) { return at(path).getComponent<BoxCollider>().isEnabled(); }
  const std::vector<std::string>& links() { return Application::of(engine).openedLinks(); }
};

// Each case follows one press through its stages: the lock at once, the panel hidden after 0.2 s
// and the scene loaded after 1 s. The waits stop just short of each moment and then just past it.
TEST(PausePanel, LeavingHidesThePanelAtAFifthOfASecondAndLoadsAtOneSecond) {
  struct Case {
    const char* button;
    int from;
    const char* line;
    int lands;
  };
  // The log text is compared exactly, so the trailing spaces in some lines belong to it.
  const Case cases[] = {{"Pause Panel/Home", 3, "Go to the Home Screen (MainMenu)", 1},
                        {"Pause Panel/Back", 3, "Go to the Previous Page ", 2},
                        {"Pause Panel/Back", 2, "Go to the Previous Page ", 1},  // the first stage goes home
                        {"Pause Panel/Restart", 3, "Reload the Current Scene ", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " from " + std::to_string(c.from));
    PauseGame g;
    g.open(c.from);
    g.tapOn("Pause Button");
    ASSERT_TRUE(g.at("Pause Panel").activeSelf());
    // Restart lands on the index it left, 3, so the index alone cannot show a reload. This
    // reference turns false once the old stage object is gone.
    ObjectRef before = g.engine.find("Stage");
    g.tapOn(c.button);  // the release comes at the second frame
    EXPECT_EQ(g.infoLines().back(), c.line);
    EXPECT_FALSE(g.colliderOn("Pause Panel/Resume")) << "a second press goes nowhere";
    g.seconds(0.15);
    EXPECT_TRUE(g.at("Pause Panel").activeSelf());
    g.seconds(0.1);
    EXPECT_FALSE(g.at("Pause Panel").activeSelf());
    g.pressKeyBack();  // leaving: the back key does not bring the panel back
    EXPECT_FALSE(g.at("Pause Panel").activeSelf());
    g.seconds(0.1);
    g.tapOn("Pause Button");  // the pause button does, but nothing on it takes a press
    EXPECT_TRUE(g.at("Pause Panel").activeSelf());
    EXPECT_FALSE(g.colliderOn("Pause Panel/Home"));
    g.at("Pause Panel").setActive(false);
    // The waits so far add up to 0.85 s and the frames of the taps and the back key make up the
    // rest; the next 0.15 s crosses the full second.
    g.seconds(0.5);  // 0.93 s after the press
    EXPECT_TRUE(before) << "not yet loaded";
    g.seconds(0.15);
    EXPECT_EQ(g.engine.sceneIndex(), c.lands);
    EXPECT_FALSE(before) << "the scene was loaded afresh";
  }
}

TEST(PausePanel, ResumeLocksAtOnceAndShowingAgainUnlocksEveryPart) {
  PauseGame g;
  g.open(2);
  // One button with every part a lock switches.
  SceneObject& home = g.at("Pause Panel/Home");
  // The scene gives the button only a BoxCollider, so the other two kinds that the lock has to
  // switch are added by hand.
  auto& box2d = home.addComponent<BoxCollider2D>();
  auto& ui = home.addComponent<UIButton>();
  g.tapOn("Pause Button");
  g.tapOn("Pause Panel/Resume");
  const auto& last = g.engine.log().lines().back();
  EXPECT_EQ(last.text, "cross button + resume");
  // The resume line is logged at error level although nothing failed, so it is read from the whole
  // log and not from infoLines().
  EXPECT_EQ(last.level, LogLevel::Error);
  EXPECT_FALSE(home.getComponent<BoxCollider>().isEnabled());
  EXPECT_FALSE(box2d.isEnabled());
  EXPECT_FALSE(ui.isEnabled());
  EXPECT_TRUE(home.getComponent<PivraButton>().isEnabled()) << "the toolkit button itself stays on";
  g.seconds(0.25);
  EXPECT_FALSE(g.at("Pause Panel").activeSelf());
  // Neither opening nor closing the panel touches the clock, and resuming stays in the same scene.
  EXPECT_EQ(g.engine.clock().timeScale, 1.0f);
  EXPECT_EQ(g.engine.sceneIndex(), 2);

  g.seconds(0.1);  // the pause button rests a moment after each press
  g.tapOn("Pause Button");
  EXPECT_TRUE(g.at("Pause Panel").activeSelf());
  EXPECT_TRUE(home.getComponent<BoxCollider>().isEnabled());
  EXPECT_TRUE(box2d.isEnabled());
  EXPECT_TRUE(ui.isEnabled());
}

// A press on the open panel never reaches the stage, which keeps running.
class Presses : public Component {
 public:
  // Put on the stage object, this counts the presses that get through to the stage's own collider.
  int downs = 0;
  void pointerDown() override { ++downs; }
};

TEST(PausePanel, TheShadeTakesEveryPressMeantForTheStage) {
  PauseGame g;
  g.open(2);
  auto& stage = g.at("Stage").addComponent<Presses>();
  // With the panel closed this press must count; otherwise the unchanged count further down would
  // prove nothing.
  g.tap(5, -4);
  EXPECT_EQ(stage.downs, 1);
  g.tapOn("Pause Button");
  // This spot and the next lie clear of all panel buttons, which reach 0.7 to each side of x = -3,
  // 0 and 3, so only the shade can stop the press.
  g.tap(5, -4);
  g.tap(7, 4);
  EXPECT_EQ(stage.downs, 1);
  EXPECT_EQ(g.engine.clock().timeScale, 1.0f) << "the stage runs on behind the panel";
}

TEST(PausePanel, TheSoundSwitchMutesForTheNextScenesAndShowsTheSoundAsItIs) {
  PauseGame g;
  g.open(2);
  g.tapOn("Pause Button");
  // Each switch is named for what it does, not for the present state: "Sound Off" shows while the
  // sound is on, and pressing it brings up "Sound On" in its place.
  g.tapOn("Pause Panel/Sound Off");
  EXPECT_EQ(AudioSystem::of(g.engine).globalVolume(), 0.0f);
  EXPECT_EQ(g.engine.settings().get("sounds"), 0);
  EXPECT_TRUE(g.at("Pause Panel/Sound On").activeSelf());
  EXPECT_FALSE(g.at("Pause Panel/Sound Off").activeSelf());

  // The next stage's panel starts as its scene made it, and shows "muted" once opened.
  g.open(3);
  // Checked before the panel is opened: the mute must hold in the new scene without help from its
  // menu.
  EXPECT_EQ(AudioSystem::of(g.engine).globalVolume(), 0.0f);
  // The scene file makes "Sound Off" the active one, so showing the panel has to swap the pair to
  // match the muted sound.
  g.tapOn("Pause Button");
  EXPECT_TRUE(g.at("Pause Panel/Sound On").activeSelf());
  g.tapOn("Pause Panel/Sound On");
  EXPECT_EQ(AudioSystem::of(g.engine).globalVolume(), 1.0f);
  EXPECT_EQ(g.engine.settings().get("sounds"), 1);
  EXPECT_TRUE(g.at("Pause Panel/Sound Off").activeSelf());
  EXPECT_FALSE(g.at("Pause Panel/Sound On").activeSelf());
}

TEST(PauseMenus, RateAndMoreGamesOpenTheirPagesAfterTheirDelays) {
  PauseGame g;
  g.open(2);
  g.tapOn("Pause Button");
  g.tapOn("Pause Panel/Rate");
  // Rate opens its page on the press itself, while More waits between 0.4 and 0.5 s, so the list
  // still has one entry at the first check.
  EXPECT_EQ(g.links(), std::vector<std::string>{AdsIds::appId});
  EXPECT_EQ(g.engine.settings().get("RateUs"), 1) << "the panel marks the game as rated";
  g.tapOn("Pause Panel/More");
  g.seconds(0.4);
  EXPECT_EQ(g.links().size(), 1u);
  g.seconds(0.1);
  EXPECT_EQ(g.links().back(), AdsIds::moreGames);

  // A second game with its own engine, so the RateUs mark set by the panel cannot leak into the
  // check on the fan.
  PauseGame fan;
  fan.open(4);
  fan.tapOn("PauseBtn");
  fan.seconds(0.6);
  fan.tapOn("PauseBtn/rate");
  fan.seconds(0.4);
  EXPECT_TRUE(fan.links().empty());
  fan.seconds(0.1);
  EXPECT_EQ(fan.links(), std::vector<std::string>{"https://store.example/app?id=org.example.party"});
  EXPECT_EQ(fan.engine.settings().get("RateUs"), 0) << "the fan does not mark the game as rated";
}

TEST(PauseFan, OpensOutOfThePauseButtonBothWaysAndClosesBackIntoIt) {
  for (bool right : {false, true}) {
    SCOPED_TRACE(right ? "Right" : "not Right");
    PauseGame g;
    g.open(right ? 5 : 4);
    g.tapOn("PauseBtn");
    g.seconds(0.55);
    // Positions are read in the units of "PauseBtn", before its scale of two: -2.31 for "rate" is
    // 4.62 below the button in the scene.
    auto local = [&](const char* name) { return g.at((std::string("PauseBtn/") + name).c_str()).localPosition(); };
    EXPECT_FLOAT_EQ(local("rate").y, -2.31f);
    EXPECT_FLOAT_EQ(local("back").y, -1.53f);
    EXPECT_FLOAT_EQ(local("restart").y, -0.78f);
    EXPECT_FLOAT_EQ(local("close").y, -3.07f);
    // Only the sideways button is mirrored. With the pause button at x = -7.75, "home" ends at
    // -7.75 + 1.72 = -6.03, or at -9.47 with Right set; the column below it is the same both ways.
    EXPECT_FLOAT_EQ(local("home").x, right ? -0.86f : 0.86f);
    EXPECT_FLOAT_EQ(local("home").y, 0);
    for (const char* name : {"PauseBtn/rate", "PauseBtn/close", "PauseBtn/home", "PauseBtn/fb"})
      EXPECT_TRUE(g.colliderOn(name)) << name;
    EXPECT_TRUE(g.at("PauseBtn/fb").activeSelf()) << "the social page button pops up with the fan";

    // Kept before closing, because "home" moves back into the pause button and its open place
    // could not be asked for later.
    const Vec3 homeWhenOpen = g.at("PauseBtn/home").position();
    g.tapOn("PauseBtn/close");
    // The colliders go off with the press on "close", before the buttons have travelled back, so
    // nothing can be hit on the way.
    for (const char* name : {"PauseBtn/rate", "PauseBtn/close", "PauseBtn/home", "PauseBtn/fb"})
      EXPECT_FALSE(g.colliderOn(name)) << name;
    g.seconds(0.55);
    const Vec3 button = g.at("PauseBtn").position();
    for (const char* name : {"rate", "back", "home", "restart", "close"}) {
      Vec3 p = g.at((std::string("PauseBtn/") + name).c_str()).position();
      // Compared in the scene with a small tolerance: a folded button must lie on the centre of
      // the pause button, in depth too.
      EXPECT_NEAR(p.x, button.x, 1e-4) << name;
      EXPECT_NEAR(p.y, button.y, 1e-4) << name;
      EXPECT_NEAR(p.z, button.z, 1e-4) << name;
    }
    EXPECT_FALSE(g.at("PauseBtn/fb").activeSelf());
    // Where "home" stood, a press now does nothing.
    g.tap(homeWhenOpen.x, homeWhenOpen.y);
    // A way out loads its scene half a second after the press, so a full second would bring any
    // wrong load to light.
    g.seconds(1);
    EXPECT_EQ(g.engine.sceneIndex(), right ? 5 : 4);
  }
}

TEST(PauseFan, EachWayOutLoadsItsSceneHalfASecondAfterThePress) {
  // The fan leads elsewhere than the panel: home goes to index 0 and not 1, and back from 4 goes
  // to 1 and not to the stage before it.
  const std::pair<const char*, int> cases[] = {{"PauseBtn/home", 0}, {"PauseBtn/back", 1}, {"PauseBtn/restart", 4}};
  for (const auto& [button, lands] : cases) {
    SCOPED_TRACE(button);
    PauseGame g;
    g.open(4);
    ObjectRef before = g.engine.find("Stage");
    g.tapOn("PauseBtn");
    g.seconds(0.6);
    g.tapOn(button);  // the fan acts on the press, a frame before the release
    EXPECT_FALSE(g.colliderOn("PauseBtn/close")) << "one press leaves; the fan takes no other";
    // On an open or folded fan this press would move it; once a way out is chosen it must not
    // switch the colliders on again.
    g.tapOn("PauseBtn");
    EXPECT_FALSE(g.colliderOn("PauseBtn/close")) << "not even the pause button";
    g.seconds(0.4);
    EXPECT_TRUE(before);
    // The load falls between 0.4 and 0.5 s of waiting. For restart, which stays at index 4, only
    // the old stage's reference tells before from after.
    g.seconds(0.1);
    EXPECT_EQ(g.engine.sceneIndex(), lands);
    EXPECT_FALSE(before);
  }
}

TEST(PauseFan, TheSocialButtonLogsAndOpensThePublishersPage) {
  PauseGame g;
  g.open(4);
  g.tapOn("PauseBtn");
  g.seconds(0.6);
  g.tapOn("PauseBtn/fb");
  EXPECT_EQ(g.links(), std::vector<std::string>{"https://social.example/morvel"});
  const auto& lines = g.infoLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "https://social.example/morvel"), lines.end());

  // Without a Links_Fun, or without a menu, a press is one error line.
  g.engine.destroy(g.at("Stage"));
  g.frames(1);
  // Errors are counted from here, so each of the two presses must add exactly one.
  const std::size_t errors = g.engine.log().errorCount();
  g.tapOn("PauseBtn/fb");
  EXPECT_EQ(g.engine.log().errorCount(), errors + 1);
  EXPECT_NE(g.lastError().find("Links_Fun"), std::string::npos);
  // Only the menu component goes; the object keeps its collider and its Pause_Menu_Get_Name, so
  // the press still arrives and finds no menu.
  g.engine.destroy(g.at("PauseBtn").getComponent<Pause_Menu_New>());
  g.frames(1);
  g.tapOn("PauseBtn");
  EXPECT_EQ(g.engine.log().errorCount(), errors + 2);
  EXPECT_NE(g.lastError().find("Pause_Menu_New"), std::string::npos);
}

TEST(PauseMenus, TheBackKeyOpensAndClosesEitherMenu) {
  PauseGame g;
  g.open(2);
  g.pressKeyBack();
  EXPECT_TRUE(g.at("Pause Panel").activeSelf());
  // On an open panel the key does the same as the Resume button, down to the log line.
  g.pressKeyBack();
  EXPECT_EQ(g.engine.log().lines().back().text, "cross button + resume");
  g.pressKeyBack();  // while it hides itself: nothing
  // Had the key before this counted, the panel would not be gone after the 0.2 s it takes to hide.
  g.seconds(0.25);
  EXPECT_FALSE(g.at("Pause Panel").activeSelf());
  g.pressKeyBack();
  EXPECT_TRUE(g.at("Pause Panel").activeSelf());

  // While an ad is up, the key is not the menu's.
  AdOverlay& ad = AdNetworks::of(g.engine).overlay();
  ad.show(AdNetworkKind::Unit, "", g.engine.clock().realTime);
  g.pressKeyBack();
  EXPECT_TRUE(g.at("Pause Panel").activeSelf());
  ad.dismiss();

  PauseGame fan;
  fan.open(4);
  fan.pressKeyBack();
  // The colliders come on with the key press itself; the buttons reach their places only later,
  // hence the wait before the position is checked.
  EXPECT_TRUE(fan.colliderOn("PauseBtn/home"));
  fan.seconds(0.6);
  EXPECT_FLOAT_EQ(fan.at("PauseBtn/close").localPosition().y, -3.07f);
  fan.pressKeyBack();
  EXPECT_FALSE(fan.colliderOn("PauseBtn/home"));
  fan.seconds(0.6);
  EXPECT_NEAR(fan.at("PauseBtn/close").localPosition().y, 0, 1e-4);
}

TEST(PauseMenus, APauseButtonWithoutItsMenuIsOneErrorLine) {
  PauseGame g;
  // The ShowHide here has no target. The button is also given no targetScale, so its action may
  // come later than the release, which the half second after the tap allows for.
  g.files["bare.json"] = std::string(R"({"objects": [)") + kCamera + R"(,
      {"name": "Pause Button", "position": [-7.75, 3.95, -4], "components": [
         {"type": "BoxCollider", "size": [1.6, 1.6, 0.2]},
         {"type": "PivraButton", "targetObject": "Pause Button", "ActionUp": "Show"}, {"type": "ShowHide"}]}]})";
  // Replaces the list set up by PauseGame, so index 0 is now the bare scene and not the splash.
  g.engine.setBuildList(BuildList::parse(R"({"scenes": [{"file": "bare.json"}]})", "b"));
  g.open(0);
  g.tapOn("Pause Button");
  g.seconds(0.5);
  EXPECT_EQ(g.engine.log().errorCount(), 1u);
  EXPECT_NE(g.lastError().find("no object to show"), std::string::npos);
}

}  // namespace
