// The gift stage's rules on a small room: a box's timeline from the press to
// the present in the child's hands, the boxes one at a time, and the end
// buttons after the fourth present.

#include "stages/gift/gift_scene.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "input/button/pivra_button.h"
#include "input/drag/drag3.h"
#include "platform/media/application.h"
#include "platform/media/audio_system.h"
#include "platform/physics/collider.h"
#include "platform/sprites/sprite_renderer.h"
#include "shell/game_manager.h"
#include "shell/grown_up_gate.h"
#include "shell/links.h"
#include "shell/party_record.h"
#include "stages/gift/gift_names.h"
#include "stages/kit/stage_kit.h"
#include "support/motion_track.h"
#include "support/shipped_game.h"

using namespace platform;
using testing_support::followsMove;
using testing_support::MotionTrack;
using testing_support::recordFor;
using testing_support::ShippedGame;
namespace names = gift::names;

namespace {

const char* kToys[] = {"teddy", "duck", "rocket", "drum"};

std::string boxes() {
  std::string out;
  for (int n = 1; n <= 4; ++n) {
    const std::string sn = std::to_string(n);
    out += std::string(n > 1 ? "," : "") + R"({"name": "Front)" + sn + R"(", "position": [0, )" +
           (n == 1 ? "-0.97" : "9") + R"(, 0], "components": [{"type": "SpriteRenderer", "sprite": "gift/box_)" + sn +
           R"("}, {"type": "PivraButton", "targetObject": "Stage", "ActionUp": "BtnPress", "itemNumber": )" + sn +
           R"(}], "children": [
             {"name": "Top)" +
           sn + R"(", "position": [-1.3, 0.73, -0.1], "components": [{"type": "SpriteRenderer", "sprite": "gift/lid_)" +
           sn + R"("}]},
             {"name": "Gift)" +
           sn + R"(", "tag": "I)" + sn + R"(", "position": [0, 0, 0.5], "components": [
               {"type": "SpriteRenderer", "sprite": "gift/)" +
           kToys[n - 1] + R"("}, {"type": "BoxCollider", "size": [1.5, 1.5, 0.2]}]}]})";
  }
  return out;
}

std::string room(int startA = 1) {
  std::string places;
  for (int n = 1; n <= 4; ++n)
    places += std::string(n > 1 ? "," : "") + R"({"name": "Item)" + std::to_string(n) + R"(", "position": [)" +
              std::to_string(2.5 + 2 * (n % 2)) + ", " + std::to_string(n > 2 ? 0.5 : 2.5) +
              R"(, 1], "components": [{"type": "SpriteRenderer", "sprite": "gift/)" + kToys[n - 1] +
              R"(", "color": "#ffffff70", "enabled": false}]})";
  auto endButton = [](const char* name, float y, const char* action) {
    return std::string(R"({"name": ")") + name + R"(", "position": [-12, )" + std::to_string(y) +
           R"(, -1], "components": [{"type": "SpriteRenderer", "sprite": "ui/home"},
             {"type": "PivraButton", "targetObject": "Stage", "ActionUp": ")" +
           action + R"("}]})";
  };
  return R"({"objects": [
    {"name": "Stage", "components": [{"type": "GiftScene", "A": )" +
         std::to_string(startA) + R"(}]},
    {"name": "bg"},
    )" + boxes() +
         "," + places + "," + endButton(names::kReplay, 2, "R") + "," + endButton(names::kNext, 0, "next") + "," +
         endButton(names::kRate, -2, "Rateus") + R"(
  ], "include": ["scenes/shared/camera.json", "scenes/shared/feedback.json", "scenes/shared/grown_up_gate.json"]})";
}

struct Room : ShippedGame {
  explicit Room(int startA = 1) {
    EXPECT_TRUE(engine.loadSceneText(room(startA), "room.json", *engine.buildList().indexOf("Gift"))) << lastError();
    frames(1);
  }
  GiftScene& stage() { return engine.require(names::kStage).getComponent<GiftScene>(); }
  SceneObject& at(const std::string& name) { return engine.require(name); }
  SceneObject& at(const char* prefix, int n) { return engine.require(kit::numbered(prefix, n)); }
  std::size_t cheers() {
    std::size_t n = 0;
    for (const auto& ev : AudioSystem::of(engine).events())
      n += ev.kind == AudioEventKind::Play && ev.object.rfind("Feedback/Sounds/", 0) == 0;
    return n;
  }
  // Takes the present out of its open box, held off its centre, and carries
  // it so that its centre goes towards `to` (its place unless given), finger
  // lifted the frame it is placed; returns the game time of that frame (-1:
  // never placed).
  double carry(int n, std::optional<Vec2> to = std::nullopt) {
    const std::string gift = kit::numbered(names::kPresent, n);
    const Vec2 from = at(gift).position().xy() + kGrab;
    const Vec2 goal = to.value_or(at(names::kPlace, n).position().xy()) + kGrab;
    input().pointerDown(screen(from.x, from.y));
    frames(1);
    double placed = -1;
    for (int i = 1; i <= 30 && placed < 0; ++i) {
      const float k = static_cast<float>(i) / 30;
      input().pointerMove(screen(from.x + (goal.x - from.x) * k, from.y + (goal.y - from.y) * k));
      frames(1);
      if (!engine.find(gift)) placed = engine.clock().time;
    }
    input().pointerUp(input().pointerPosition());
    frames(1);
    return placed;
  }
  bool placeShown(int n) { return at(names::kPlace, n).getComponent<SpriteRenderer>().isEnabled(); }
  static constexpr Vec2 kGrab{-0.45f, 0.4f};
  // Taps box n and plays on until its button has answered (the release's
  // little shrink takes a few frames): the box's time 0.
  void open(int n) {
    SceneObject& box = at(names::kBox, n);
    const Vec3 p = box.position();
    tap(p.x, p.y);
    for (int i = 0; i < 30 && box.getComponent<PivraButton>().isEnabled(); ++i) frames(1);
  }
};

TEST(GiftScene, APressedBoxWobblesItsLidFliesOffAt3sAndOnlyThenThePresentCanBeTaken) {
  Room g;
  g.open(1);
  const double pressed = g.engine.clock().time;
  EXPECT_EQ(GameManager::Instance().Count, 1);
  EXPECT_EQ(g.at(names::kBox, 1).findComponent<BoxCollider>(), nullptr);
  EXPECT_FALSE(g.at(names::kBox, 1).getComponent<PivraButton>().isEnabled());

  const Vec3 lidHome = g.at(names::kLid, 1).position();
  float widest = 0;
  while (g.engine.clock().time - pressed < 1.9) {
    widest = std::max(widest, std::abs(g.at(names::kBox, 1).eulerAngles().z));
    g.frames(1);
  }
  EXPECT_GT(widest, 1.0f);  // a wobble the child sees
  g.seconds(0.25);
  EXPECT_NEAR(g.at(names::kBox, 1).eulerAngles().z, 0, 1e-3);  // still again after 2 s

  g.seconds(2.95 - (g.engine.clock().time - pressed));
  EXPECT_EQ(g.at(names::kLid, 1).position(), lidHome);
  g.seconds(0.3);  // the lid is on its way at 3.25 s, the present not yet free
  EXPECT_NE(g.at(names::kLid, 1).position(), lidHome);
  EXPECT_EQ(g.at(names::kPresent, 1).findComponent<Drag3>(), nullptr);
  const std::size_t cheersBefore = g.cheers();

  g.seconds(0.3);  // 3.55 s: landed far right, present free, a cheer
  EXPECT_NEAR(g.at(names::kLid, 1).position().x, GiftScene::kLidAway.x, 1e-3);
  EXPECT_NEAR(g.at(names::kLid, 1).position().y, GiftScene::kLidAway.y, 1e-3);
  EXPECT_EQ(g.at(names::kPresent, 1).componentsOf<Drag3>().size(), 1u);
  EXPECT_EQ(g.cheers(), cheersBefore + 1);
  EXPECT_EQ(g.engine.log().errorCount(), 0u) << g.lastError();
}

TEST(GiftScene, ASecondPressOnAnOpenedBoxDoesNothing) {
  Room g;
  g.engine.sendMessage(g.at(names::kStage), "a");
  g.open(1);
  g.seconds(0.5);
  g.open(1);
  g.seconds(3.5);
  EXPECT_EQ(g.at(names::kPresent, 1).componentsOf<Drag3>().size(), 1u);
  EXPECT_EQ(g.cheers(), 1u);  // one present let out, once
  g.seconds(3.5);
  EXPECT_EQ(g.cheers(), 1u);
  // The lights came on with the first touch; a press of the box after that finds them on.
  g.engine.sendMessage(g.at(names::kStage), "a");
  g.frames(1);
  EXPECT_EQ(g.engine.find(names::kSpotlight), nullptr);
  EXPECT_EQ(g.engine.log().errorCount(), 0u) << g.lastError();
}

TEST(GiftScene, APresentLetGoShortGoesBackAndTakesItsPlaceOffTheShelf) {
  Room g;
  g.open(1);
  g.seconds(3.6);
  const Vec3 taken = g.at(names::kPresent, 1).position();
  EXPECT_FALSE(g.placeShown(1));
  // Held over the table, halfway to the shelf, its faint place shows.
  g.input().pointerDown(g.screen(taken.x + Room::kGrab.x, taken.y + Room::kGrab.y));
  g.frames(1);
  g.input().pointerMove(g.screen(1.5f, 1));
  g.frames(2);
  EXPECT_TRUE(g.placeShown(1));
  g.input().pointerUp(g.screen(1.5f, 1));
  g.frames(1);
  EXPECT_FALSE(g.placeShown(1)) << "a missed present leaves no place on the shelf";
  EXPECT_EQ(g.at(names::kPresent, 1).position(), taken);
  // Carried short once more, by the same steps as a placing carry.
  EXPECT_LT(g.carry(1, Vec2{2.0f, 0.5f}), 0);
  EXPECT_FALSE(g.placeShown(1));
  EXPECT_EQ(g.stage().A, 1);
  // Put in its place, the present's picture stays there, lit, for good.
  EXPECT_GT(g.carry(1), 0);
  g.seconds(2);
  EXPECT_TRUE(g.placeShown(1));
  EXPECT_FLOAT_EQ(g.at(names::kPlace, 1).getComponent<SpriteRenderer>().color.a, 1);
}

TEST(GiftScene, EachPresentPlacedTakesItsBoxAwayAndDropsTheNextOne) {
  Room g;
  g.open(1);
  g.seconds(3.6);
  const double placed = g.carry(1);
  ASSERT_GT(placed, 0);
  EXPECT_EQ(g.stage().A, 2);
  EXPECT_EQ(g.engine.find(kit::numbered(names::kBox, 1)), nullptr);
  EXPECT_FLOAT_EQ(g.at(names::kPlace, 1).getComponent<SpriteRenderer>().color.a, 1);
  // The next box falls from its wait at y 9 onto the table and bounces there.
  const double now = g.engine.clock().time;
  const MotionTrack drop = recordFor(g, 1.3, [&] { return g.at(names::kBox, 2).position().y; });
  EXPECT_TRUE(followsMove(
      drop,
      {.from = 9, .to = -0.97f, .start = placed - now, .seconds = 1, .curve = testing_support::curve::outBounce}));
}

// The end buttons wait 2.8 s for the party and its photo, then slide in for a second.
TEST(GiftScene, TheFourthPresentBringsTheThreeEndButtonsAfterTheParty) {
  Room g(4);  // the first three are in their places: their boxes gone, the fourth on the table
  for (int placed = 1; placed <= 3; ++placed) g.engine.destroy(g.at(names::kBox, placed));
  g.at(names::kBox, 4).setPosition({0, -0.97f, 0});
  g.frames(1);
  g.open(4);
  g.seconds(3.6);
  const double placed = g.carry(4);
  ASSERT_GT(placed, 0);
  EXPECT_EQ(g.stage().A, 5);
  g.seconds(2.75 - (g.engine.clock().time - placed));  // still waiting
  for (const char* name : {names::kNext, names::kReplay, names::kRate})
    EXPECT_FLOAT_EQ(g.at(name).position().x, -12) << name;
  g.seconds(1.1);
  float lowest = 99;
  for (const char* name : {names::kReplay, names::kNext, names::kRate}) {
    SceneObject& b = g.at(name);
    EXPECT_NEAR(b.position().x, -3.55f, 1e-3) << name;
    const auto bounds = b.getComponent<SpriteRenderer>().worldBounds();
    EXPECT_LT(bounds.max.y, lowest) << name << " overlaps the one above";
    lowest = bounds.min.y;
  }
}

TEST(GiftScene, TheEndButtonsGoHomePlayAgainOrToTheStorePage) {
  struct Case {
    const char* button;
    int scene;  // -1: stays
  };
  for (const Case& c : {Case{names::kReplay, 2}, Case{names::kNext, 1}, Case{names::kRate, -1}}) {
    SCOPED_TRACE(c.button);
    Room g(5);
    party::PartyRecord::current().room.banner = 2;  // the party of this play
    const int here = g.engine.sceneIndex();
    g.at(c.button).setPosition({-3.55f, g.at(c.button).position().y, -1});
    const Vec3 p = g.at(c.button).position();
    g.tap(p.x, p.y);
    g.seconds(0.5);
    EXPECT_EQ(g.engine.sceneIndex(), c.scene < 0 ? here : c.scene);
    // Playing again is a new play, with a new party; home keeps this one to show.
    EXPECT_EQ(party::PartyRecord::current().room.banner, c.scene == 2 ? 0 : 2);
    const auto& links = Application::of(g.engine).openedLinks();
    if (c.scene < 0) {
      // Behind the grown-up gate: the store page opens once the product is answered.
      auto& gate = g.engine.requireComponent<GrownUpGate>();
      ASSERT_TRUE(gate.isOpen());
      EXPECT_TRUE(links.empty());
      for (char digit : std::to_string(gate.answer())) {
        const Vec3 key = g.engine.findPath(std::string("Grown-up Gate/Gate Panel/Card/Keypad/Key ") + digit)->position();
        g.tap(key.x, key.y);
        g.seconds(0.35);
      }
      ASSERT_EQ(links.size(), 1u);
      EXPECT_EQ(links[0], links::storePage(g.engine));
      EXPECT_EQ(g.engine.settings().get("RateUs"), 0);
    } else {
      EXPECT_TRUE(links.empty());
    }
  }
}

TEST(GiftScene, AMissingLidLeavesTheBoxOpenedWithoutClickOrPresent) {
  Room g;
  g.engine.destroy(g.at(names::kLid, 1));
  g.frames(1);
  g.open(1);
  g.seconds(4);
  EXPECT_EQ(g.engine.log().errorCount(), 1u);
  EXPECT_NE(g.lastError().find(kit::numbered(names::kLid, 1)), std::string::npos) << g.lastError();
  EXPECT_EQ(g.at(names::kBox, 1).findComponent<BoxCollider>(), nullptr);
  EXPECT_EQ(g.at(names::kPresent, 1).findComponent<Drag3>(), nullptr);
}

}  // namespace
