// The pup's answers to the bath tools: the foam (shampoo and shower), the soap
// spots and bubbles (soap and shower), the water drops (towel).

#include <gtest/gtest.h>

#include "input/button/pivra_button.h"
#include "input/drag/drag.h"
#include "platform/animation/animation_player.h"
#include "platform/animation/particle_system.h"
#include "platform/media/audio_source.h"
#include "platform/media/audio_system.h"
#include "platform/physics/pointer_events.h"
#include "platform/sprites/sprite_renderer.h"
#include "shell/game_manager.h"
#include "stages/bath/bath_fixture.h"
#include "stages/bath/bath_names.h"
#include "stages/bath/bath_places.h"
#include "stages/bath/coliddebath.h"
#include "stages/kit/stage_kit.h"

using namespace platform;
using bath_testing::BathFixture;
namespace names = bath::names;

namespace {

float alphaOf(SceneObject& o) { return o.getComponent<SpriteRenderer>().color.a; }

bool awake(SceneObject& icon) {
  return icon.getComponent<PivraButton>().isEnabled() && icon.getComponent<AnimationPlayer>().isEnabled();
}

std::size_t plays(BathFixture& g, const std::string& path) {
  return AudioSystem::of(g.engine).count(AudioEventKind::Play, path);
}

std::int32_t count() { return GameManager::Instance().Count; }

// ---------------------------------------------------------------- foam

TEST(BathFoam, ThePourMakesItGrowSendsTheBottleAwayAndBringsTheShower) {
  BathFixture g;
  SceneObject& foam = g.at("Foam");
  SceneObject& bottle = g.at(names::kShampoo);
  SceneObject& pour = g.path("Shampo/Pour");
  g.put(names::kShampoo, 0, 3);
  g.steps(1);
  // The bottle's own box is only written down; its pour is what counts.
  EXPECT_EQ(g.infoLines(), (std::vector<std::string>{names::kShampooTag, names::kPourTag}));
  EXPECT_EQ(bottle.findComponent<Drag>(), nullptr);
  EXPECT_EQ(bottle.findComponent<BoxCollider>(), nullptr);
  EXPECT_FALSE(pour.getComponent<BoxCollider>().isEnabled());
  EXPECT_FALSE(pour.getComponent<ParticleSystem>().isEmitting());
  EXPECT_EQ(pour.parent(), &g.at(names::kLeftPour));
  EXPECT_FLOAT_EQ(pour.position().x, 0);
  EXPECT_FLOAT_EQ(pour.position().y, 3);

  g.seconds(0.45);
  EXPECT_EQ(g.at(names::kShower).position().x, -20);
  g.seconds(0.1);
  EXPECT_EQ(g.at("Hit_03").position().x, pour.position().x);  // a burst where it poured
  g.seconds(1.5);
  EXPECT_EQ(foam.localScale().x, 1);
  EXPECT_EQ(foam.localScale().y, 1);
  EXPECT_EQ(foam.localScale().z, 0);
  EXPECT_FLOAT_EQ(g.at(names::kShower).position().x, names::kShowerInX);
  EXPECT_FLOAT_EQ(bottle.position().x, bath::kOffStageLeftX);
  EXPECT_EQ(g.engine.log().errorCount(), 0u) << g.lastError();
}

TEST(BathFoam, TheShowerRinsesItOneHundredthAStepAndAgainAfterLeaving) {
  BathFixture g;
  SceneObject& foam = g.at("Foam");
  SceneObject& mud = g.at(names::kHairMud);
  g.put(names::kShower, 0, 3);
  g.steps(30);  // an enter, then a stay every step
  EXPECT_EQ(g.infoCount(names::kShowerFoamTag), 1);
  EXPECT_EQ(g.infoCount("Inside"), 29);
  EXPECT_NEAR(alphaOf(foam), 0.71f, 1e-4f);
  EXPECT_NEAR(alphaOf(mud), alphaOf(foam), 1e-6f);

  g.put(names::kShower, -5, 3);  // taken away: the foam waits
  g.steps(10);
  EXPECT_NEAR(alphaOf(foam), 0.71f, 1e-4f);
  g.put(names::kShower, 0, 3);  // and back: it goes on from where it was
  g.steps(60);
  EXPECT_EQ(g.infoCount(names::kShowerFoamTag), 2);
  EXPECT_NEAR(alphaOf(foam), 0.12f, 1e-4f);
  EXPECT_NEAR(alphaOf(mud), alphaOf(foam), 1e-6f);
  EXPECT_FALSE(awake(g.at(kit::numbered(names::kIcon, 2))));

  g.steps(20);
  EXPECT_EQ(g.engine.findComponent<coliddebath>(), nullptr);  // rinsed away
  EXPECT_GE(g.infoCount("Inside"), 29 + 59 + 13);             // a hundred steps, and the one that finds it gone
  EXPECT_LE(g.infoCount("Inside"), 29 + 59 + 14);
  SceneObject& shower = g.at(names::kShower);
  EXPECT_EQ(shower.findComponent<Drag>(), nullptr);
  EXPECT_FALSE(shower.getComponent<BoxCollider>().isEnabled());
  EXPECT_FALSE(shower.child(0).getComponent<ParticleSystem>().isEmitting());
  EXPECT_TRUE(awake(g.at(kit::numbered(names::kIcon, 2))));
  EXPECT_EQ(alphaOf(mud), 0);
  g.seconds(1.1);
  EXPECT_FLOAT_EQ(shower.position().x, bath::kOffStageLeftX);
  EXPECT_FLOAT_EQ(shower.position().y, names::kShowerRestY);  // back at its own height for its return
  EXPECT_EQ(g.engine.log().errorCount(), 0u) << g.lastError();
}

// ---------------------------------------------------------------- soap spots

struct SoapPhase : BathFixture {
  SoapPhase() {
    path(names::kBubbles).setActive(true);
    // As the foam phase leaves it: away, above the bubbles, without its drag or box.
    at(names::kShower).setPosition({-20, 4, 0});
    engine.destroy(at(names::kShower).getComponent<Drag>());
    at(names::kShower).getComponent<BoxCollider>().setEnabled(false);
    frames(1);
  }
  SceneObject& bubble(int k) { return path("BubblesObj/Bubble" + std::to_string(k)); }
  bool lathered(int k) { return !bubble(k).child(0).getComponent<SpriteMask>().isEnabled(); }
};

TEST(BathSoap, TouchingTwoSpotsInOneStepCountsBoth) {
  SoapPhase g;
  g.bubble(2).setPosition({-6.2f, 0, 1});  // next to Bubble1 at x -7
  g.put(names::kSoap, -6.6f, 0);
  g.steps(1);
  EXPECT_EQ(count(), 2);
  EXPECT_TRUE(g.lathered(1));
  EXPECT_TRUE(g.lathered(2));
  EXPECT_FALSE(g.lathered(3));
  EXPECT_EQ(plays(g, names::kRubSound), 2u);
  g.steps(5);  // rubbing on the same spots counts nothing more
  EXPECT_EQ(count(), 2);
  EXPECT_FALSE(g.bubble(1).getComponent<BoxCollider>().isEnabled());
}

TEST(BathSoap, TheEighthSpotBringsTheShowerBackForTheBubbles) {
  SoapPhase g;
  for (int k = 1; k <= 8; ++k) {
    g.put(names::kSoap, 2.0f * k - 9, 0);
    g.steps(1);
    EXPECT_EQ(count(), k % 8);
  }
  EXPECT_EQ(g.engine.find(names::kSoap), nullptr);
  SceneObject& shower = g.at(names::kShower);
  EXPECT_EQ(shower.tag(), names::kShowerBubblesTag);
  EXPECT_EQ(shower.componentsOf<Drag>().size(), 1u);
  EXPECT_TRUE(shower.getComponent<BoxCollider>().isEnabled());
  for (int k = 1; k <= 8; ++k) {
    EXPECT_TRUE(g.lathered(k));
    EXPECT_TRUE(g.bubble(k).getComponent<BoxCollider>().isEnabled()) << k;  // ready for the rinse
  }
  EXPECT_EQ(AudioSystem::of(g.engine).count(AudioEventKind::Stop, names::kRubSound), 1u);
  g.seconds(1.1);
  EXPECT_FLOAT_EQ(shower.position().x, names::kShowerInX);
  EXPECT_EQ(g.engine.log().errorCount(), 0u) << g.lastError();
}

TEST(BathSoap, AMissingObjectStopsTheStepWithOneErrorLineAndPlayGoesOn) {
  SoapPhase g;
  g.engine.destroy(g.at(names::kRubSound));
  g.frames(1);
  g.put(names::kSoap, -7, 0);
  g.steps(1);
  EXPECT_EQ(g.engine.log().errorCount(), 1u);
  EXPECT_NE(g.lastError().find(names::kRubSound), std::string::npos) << g.lastError();
  EXPECT_EQ(count(), 1);        // what was done before the lookup stays done
  EXPECT_FALSE(g.lathered(1));  // what came after it did not happen
  g.put(names::kSoap, -5, 0);
  g.steps(1);
  EXPECT_EQ(count(), 2);
  EXPECT_EQ(g.engine.log().errorCount(), 2u);
}

// ---------------------------------------------------------------- bubbles

TEST(BathBubbles, TheEighthRinsedBubbleEndsTheRinseWhileTheShowerIsHeld) {
  SoapPhase g;
  for (int k = 1; k <= 8; ++k) {
    g.put(names::kSoap, 2.0f * k - 9, 0);
    g.steps(1);
  }
  g.seconds(1.1);  // the shower has come back
  g.engine.log().clear();
  SceneObject& shower = g.at(names::kShower);
  shower.setPosition({-8, 2.5f, 0});  // at hand, above the row of bubbles
  auto& pointer = *PointerEvents::find(g.engine);
  g.input().pointerDown(g.screen(-8, 2.5f));
  g.frames(1);
  ASSERT_EQ(pointer.pressedObject(), &shower);
  // Along the row, a bubble at a time: each goes at the first touch.
  int rinsed = 0;
  for (float x = -8; x <= 8 && rinsed < 8; x += 0.25f) {
    g.input().pointerMove(g.screen(x, 0.3f));
    g.frames(2);
    rinsed = g.infoCount("ShpwperDeduct");
    if (rinsed < 8) {
      EXPECT_EQ(count(), rinsed);
      EXPECT_FLOAT_EQ(alphaOf(g.at(names::kFaceMud)), 1 - rinsed / 8.0f);  // the mud fades as the bubbles go
    }
  }
  ASSERT_EQ(rinsed, 8);
  g.frames(1);
  EXPECT_EQ(count(), 0);
  EXPECT_EQ(g.engine.findPath(names::kBubbles), nullptr);
  EXPECT_EQ(g.engine.find(names::kFaceMud), nullptr);
  EXPECT_EQ(g.engine.find(names::kBodyMud), nullptr);
  EXPECT_TRUE(g.path(names::kDrops).activeSelf());
  EXPECT_TRUE(awake(g.at(kit::numbered(names::kIcon, 3))));
  EXPECT_EQ(AudioSystem::of(g.engine).count(AudioEventKind::Stop, "shower/Spray"), 1u);
  // Still in the child's hand for a second, then gone, and the hold with it.
  EXPECT_TRUE(pointer.holding());
  EXPECT_EQ(g.engine.find(names::kShower), &shower);
  g.seconds(1.05);
  EXPECT_EQ(g.engine.find(names::kShower), nullptr);
  EXPECT_FALSE(pointer.holding());
  g.input().pointerUp(g.screen(0, 0));
  g.frames(2);
  EXPECT_EQ(g.engine.log().errorCount(), 0u) << g.lastError();
}

// ---------------------------------------------------------------- drops

struct TowelPhase : BathFixture {
  TowelPhase() {
    path(names::kDrops).setActive(true);
    for (const auto& drop : path(names::kDrops).children()) drop->getComponent<BoxCollider>().setEnabled(true);
    frames(1);
  }
  SceneObject& drop(int k) { return path("WaterObj/Drop" + std::to_string(k)); }
  // One stroke of the towel over a drop: on it for a step, then off it.
  void stroke(int k) {
    const Vec3 at = drop(k).position();
    put(names::kTowel, at.x, at.y);
    steps(1);
    if (SceneObject* towel = engine.find(names::kTowel)) towel->setPosition({at.x, at.y + 3, 0});
    steps(1);
  }
};

TEST(BathDrops, EachDropTakesElevenStrokesAndEveryStrokeIsHeard) {
  TowelPhase g;
  for (int k = 1; k <= 10; ++k) {
    g.stroke(1);
    EXPECT_NEAR(alphaOf(g.drop(1)), 1 - 0.1f * k, 1e-5f) << k;
  }
  EXPECT_LE(alphaOf(g.drop(1)), 0);  // the float steps end just below zero...
  EXPECT_EQ(count(), 0);             // ...and the drop is still there
  g.stroke(1);
  EXPECT_EQ(g.engine.findPath("WaterObj/Drop1"), nullptr);
  EXPECT_EQ(count(), 1);
  EXPECT_EQ(plays(g, names::kTowel), 11u);
  EXPECT_EQ(AudioSystem::of(g.engine).count(AudioEventKind::Stop, names::kTowel), 1u);
  EXPECT_EQ(g.infoCount(names::kTowelTag), 11);
}

TEST(BathDrops, TheTenthDropTakesTheTowelAwayAndWakesTheToys) {
  TowelPhase g;
  for (int k = 1; k <= 10; ++k) {
    g.drop(k).getComponent<SpriteRenderer>().color.a = 0;  // wiped down to the last stroke
    g.stroke(k);
    EXPECT_EQ(awake(g.at(kit::numbered(names::kIcon, 4))), k == 10) << k;
  }
  EXPECT_EQ(g.engine.findPath(names::kDrops), nullptr);
  EXPECT_EQ(g.engine.find(names::kTowel), nullptr);
  EXPECT_EQ(plays(g, "particles_3"), 1u);
  EXPECT_EQ(g.engine.log().errorCount(), 0u) << g.lastError();
}

}  // namespace
