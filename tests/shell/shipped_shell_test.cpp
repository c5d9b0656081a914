// The splash, the home menu and its dialogs as they ship, played as a child
// and a parent meet them: how soon a tap works, what a press shows, how big
// every target is and where the props stand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/button/pivra_button.h"
#include "platform/media/application.h"
#include "platform/media/audio_system.h"
#include "platform/physics/collider.h"
#include "platform/sprites/sprite_library.h"
#include "platform/sprites/sprite_renderer.h"
#include "shell/grown_up_gate.h"
#include "shell/loading_screen.h"
#include "shell/main_menu_button.h"
#include "shell/party_friend.h"
#include "shell/pause_menu_new.h"
#include "stages/kit/touch_answer.h"
#include "support/shipped_game.h"

using namespace platform;
using testing_support::ShippedGame;

namespace {

constexpr float kSmallestTarget = 1.3f;
constexpr float kPlayX = 1.9f, kPlayY = -1.35f;

bool soundPlayed(Engine& engine, const std::string& object, const std::string& clip) {
  for (const auto& e : AudioSystem::of(engine).events())
    if (e.object == object && e.clip == clip) return true;
  return false;
}

// A launch, frame by frame at 60 a second: the first tap on play that
// answers comes as soon as the home menu is there, and the menu is never
// covered again on the way back from a stage.
TEST(ShippedShell, TheFirstTapWorksWithinThreeAndAHalfSecondsAndHomeOpensReadyEveryTime) {
  ShippedGame s;
  ASSERT_TRUE(s.engine.loadSceneNow(0));
  s.seconds(0.5);
  EXPECT_NE(s.engine.find("Loading"), nullptr) << "the bar runs on the splash";
  double firstTap = -1;
  while (s.engine.clock().time < 3.5 && firstTap < 0) {
    if (s.engine.sceneIndex() == 1) {
      const double pressedAt = s.engine.clock().time;
      s.tap(kPlayX, kPlayY);
      s.seconds(0.25);
      if (s.engine.log().contains("play game")) firstTap = pressedAt;
    } else {
      s.frames(1);
    }
  }
  ASSERT_GT(firstTap, 0) << "no tap on play answered within 3.5 s";
  EXPECT_LE(firstTap, 3.1);
  EXPECT_EQ(s.engine.findComponent<loading_screen>(), nullptr);

  // Back home from a stage: ready at once, no bar, no cover.
  s.seconds(1.0);
  ASSERT_EQ(s.engine.sceneIndex(), 2);
  s.engine.loadScene(1);
  s.frames(1);
  const std::size_t plays = s.engine.log().count("play game");
  s.tap(kPlayX, kPlayY);
  s.seconds(0.25);
  EXPECT_EQ(s.engine.log().count("play game"), plays + 1);
}

// The home-menu interstitial trigger went with the bar to the splash.
TEST(ShippedShell, TheLoadingBarsAdTriggerStandsOnTheSplash) {
  ShippedGame s;
  ASSERT_TRUE(s.engine.loadSceneNow(0));
  const auto& bar = s.engine.require("Loading").getComponent<loading_screen>();
  ASSERT_NE(bar.ad_call.get(), nullptr);
  EXPECT_EQ(bar.ad_call->name(), "Ad Call");
  s.seconds(2.5);
  EXPECT_NE(s.engine.find("Ad Call"), nullptr) << "the pause at three quarters shows the trigger";
  ASSERT_TRUE(s.engine.loadSceneNow(1));
  EXPECT_EQ(s.engine.findPath("Ad Call"), nullptr);
}

// A press on play shows in the very next frame, lasts long enough to see,
// and the menu fades out in the second before the first stage.
TEST(ShippedShell, APressOnPlayShowsAtOnceAndTheMenuFadesOut) {
  ShippedGame s;
  ASSERT_TRUE(s.start("Scene1"));
  SceneObject& play = s.engine.require("Play");
  auto& picture = play.getComponent<SpriteRenderer>();
  const Color rest = picture.color;
  const Vec3 restScale = play.localScale();
  s.input().pointerDown(s.screen(kPlayX, kPlayY));
  s.frames(1);
  EXPECT_NE(picture.color, rest) << "the press shows in the frame it happens";
  s.input().pointerUp(s.screen(kPlayX, kPlayY));
  s.frames(3);
  EXPECT_GT(play.localScale().x, restScale.x * 1.1f) << "a quick tap still grows the button";
  s.seconds(0.2);
  SceneObject* cover = s.engine.find("Leave Cover");
  ASSERT_NE(cover, nullptr);
  const float early = cover->getComponent<SpriteRenderer>().color.a;
  EXPECT_GT(early, 0.1f);
  s.seconds(0.5);
  EXPECT_GT(cover->getComponent<SpriteRenderer>().color.a, early);
  s.seconds(0.5);  // play's second counts from the end of the press
  EXPECT_EQ(s.engine.sceneIndex(), 2);
}

// The friend answers (party_friend_test.cpp has how), the balloons squeak;
// the background takes no press.
TEST(ShippedShell, TheFriendAndTheBalloonsAnswerATap) {
  ShippedGame s;
  ASSERT_TRUE(s.start("Scene1"));
  s.tap(-5.3f, -2.0f);
  s.frames(2);
  EXPECT_FALSE(s.engine.requireComponent<party::PartyFriend>().reaction().empty());
  s.tap(7.2f, -0.4f);
  s.frames(2);
  EXPECT_TRUE(soundPlayed(s.engine, "Balloon Blue", "matching_balloon"));
  ASSERT_TRUE(s.start("Splash"));
  s.tap(-6.8f, -0.7f);
  s.frames(2);
  EXPECT_TRUE(soundPlayed(s.engine, "Balloon Red", "matching_balloon"));
}

// Every pressable thing on show (below `root`, when given), and the size of
// its box in the world.
struct Target {
  std::string path;
  float width, height;
};
std::vector<Target> pressableTargets(Engine& engine, const char* root) {
  std::vector<Target> out;
  SceneObject* under = root ? engine.findPath(root) : nullptr;
  engine.visitActive([&](SceneObject& o) {
    if (root && &o != under && !(under && o.isDescendantOf(*under))) return true;
    const bool pressable =
        o.findComponent<PivraButton>() || o.findComponent<kit::TouchAnswer>() || o.findComponent<Pause_Menu_Get_Name>() ||
        o.findComponent<party::PartyFriend>();
    if (!pressable) return true;
    for (Collider* c : o.componentsOf<Collider>())
      if (c->isEnabled()) {
        const OrientedBox box = c->worldBox();
        out.push_back({o.path(), box.half.x * 2, box.half.y * 2});
      }
    return true;
  });
  return out;
}

void expectBigEnough(Engine& engine, const std::string& where, std::size_t atLeast, const char* root = nullptr) {
  SCOPED_TRACE(where);
  const auto targets = pressableTargets(engine, root);
  EXPECT_GE(targets.size(), atLeast);
  for (const auto& t : targets) {
    EXPECT_GE(t.width, kSmallestTarget) << t.path;
    EXPECT_GE(t.height, kSmallestTarget) << t.path;
  }
}

// Measured once the panels have popped in to their full size.
TEST(ShippedShell, EveryTargetOfTheShellIsAtLeastAFingerAndAHalfWide) {
  ShippedGame s;
  ASSERT_TRUE(s.start("Splash"));
  expectBigEnough(s.engine, "the splash", 3);
  ASSERT_TRUE(s.start("Scene1"));
  expectBigEnough(s.engine, "the home menu", 8);
  auto& menu = s.engine.require("Menu").getComponent<MainMenuButton>();
  menu.RateUsShow();
  s.frames(1);
  expectBigEnough(s.engine, "the rate dialog", 2, "Rate Dialog");
  menu.ExitPanelShow();
  s.frames(1);
  expectBigEnough(s.engine, "the exit dialog", 2, "Exit Dialog");
  menu.HideAllPanel();
  menu.PrivacyPolicy();
  s.seconds(0.3);
  ASSERT_TRUE(GrownUpGate::find(s.engine)->isOpen());
  expectBigEnough(s.engine, "the grown-up gate", 11, "Grown-up Gate");

  ASSERT_TRUE(s.start("Matching"));  // a stage with the pause panel
  s.tap(-7.6f, 3.95f);
  s.seconds(0.6);
  ASSERT_NE(s.engine.find("Pause Panel"), nullptr);
  expectBigEnough(s.engine, "the pause panel", 8, "Pause Panel");
  expectBigEnough(s.engine, "the pause button", 1, "Pause Button");
  ASSERT_TRUE(s.start("Bath"));  // a stage with the fan
  s.tap(-7.6f, 3.95f);
  s.seconds(0.8);
  ASSERT_TRUE(s.engine.requireComponent<Pause_Menu_New>().isOpen());
  expectBigEnough(s.engine, "the pause fan", 7, "PauseBtn");
}

// A grown-up types the product's answer as grown-ups type, 0.3 s from key to
// key: a digit typed three times ("111") is three digits. The product is new
// each time the gate opens, so the gate is closed and opened again until it
// asks for 111 (37 × 3).
TEST(ShippedShell, TheGateTakesTheSameKeyTypedAgainQuickly) {
  ShippedGame s;
  ASSERT_TRUE(s.start("Scene1"));
  GrownUpGate& gate = *GrownUpGate::find(s.engine);
  auto tapOn = [&](const std::string& path) {
    const Vec3 at = s.engine.findPath(path)->position();
    s.tap(at.x, at.y);
  };
  auto openGate = [&] {
    tapOn("Privacy");
    s.seconds(0.5);
    ASSERT_TRUE(gate.isOpen());
  };
  openGate();
  for (int tries = 0; gate.answer() != 111 && tries < 1000; ++tries) {
    tapOn("Grown-up Gate/Gate Panel/Card/Close");
    s.seconds(0.5);
    openGate();
  }
  ASSERT_EQ(gate.answer(), 111);
  for (int k = 0; k < 3; ++k) {
    tapOn("Grown-up Gate/Gate Panel/Card/Keypad/Key 1");
    s.seconds(0.3 - 2.0 / 60);
  }
  s.seconds(0.5);
  EXPECT_FALSE(gate.isOpen());
  EXPECT_EQ(Application::of(s.engine).openedLinks(), std::vector<std::string>{"https://partygame.example.com/privacy"});
  EXPECT_TRUE(s.engine.log().contains("grown-up gate: passed"));
}

// One way out of each dialog: a single cross, and the five stars are the
// rate button itself.
TEST(ShippedShell, EachDialogHasOneCloseMarkAndNothingThatLooksPressableIsDead) {
  ShippedGame s;
  ASSERT_TRUE(s.start("Scene1"));
  for (const char* dialog : {"Rate Dialog", "Exit Dialog"}) {
    SCOPED_TRACE(dialog);
    int closes = 0;
    s.engine.findPath(dialog)->setActive(true);
    s.engine.visitActive([&](SceneObject& o) {
      if (!o.isDescendantOf(*s.engine.findPath(dialog))) return true;
      auto* picture = o.findComponent<SpriteRenderer>();
      const std::string art = picture && picture->sprite ? picture->sprite.name() : "";
      if (art == "ui/close" || art == "ui/no") ++closes;
      // Whatever shows a button's picture is a button.
      if (art.rfind("ui/", 0) == 0 && art != "ui/dialog_panel") {
        EXPECT_NE(o.findComponent<PivraButton>(), nullptr) << o.path() << " shows " << art << " but takes no press";
      }
      return true;
    });
    EXPECT_EQ(closes, 1);
    s.engine.findPath(dialog)->setActive(false);
  }
}

// Wholly inside x -8.4..8.4, or wholly outside the 16:9 area and inside the
// 20:9 one; the friend stands on the floor.
TEST(ShippedShell, PropsAreWhollyInOrOutOfTheSafeAreaAndTheFriendStandsOnTheFloor) {
  for (const char* scene : {"Splash", "Scene1"}) {
    SCOPED_TRACE(scene);
    ShippedGame s;
    ASSERT_TRUE(s.start(scene));
    s.seconds(1.5);  // the title has bounced in
    int props = 0;
    s.engine.visitActive([&](SceneObject& o) {
      auto* picture = o.findComponent<SpriteRenderer>();
      if (!picture || !picture->sprite || o.name() == "Background") return true;
      const SpriteBounds b = picture->worldBounds();
      if (b.size().x > 17.8f) return true;  // a cover over the whole screen
      ++props;
      const bool inside = b.min.x >= -8.4f && b.max.x <= 8.4f;
      const bool outside = (b.max.x <= -8.89f && b.min.x >= -11.1f) || (b.min.x >= 8.89f && b.max.x <= 11.1f);
      EXPECT_TRUE(inside || outside) << o.path() << " spans x " << b.min.x << " .. " << b.max.x;
      return true;
    });
    EXPECT_GE(props, 5);
  }
  ShippedGame s;
  ASSERT_TRUE(s.start("Scene1"));
  const float feet = s.engine.require("Friend").position().y;  // the picture's pivot is at its feet
  constexpr float kFloorTop = -2.6f;                           // the skirting board of the home background
  EXPECT_LT(feet, kFloorTop);
  EXPECT_GT(feet, -5.0f);
}

}  // namespace
