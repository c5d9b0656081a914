// The gift stage as it ships: what its code looks up is in its scene, and a
// child opens the four presents by pointer alone, puts each in its place and
// goes home from the end of the game.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "input/button/pivra_button.h"
#include "platform/animation/particle_system.h"
#include "platform/media/audio_system.h"
#include "platform/physics/collider.h"
#include "platform/sprites/sprite_renderer.h"
#include "shell/scene_flow.h"
#include "stages/gift/gift_names.h"
#include "stages/gift/gift_scene.h"
#include "stages/kit/stage_hint.h"
#include "support/motion_track.h"
#include "support/shipped_game.h"

using namespace platform;
using testing_support::followsMove;
using testing_support::MotionTrack;
using testing_support::recordFor;
using testing_support::ShippedGame;
namespace names = gift::names;

namespace {

std::string n_(const char* prefix, int n) { return prefix + std::to_string(n); }

// The sprite bounds of an object on the 16:9 screen, wholly inside x -8.4..8.4.
void expectOnScreen(const SceneObject& o) {
  const SpriteBounds b = o.getComponent<SpriteRenderer>().worldBounds();
  EXPECT_GE(b.min.x, -8.4f) << o.path();
  EXPECT_LE(b.max.x, 8.4f) << o.path();
  EXPECT_FALSE(b.min.x < -6.4f && b.max.y > 2.9f) << o.path() << " reaches into the pause corner";
}

TEST(GiftStage, ItsSceneHoldsEverythingItsCodeLooksUp) {
  ShippedGame g;
  ASSERT_TRUE(g.start("Gift"));
  Engine& e = g.engine;
  SceneObject& stage = e.require(names::kStage);
  EXPECT_EQ(stage.getComponent<GiftScene>().A, 1);
  EXPECT_TRUE(e.require("Play").findComponent<PlayingScene>());
  int nexts = 0;  // "Next" reaches one operation: the stage's own
  for (const auto& c : stage.components()) nexts += c->type() && c->type()->operation("next");
  EXPECT_EQ(nexts, 1);
  EXPECT_TRUE(e.findComponent<kit::StageHint>());
  EXPECT_TRUE(e.find(names::kSpotlight));
  EXPECT_EQ(e.require("Sounds").childCount(), 9u);

  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    SceneObject& box = e.require(n_(names::kBox, n));
    const auto& press = box.getComponent<PivraButton>();
    EXPECT_EQ(press.targetObject.get(), &stage);
    EXPECT_EQ(press.ActionUp, "BtnPress");
    EXPECT_EQ(press.itemNumber, n);
    EXPECT_EQ(press.ActionDown, n == 1 ? "a" : "");  // the first touch turns the lights on
    const auto* collider = box.findComponent<BoxCollider>();
    ASSERT_TRUE(collider);
    EXPECT_GE(collider->worldBox().boundsMax().x - collider->worldBox().boundsMin().x, 1.3f);
    const SpriteBounds at = box.getComponent<SpriteRenderer>().worldBounds();
    if (n == 1) {
      EXPECT_FLOAT_EQ(box.position().y, -0.97f);
      expectOnScreen(box);
    } else {
      EXPECT_GT(at.min.y, 6.67f + 1.2f);  // out of sight on the tallest screens, lid and bow too
    }
    SceneObject& lid = e.require(n_(names::kLid, n));
    EXPECT_EQ(lid.parent(), &box);
    // Sent to x 12, the lid is gone even on the widest screens.
    EXPECT_GE(lid.getComponent<SpriteRenderer>().worldBounds().min.x - lid.position().x, -1e-3f);
    SceneObject& gift = e.require(n_(names::kPresent, n));
    EXPECT_EQ(gift.tag(), n_(names::kPresentTag, n));
    EXPECT_TRUE(gift.findComponent<BoxCollider>());
    EXPECT_GT(gift.position().z, box.position().z);  // the box takes the press while closed
    SceneObject& place = e.require(n_(names::kPlace, n));
    const auto& ghost = place.getComponent<SpriteRenderer>();
    EXPECT_EQ(ghost.sprite.name(), gift.getComponent<SpriteRenderer>().sprite.name());
    EXPECT_FALSE(ghost.isEnabled());
    EXPECT_LT(ghost.color.a, 0.6f);
    EXPECT_FALSE(place.findComponent<Collider>());
    expectOnScreen(place);
  }

  for (auto [name, action] :
       {std::pair{names::kNext, "next"}, std::pair{names::kReplay, "R"}, std::pair{names::kRate, "Rateus"}}) {
    SceneObject& b = e.require(name);
    EXPECT_EQ(b.getComponent<PivraButton>().ActionUp, action);
    EXPECT_EQ(b.getComponent<PivraButton>().targetObject.get(), &stage);
    EXPECT_LT(b.getComponent<SpriteRenderer>().worldBounds().max.x, -11.1f) << name;  // waiting out of sight
    EXPECT_GE(b.position().y, -3.2f) << name;
  }
  EXPECT_EQ(e.log().errorCount(), 0u);
}

TEST(GiftStage, PlayedByPointerFromEntryToTheEndOfTheGameAndHome) {
  ShippedGame g;
  ASSERT_TRUE(g.start("Gift"));
  Engine& e = g.engine;
  auto& hint = e.requireComponent<kit::StageHint>();
  g.seconds(1);
  EXPECT_EQ(hint.target(), &e.require(n_(names::kBox, 1)));
  const Vec3 friendly = e.require("Friend").position();
  g.tap(friendly.x, friendly.y + 2);  // the friend giggles

  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    const Vec3 box = e.require(n_(names::kBox, n)).position();
    EXPECT_NEAR(box.y, -0.97f, 1e-3);
    g.tap(box.x, box.y);
    g.seconds(0.5);
    if (n == 1) {
      EXPECT_EQ(e.find(names::kSpotlight), nullptr);  // the lights are on
    }
    g.seconds(3.2);
    // Out of its box and free: carried to its place on the shelf.
    const Vec3 from = e.require(n_(names::kPresent, n)).position();
    EXPECT_GT(from.y, box.y + 1);
    const Vec3 to = e.require(n_(names::kPlace, n)).position();
    if (n == 4) break;  // the last one is carried below, to the frame it goes in
    g.drag(from.x, from.y, to.x, to.y, 0.6);
    g.frames(2);
    EXPECT_EQ(e.find(n_(names::kPresent, n)), nullptr);
    EXPECT_EQ(e.find(n_(names::kBox, n)), nullptr);
    EXPECT_FLOAT_EQ(e.require(n_(names::kPlace, n)).getComponent<SpriteRenderer>().color.a, 1);
    g.seconds(1.1);  // the next box has bounced in
  }
  // The last present, carried a little at a time until it is in its place.
  auto& stage = e.require(names::kStage).getComponent<GiftScene>();
  Vec3 carried = e.require(n_(names::kPresent, 4)).position();
  const Vec3 shelf = e.require(n_(names::kPlace, 4)).position();
  g.input().pointerDown(g.screen(carried.x, carried.y));
  g.frames(1);
  while (stage.A < 5 && distance(carried, shelf) > 0.05f) {
    carried = carried + (shelf - carried) * std::min(1.0f, 0.1f / distance(carried, shelf));
    g.input().pointerMove(g.screen(carried.x, carried.y));
    g.frames(1);
  }
  ASSERT_EQ(stage.A, 5);
  g.input().pointerUp(g.screen(carried.x, carried.y));

  // The party: the cake goes to the middle of the table, the presents come
  // down off the shelf round it, and the flash peaks two seconds in.
  SceneObject& cake = e.require("PartyCake");
  const auto& flash = e.require("Flash").getComponent<SpriteRenderer>();
  std::vector<float> flashSeen;  // the flash as the eye sees it, a frame a sample
  const MotionTrack cakeMove = recordFor(g, 2.7, [&] {
    flashSeen.push_back(flash.isEnabled() ? flash.color.a : 0);
    return cake.position().x;
  });
  EXPECT_TRUE(followsMove(
      cakeMove, {.from = -2.9f, .to = 0.8f, .start = 0.2, .seconds = 0.9, .curve = testing_support::curve::inOutQuad}));
  const Vec3 around[] = {{-1.1f, -1.25f, 0.8f}, {2.7f, -1.25f, 0.8f}, {-2.05f, -1.5f, 0.6f}, {3.65f, -1.5f, 0.6f}};
  for (int n = 1; n <= 4; ++n) {
    const SceneObject& present = e.require(n_(names::kPlace, n));
    EXPECT_LT(distance(present.position(), around[n - 1]), 1e-3f) << n;
    EXPECT_NEAR(present.localScale().x, 0.8f, 1e-3) << n;
    EXPECT_FLOAT_EQ(present.getComponent<SpriteRenderer>().color.a, 1) << n;
  }
  const auto peak = std::find_if(flashSeen.begin(), flashSeen.end(), [](float a) { return a > 0; });
  ASSERT_NE(peak, flashSeen.end());
  const double peakAt = static_cast<double>(peak - flashSeen.begin() + 1) / 60;
  EXPECT_NEAR(peakAt, 2.0, 1.5 / 60);
  EXPECT_GT(*peak, 0.9f) << "a flash is at its brightest at once";
  MotionTrack fade;
  for (auto it = peak; it != flashSeen.end(); ++it) fade.push_back({static_cast<double>(it - peak) / 60, *it});
  EXPECT_TRUE(followsMove(
      fade, {.from = 1, .to = 0, .seconds = 0.6, .curve = testing_support::curve::outQuad, .tolerance = 0.06f}));
  EXPECT_FALSE(flash.isEnabled()) << "faded out, it is no longer drawn";
  EXPECT_EQ(AudioSystem::of(e).count(AudioEventKind::Play, "Flash", "gift_shutter"), 1u);
  g.seconds(1.2);  // then the end buttons

  // The celebration: the three end buttons in a column, confetti, praise and a happy friend.
  for (const char* name : {names::kReplay, names::kNext, names::kRate})
    EXPECT_NEAR(e.require(name).position().x, -3.55f, 1e-3) << name;
  EXPECT_EQ(e.findPath("Friend/Picture")->getComponent<SpriteRenderer>().sprite.name(), "character/character_happy");
  EXPECT_TRUE(e.findPath("Celebration/Confetti1")->getComponent<ParticleSystem>().isPlaying());
  std::set<std::string> heard;
  for (const auto& ev : AudioSystem::of(e).events())
    if (ev.kind == AudioEventKind::Play || ev.kind == AudioEventKind::OneShot) heard.insert(ev.object);
  for (const char* on : {names::kRattleSound, names::kLidPopSound, names::kBoxLandSound, names::kFanfareSound})
    EXPECT_TRUE(heard.count(std::string("GiftSounds/") + on)) << on;
  for (const char* on : {"Friend", "Feedback/Amazing", "Feedback/Amazing you did it", "Feedback/particle_1"})
    EXPECT_TRUE(heard.count(on)) << on;
  EXPECT_EQ(hint.target(), &e.require(names::kNext));

  const Vec3 home = e.require(names::kNext).position();
  g.tap(home.x, home.y);
  g.seconds(0.5);
  EXPECT_EQ(e.sceneIndex(), *e.buildList().indexOf("Scene1"));
  EXPECT_EQ(e.log().errorCount(), 0u) << g.lastError();
}

// A restless child: a finger pressed on the first present while it is still
// in its box and kept there until the lid is off, then the second box
// tapped by another finger while it still bounces in from above.
TEST(GiftStage, APresentHeldBeforeItIsFreeAndABoxTappedAsItLandsAreTakenFromWhereTheyAre) {
  ShippedGame g;
  ASSERT_TRUE(g.start("Gift"));
  Engine& e = g.engine;
  g.seconds(1);
  g.tap(0, -0.97f);
  g.seconds(2);
  SceneObject& teddy = e.require(n_(names::kPresent, 1));
  const Vec3 inBox = teddy.position();
  g.input().touchDown(1, g.screen(inBox.x + 0.3f, inBox.y + 0.3f));
  g.seconds(2);  // the lid flies off, the teddy rises out under the finger and comes free
  const Vec3 freed = teddy.position();
  EXPECT_NEAR(freed.y, -0.97f + 1.5f, 1e-3);
  EXPECT_FLOAT_EQ(freed.z, inBox.z);
  // Carried from where the finger holds it, its place shown, and let go short.
  g.input().touchMove(1, g.screen(inBox.x + 1.8f, inBox.y + 1.3f));
  g.frames(2);
  EXPECT_LT(distance(teddy.position(), freed + Vec3{1.5f, 1, 0}), 1e-3f);
  EXPECT_TRUE(e.require(n_(names::kPlace, 1)).getComponent<SpriteRenderer>().isEnabled());
  g.input().touchUp(1, g.screen(inBox.x + 1.8f, inBox.y + 1.3f));
  g.frames(1);
  EXPECT_EQ(teddy.position(), freed) << "back on its box, not somewhere in the room";
  EXPECT_FALSE(e.require(n_(names::kPlace, 1)).getComponent<SpriteRenderer>().isEnabled());

  // Placed by one finger; the second box is tapped by another as it bounces.
  SceneObject& box2 = e.require(n_(names::kBox, 2));
  const Vec3 place = e.require(n_(names::kPlace, 1)).position();
  g.input().touchDown(2, g.screen(freed.x, freed.y));
  g.frames(1);
  g.input().touchMove(2, g.screen(place.x, place.y));
  g.frames(1);
  ASSERT_EQ(e.find(n_(names::kPresent, 1)), nullptr);
  while (box2.position().y > 2 && e.clock().time < 20) g.frames(1);      // falling past the shelf
  while (box2.position().y < -0.9f && e.clock().time < 20) g.frames(1);  // touched the table, bouncing up
  g.input().touchDown(3, g.screen(box2.position().x, box2.position().y));
  g.frames(1);
  g.input().touchUp(3, g.screen(box2.position().x, box2.position().y));
  g.input().touchUp(2, g.screen(place.x, place.y));
  for (int i = 0; i < 30 && box2.getComponent<PivraButton>().isEnabled(); ++i) g.frames(1);  // the press answers
  ASSERT_FALSE(box2.getComponent<PivraButton>().isEnabled()) << "the bouncing box answered the tap";
  const double opened = e.clock().time;  // BtnPress ran on the frame the button turned off
  g.seconds(2.5);
  EXPECT_NEAR(box2.position().y, -0.97f, 1e-3);
  // The duck rises out of its box, landed by now, as the lid flies off 3 s after the tap.
  SceneObject& duck = e.require(n_(names::kPresent, 2));
  const double watched = e.clock().time;
  const MotionTrack rise = recordFor(g, 1.5, [&] { return duck.position().y; });
  EXPECT_TRUE(followsMove(rise, {.from = -0.97f,
                                 .to = -0.97f + 1.5f,
                                 .start = opened + 3 - watched,
                                 .seconds = 0.5,
                                 .curve = testing_support::curve::outBack}));
  EXPECT_NEAR(duck.position().y, -0.97f + 1.5f, 1e-3) << "the duck stands on its own box";
  EXPECT_EQ(e.log().errorCount(), 0u) << g.lastError();
}

}  // namespace
