// What every stage shares: checked list reads, the "Sounds" bank, the
// "Next" slide-in and the hint that nudges a stuck child.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/media/audio_system.h"
#include "platform/physics/collider.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/registry.h"
#include "stages/kit/list_at.h"
#include "stages/kit/stage_hint.h"
#include "stages/kit/stage_kit.h"
#include "support/game_fixture.h"

using namespace platform;
using testing_support::GameFixture;

namespace {

class Shelf : public Component {
 public:
  std::vector<ObjectRef> Toys;
  void Take(int n) { kit::at(Toys, n, "Toys")->setActive(false); }
};

struct KitGame : GameFixture {
  KitGame() {
    engine.registry().add<Shelf>("Shelf").field("Toys", &Shelf::Toys).operation("Take", &Shelf::Take);
    files["art/fx/hand.svg"] = testing_support::squareSvg();
    files["sounds/cheer.wav"] = testing_support::tinyWav();
    std::string bank;
    for (int k = 0; k < 9; ++k)
      bank += std::string(k ? "," : "") + R"({"name": "cheer)" + std::to_string(k) +
              R"(", "components": [{"type": "AudioSource", "clip": "cheer"}]})";
    EXPECT_TRUE(load(R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"name": "Duck", "position": [-3, 0, 0]},
      {"name": "Boat", "position": [3, 0, 0]},
      {"name": "Shelf", "components": [{"type": "Shelf", "Toys": ["Duck", "Boat"]}]},
      {"name": "Next", "position": [12, -3, 0]},
      {"name": "Sounds", "children": [)" + bank + R"(]},
      {"name": "Hint", "position": [0, 0, -8], "components": [{"type": "StageHint", "hand": "Hint/Hand",
        "idleSeconds": 4}], "children": [{"name": "Hand", "active": false,
        "components": [{"type": "SpriteRenderer", "sprite": "fx/hand"}]}]}
    ]})")) << lastError();
    frames(1);
  }
  bool handShown() { return engine.findPath("Hint/Hand")->activeSelf(); }
  SceneObject& at(const char* name) { return engine.require(name); }
};

TEST(StageKit, AListReadOutsideItsLengthIsOneErrorLineNamingTheListAndNumber) {
  KitGame g;
  SceneObject& shelf = g.at("Shelf");
  g.engine.sendMessage(shelf, "Take", 1);
  EXPECT_FALSE(g.engine.findPath("Boat")->activeSelf());
  for (int bad : {2, -1, 7}) {
    g.engine.log().clear();
    g.engine.sendMessage(shelf, "Take", bad);
    EXPECT_EQ(g.engine.log().errorCount(), 1u);
    EXPECT_NE(g.lastError().find("Toys[" + std::to_string(bad) + "]"), std::string::npos) << g.lastError();
  }
  EXPECT_TRUE(g.engine.findPath("Duck")->activeSelf());
}

TEST(StageKit, TheSoundsBankPlaysOnlyChildrenInItsRange) {
  for (int count : {9, 8}) {
    SCOPED_TRACE(count);
    KitGame g;
    for (int i = 0; i < 300; ++i) kit::playSuccessSound(g.engine, count);
    std::set<std::string> played;
    for (const auto& e : AudioSystem::of(g.engine).events())
      if (e.kind == AudioEventKind::Play) played.insert(e.object);
    EXPECT_EQ(played.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(played.count("Sounds/cheer8"), count == 9 ? 1u : 0u);
  }
}

TEST(StageKit, NextSlidesInOnXInOneSecond) {
  KitGame g;
  kit::slideInNext(g.engine, 4.17f);
  g.seconds(0.5);
  EXPECT_GT(g.at("Next").position().x, 4.17f);
  g.seconds(0.6);
  EXPECT_FLOAT_EQ(g.at("Next").position().x, 4.17f);
  EXPECT_FLOAT_EQ(g.at("Next").position().y, -3);
  EXPECT_EQ(kit::numbered("Item", 3), "Item3");
}

TEST(StageHint, NudgesAtOnceThenAfterEachQuietSpellButNeverUnderAFinger) {
  KitGame g;
  EXPECT_FALSE(g.handShown());
  kit::StageHint::point(g.engine, g.at("Duck"), g.at("Boat").position());
  g.frames(2);
  EXPECT_TRUE(g.handShown());  // the first thing to touch is shown at once
  // A touch sends the hand away; the next nudge waits out the quiet spell.
  g.input().pointerDown(g.screen(8, 4));
  g.frames(1);
  EXPECT_FALSE(g.handShown());
  g.seconds(6);  // held down all along: no nudge under a finger
  EXPECT_FALSE(g.handShown());
  g.input().pointerUp(g.screen(8, 4));
  g.frames(2);
  EXPECT_TRUE(g.handShown());
}

TEST(StageHint, ProgressPostponesTheNudgeAndPointNowShowsItAtOnce) {
  KitGame g;
  auto& hint = g.at("Hint").getComponent<kit::StageHint>();
  kit::StageHint::point(g.engine, g.at("Duck"));
  g.frames(2);
  EXPECT_TRUE(g.handShown());
  kit::StageHint::point(g.engine, g.at("Boat"));  // progress: the next nudge is for the boat, later
  g.frames(1);
  EXPECT_FALSE(g.handShown());
  g.seconds(3.8);
  EXPECT_FALSE(g.handShown());
  g.seconds(0.4);
  EXPECT_TRUE(g.handShown());
  EXPECT_EQ(hint.target(), &g.at("Boat"));
  EXPECT_NEAR(g.engine.findPath("Hint/Hand")->position().x, 3, 1e-4);

  kit::StageHint::clear(g.engine);
  g.frames(1);
  EXPECT_FALSE(g.handShown());
  g.seconds(10);
  EXPECT_FALSE(g.handShown());
  kit::StageHint::pointNow(g.engine, g.at("Duck"));
  g.frames(1);
  EXPECT_TRUE(g.handShown());
  // A target that goes away takes its nudge with it.
  g.engine.destroy(g.at("Duck"));
  g.frames(2);
  EXPECT_FALSE(g.handShown());
}

TEST(TouchAnswer, APressSquashesSoundsAndLiftsThePictureUntilLetGoOrTakenAway) {
  GameFixture g;
  g.files["art/fx/ball.svg"] = testing_support::squareSvg(150);
  g.files["sounds/boing.wav"] = testing_support::tinyWav();
  ASSERT_TRUE(g.load(R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
    {"name": "Ball", "components": [{"type": "SpriteRenderer", "sprite": "fx/ball", "sortingOrder": 30},
      {"type": "BoxCollider", "size": [1.5, 1.5, 0.2]}, {"type": "TouchAnswer", "sound": "boing", "lift": 50}]}
  ]})")) << g.lastError();
  g.frames(1);
  SceneObject& ball = g.engine.require("Ball");
  auto& picture = ball.getComponent<SpriteRenderer>();
  g.input().pointerDown(g.screen(0, 0));
  g.frames(3);
  EXPECT_GT(ball.localScale().x, 1.0f);
  EXPECT_EQ(picture.sortingOrder, 80);
  EXPECT_EQ(AudioSystem::of(g.engine).events().back().clip, "boing");
  g.input().pointerUp(g.screen(0, 0));
  g.seconds(0.4);
  EXPECT_EQ(picture.sortingOrder, 30);
  EXPECT_FLOAT_EQ(ball.localScale().x, 1.0f);
  // Taken out of the child's hands, it settles back too.
  g.input().pointerDown(g.screen(0, 0));
  g.frames(2);
  ball.getComponent<BoxCollider>().setEnabled(false);
  g.frames(2);
  EXPECT_EQ(picture.sortingOrder, 30);
}

}  // namespace
