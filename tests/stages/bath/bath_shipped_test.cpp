// The bath as it ships: its scene holds everything the stage's code looks
// up, laid out for every screen, and a child plays it by pointer alone from
// entry into the next scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "input/button/pivra_button.h"
#include "input/drag/drag.h"
#include "platform/animation/animation_player.h"
#include "platform/animation/particle_system.h"
#include "platform/media/audio_source.h"
#include "platform/media/audio_system.h"
#include "platform/physics/collider.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/sprites/ui.h"
#include "shell/game_manager.h"
#include "stages/bath/bath_names.h"
#include "stages/bath/bath_walk.h"
#include "stages/bath/buble_collide.h"
#include "stages/bath/cleaning_script.h"
#include "stages/bath/coliddebath.h"
#include "stages/kit/stage_hint.h"
#include "stages/kit/stage_kit.h"

using namespace platform;
using testing_support::ShippedGame;
namespace names = bath::names;

namespace {

struct ShippedBath : ShippedGame {
  ShippedBath() { EXPECT_TRUE(start("Bath")); }
  // By name (the first active one) or, for what is hidden at the start, by path.
  SceneObject& path(const std::string& p) {
    SceneObject* o = engine.find(p);
    if (!o) o = engine.findPath(p);
    if (!o) throw LookupError("no object " + p);
    return *o;
  }
  cleaningScript& stage() { return engine.requireComponent<cleaningScript>(); }
  std::size_t plays(const std::string& object) {
    return AudioSystem::of(engine).count(AudioEventKind::Play, object) +
           AudioSystem::of(engine).count(AudioEventKind::OneShot, object);
  }
  bool awake(int icon) {
    SceneObject& o = path(names::kIcon + std::to_string(icon));
    return o.getComponent<PivraButton>().isEnabled() && o.getComponent<AnimationPlayer>().isEnabled();
  }
};

// The ASSERT leaves this helper alone, not the calling test: it guards the clip read below, and
// the caller goes on to its next object.
void expectEffect(SceneObject& o) {
  EXPECT_NE(o.findComponent<ParticleSystem>(), nullptr) << o.path();
  auto* sound = o.findComponent<AudioSource>();
  ASSERT_NE(sound, nullptr) << o.path();
  EXPECT_TRUE(sound->clip) << o.path();
}

// ---------------------------------------------------------------- contract

TEST(BathShipped, HoldsEveryNameTagAndPartTheStageLooksUp) {
  ShippedBath s;
  cleaningScript& stage = s.stage();
  EXPECT_EQ(s.engine.findComponents<towelSscript>().size(), 1u);
  EXPECT_EQ(s.engine.findComponents<coliddebath>().size(), 1u);
  EXPECT_GE(stage.Change.size(), 2u);
  ASSERT_FALSE(stage.Pst.empty());

  for (int n = 1; n <= 4; ++n) {
    SceneObject& icon = s.path(names::kIcon + std::to_string(n));
    auto& button = icon.getComponent<PivraButton>();
    EXPECT_EQ(button.targetObject.get(), &stage.object());
    EXPECT_EQ(button.ActionUp, "Btn");
    EXPECT_EQ(button.itemNumber, n);
    EXPECT_NE(icon.findComponent<AnimationPlayer>(), nullptr);
    EXPECT_EQ(s.awake(n), n == 1);  // only the first icon starts awake
  }
  const struct {
    const char* name;
    const char* tag;
  } tools[] = {{names::kShampoo, names::kShampooTag},
               {names::kShower, names::kShowerFoamTag},
               {names::kSoap, names::kSoapTag},
               {names::kTowel, names::kTowelTag}};
  for (const auto& t : tools) {
    SceneObject& tool = s.path(t.name);
    EXPECT_EQ(tool.tag(), t.tag);
    EXPECT_NE(tool.findComponent<Drag>(), nullptr) << t.name;
    EXPECT_NE(tool.findComponent<BoxCollider>(), nullptr) << t.name;
    EXPECT_NE(tool.findComponent<SpriteRenderer>(), nullptr) << t.name;
  }
  SceneObject& pour = s.path(names::kShampoo).child(0);
  EXPECT_EQ(pour.tag(), names::kPourTag);
  EXPECT_NE(pour.findComponent<BoxCollider>(), nullptr);
  expectEffect(pour);
  expectEffect(s.path(names::kShower).child(0));
  expectEffect(s.path(names::kPop));
  EXPECT_EQ(s.path(names::kShower).position().y, names::kShowerRestY);
  EXPECT_TRUE(s.path(names::kTowel).getComponent<AudioSource>().clip);
  for (const char* name : {names::kRubSound, names::kSplashSound})
    EXPECT_TRUE(s.path(name).getComponent<AudioSource>().clip) << name;
  for (const char* name : {names::kHairMud, names::kFaceMud, names::kBodyMud})
    EXPECT_NE(s.path(name).findComponent<SpriteRenderer>(), nullptr);
  for (const char* name : {names::kLeftPour, names::kThrownToys, names::kNext, "Sounds"})
    EXPECT_NE(s.engine.find(name), nullptr) << name;
  EXPECT_EQ(s.path("Sounds").childCount(), 9u);

  SceneObject& foam = s.engine.requireComponent<coliddebath>().object();
  EXPECT_TRUE(foam.getComponent<BoxCollider>().isTrigger());
  EXPECT_NE(foam.findComponent<SpriteRenderer>(), nullptr);

  SceneObject& bubbles = s.path(names::kBubbles);
  EXPECT_EQ(stage.BubbObj.get(), &bubbles);
  EXPECT_FALSE(bubbles.activeSelf());
  ASSERT_EQ(bubbles.childCount(), 8u);
  for (const auto& spot : bubbles.children()) {
    EXPECT_NE(spot->findComponent<bubleCollide>(), nullptr);
    EXPECT_TRUE(spot->getComponent<BoxCollider>().isTrigger());
    EXPECT_TRUE(spot->getComponent<BoxCollider>().isEnabled());
    EXPECT_EQ(spot->getComponent<SpriteRenderer>().maskInteraction, MaskInteraction::VisibleOutsideMask);
    ASSERT_GE(spot->childCount(), 1u);
    EXPECT_TRUE(spot->child(0).getComponent<SpriteMask>().isEnabled());
  }
  SceneObject& water = s.path(names::kDrops);
  EXPECT_EQ(stage.drops.get(), &water);
  EXPECT_FALSE(water.activeSelf());
  ASSERT_GE(water.childCount(), 10u);
  for (const auto& drop : water.children()) {
    EXPECT_NE(drop->findComponent<bubleCollide>(), nullptr);
    EXPECT_TRUE(drop->getComponent<BoxCollider>().isTrigger());
    EXPECT_FALSE(drop->getComponent<BoxCollider>().isEnabled());  // until the towel is handed out
    EXPECT_NE(drop->findComponent<SpriteRenderer>(), nullptr);
  }

  SceneObject& shelf = s.path(names::kToyShelf);
  EXPECT_EQ(stage.Panelsss.get(), &shelf);
  EXPECT_FALSE(shelf.activeSelf());
  EXPECT_NE(s.path("Panelsss/P").findComponent<ScrollView>(), nullptr);
  ASSERT_GE(stage.Toys.size(), 2u);
  EXPECT_EQ(stage.Toys[0], stage.Toys[1]);  // the spare copy
  std::set<int> numbers;
  s.engine.forEachObject([&](SceneObject& o) {
    auto* b = o.findComponent<PivraButton>();
    if (!b || b->ActionUp != "Khelonay") return;
    EXPECT_TRUE(o.isDescendantOf(shelf)) << o.path();
    EXPECT_EQ(b->targetObject.get(), &stage.object());
    EXPECT_GE(b->itemNumber, 1);
    EXPECT_LT(b->itemNumber, static_cast<int>(stage.Toys.size()));
    numbers.insert(b->itemNumber);
  });
  EXPECT_GE(numbers.size(), 6u);
  EXPECT_EQ(numbers.size(), stage.Toys.size() - 1);  // every toy on the shelf once
  EXPECT_EQ(s.path(names::kNext).getComponent<PivraButton>().ActionUp, "next");
  EXPECT_EQ(s.path(names::kNext).getComponent<PivraButton>().targetObject.get(), &stage.object());
  SceneObject& toy = s.engine.instantiate(stage.toyinst);
  EXPECT_NE(toy.findComponent<SpriteRenderer>(), nullptr);
}

// ---------------------------------------------------------------- composition

float width(const SpriteRenderer& r) { return r.worldBounds().size().x; }

TEST(BathShipped, ToolsAreBigEnoughAndLieInFrontOfWhatTheyAreDroppedOn) {
  ShippedBath s;
  std::vector<SceneObject*> pressed = {&s.path(names::kShampoo), &s.path(names::kShower), &s.path(names::kSoap),
                                       &s.path(names::kTowel), &s.path(names::kNext)};
  for (int n = 1; n <= 4; ++n) pressed.push_back(&s.path(names::kIcon + std::to_string(n)));
  s.path(names::kToyShelf).setActive(true);
  for (int n = 1; n <= 8; ++n) pressed.push_back(&s.path("Panelsss/P/List/Toy" + std::to_string(n)));
  for (SceneObject* o : pressed) EXPECT_GE(width(o->getComponent<SpriteRenderer>()), 1.3f) << o->path();

  // The nearest face of every tool's box is nearer the camera than any trigger
  // area it is dropped on, and their depths meet so that they can touch.
  s.path(names::kBubbles).setActive(true);
  s.path(names::kDrops).setActive(true);
  std::vector<const Collider*> areas = {&s.engine.requireComponent<coliddebath>().object().getComponent<BoxCollider>()};
  for (const char* layer : {names::kBubbles, names::kDrops})
    for (const auto& c : s.path(layer).children()) areas.push_back(&c->getComponent<BoxCollider>());
  for (const char* name : {names::kShampoo, names::kShower, names::kSoap, names::kTowel}) {
    const OrientedBox tool = s.path(name).getComponent<BoxCollider>().worldBox();
    for (const Collider* area : areas) {
      const OrientedBox a = area->worldBox();
      EXPECT_LT(tool.boundsMin().z, a.boundsMin().z) << name << " over " << area->object().path();
      EXPECT_GE(tool.boundsMax().z, a.boundsMin().z) << name << " over " << area->object().path();
    }
  }
  const OrientedBox stream = s.path(names::kShampoo).child(0).getComponent<BoxCollider>().worldBox();
  const OrientedBox foam = areas[0]->worldBox();
  EXPECT_TRUE(stream.boundsMax().z >= foam.boundsMin().z && stream.boundsMin().z <= foam.boundsMax().z);
}

TEST(BathShipped, EveryPropFitsEveryScreenAndLeavesThePauseCornerFree) {
  ShippedBath s;
  // What the stage shows over its course, each in the place it is seen in.
  for (const char* layer : {names::kBubbles, names::kDrops, names::kToyShelf}) s.path(layer).setActive(true);
  const Vec2 handOut = s.stage().Pst[0];
  const std::set<std::string> handedOut = {names::kShampoo, names::kSoap, names::kTowel};
  for (const auto& name : handedOut) s.path(name).setPosition({handOut.x, handOut.y, 0});
  s.path(names::kShower).setPosition({names::kShowerInX, names::kShowerRestY, 0});
  s.path(names::kNext).setPosition({-3.6f, s.path(names::kNext).position().y, s.path(names::kNext).position().z});
  s.path("Foam").setLocalScale({1, 1, 0});
  s.frames(1);

  const SpriteBounds back = s.path("Background").getComponent<SpriteRenderer>().worldBounds();
  EXPECT_GE(back.size().x, 22.3f);
  EXPECT_GE(back.size().y, 13.4f);
  EXPECT_GE(s.path(names::kNext).position().y, -3.2f);
  SceneObject& list = s.path("Panelsss/P/List");  // clipped to the shelf's window
  s.engine.visitActive([&](SceneObject& o) {
    if (o.isDescendantOf(list)) return true;
    for (const SpriteRenderer* r : o.componentsOf<SpriteRenderer>()) {
      if (!r->sprite || r->sprite->collection->name() != "bath") continue;
      const SpriteBounds b = r->worldBounds();
      const bool inside = b.min.x >= -8.4f && b.max.x <= 8.4f;
      EXPECT_TRUE(inside) << o.path() << " x " << b.min.x << ".." << b.max.x;
      const bool inPauseCorner = b.min.x < -6.4f && b.max.y > 2.9f;
      EXPECT_FALSE(inPauseCorner) << o.path();
    }
    return true;
  });
}

TEST(BathShipped, WhatWaitsOffStageIsHiddenOnTheWidestScreen) {
  ShippedBath s;
  for (const char* name : {names::kShampoo, names::kSoap, names::kTowel, names::kShower, names::kNext}) {
    const SpriteBounds b = s.path(name).getComponent<SpriteRenderer>().worldBounds();
    // A 32:9 window shows x -17.8..17.8.
    EXPECT_TRUE(b.min.x > 17.8f || b.max.x < -17.8f) << name << " " << b.min.x << ".." << b.max.x;
  }
}

// ---------------------------------------------------------------- play

TEST(BathShipped, ASleepingOrUsedIconAnswersSoftlyAndHandsOutNothing) {
  ShippedBath s;
  s.frames(2);
  auto notYet = [&](int icon) {
    return AudioSystem::of(s.engine).count(AudioEventKind::OneShot, names::kIcon + std::to_string(icon), "kit_not_yet");
  };
  for (int icon : {2, 3, 4}) {
    const Vec3 at = s.path(names::kIcon + std::to_string(icon)).position();
    s.tap(at.x, at.y);
    s.seconds(0.5);
    EXPECT_EQ(notYet(icon), 1u) << icon;
  }
  for (const char* tool : {names::kSoap, names::kTowel}) EXPECT_GT(s.path(tool).position().x, 11.1f) << tool;
  EXPECT_FALSE(s.path(names::kToyShelf).activeSelf());
  // The awake icon answers as a button; once used, it is asleep too.
  bath_walk::tapIcon(s, 1);
  EXPECT_EQ(notYet(1), 0u);
  const Vec3 used = s.path(kit::numbered(names::kIcon, 1)).position();
  s.tap(used.x, used.y);
  s.seconds(0.5);
  EXPECT_EQ(notYet(1), 1u);
  EXPECT_EQ(s.engine.log().errorCount(), 0u);
}

// A restless child catches the bottle as it jumps past the tool bar and the
// shower as it slides in, and lets each go where it cannot be used: each
// lies in reach again where it was handed out, the hint comes for it there,
// and it works.
TEST(BathShipped, AToolCaughtOnItsWayInAndLetGoAnywhereComesBackInReachAndIsShown) {
  ShippedBath s;
  auto& hint = s.path("Hint").getComponent<kit::StageHint>();
  SceneObject& bottle = s.path(names::kShampoo);
  const Vec3 icon = s.path(kit::numbered(names::kIcon, 1)).position();
  s.tap(icon.x, icon.y);
  for (int k = 0; k < 60 && bottle.position().x > 8.1f; ++k) s.frames(1);
  // Right of the icons, on the part of the bottle that still shows.
  const Vec3 caught = bottle.position();
  s.input().pointerDown(s.screen(caught.x + 0.45f, caught.y));
  s.frames(1);
  for (int k = 0; k < 6; ++k) {  // held still past the end of its jump
    bath_walk::to(s, caught.x + 0.45f, caught.y, 10);
    EXPECT_LT(distance(bottle.position(), caught), 0.01f) << "the finger holds it, not its jump";
  }
  bath_walk::to(s, icon.x, 0.0f, 10);  // over the tool bar
  bath_walk::letGo(s);
  EXPECT_EQ(bottle.position(), (Vec3{4.9f, -1.0f, 0})) << "back in reach, in front of the tool bar";
  s.seconds(0.5);
  EXPECT_EQ(hint.target(), &bottle);
  EXPECT_TRUE(hint.showing());
  EXPECT_LT(std::fabs(s.path("Hint/Hand").position().x - bottle.position().x), 2.5f);
  s.drag(bottle.position().x - 0.3f, bottle.position().y + 0.4f, -0.9f, 3.6f, 1.0);
  ASSERT_TRUE(s.engine.log().contains(names::kPourTag)) << "it pours";
  s.seconds(0.5);

  SceneObject& shower = s.path(names::kShower);
  for (int k = 0; k < 60 && shower.position().x < -9.2f; ++k) s.frames(1);
  const Vec3 sliding = shower.position();
  s.input().pointerDown(s.screen(sliding.x + 0.55f, sliding.y - 0.8f));
  s.frames(1);
  bath_walk::to(s, -5, -3.5f, 60);  // down by the tub, far from the foam
  EXPECT_LT(shower.position().y, -2.0f) << "the finger holds it";
  bath_walk::letGo(s);
  EXPECT_EQ(shower.position(), (Vec3{names::kShowerInX, names::kShowerRestY, 0}));
  s.seconds(0.5);
  EXPECT_EQ(hint.target(), &shower);
  EXPECT_TRUE(hint.showing());
  bath_walk::rinseFoam(s);
  EXPECT_TRUE(s.awake(2));
  EXPECT_EQ(s.engine.log().errorCount(), 0u) << s.lastError();
}

// A thumb resting on the tool bar, on an icon still asleep: it gets its soft
// "not yet", and another finger still takes the bottle and pours, with the
// hint free to come meanwhile.
TEST(BathShipped, AThumbRestingOnASleepingIconKeepsNoToolFromTheOtherFinger) {
  ShippedBath s;
  bath_walk::tapIcon(s, 1);
  const Vec3 icon = s.path(kit::numbered(names::kIcon, 3)).position();
  s.input().touchDown(5, s.screen(icon.x + 0.3f, icon.y - 0.2f));
  s.seconds(0.3);
  EXPECT_EQ(AudioSystem::of(s.engine).count(AudioEventKind::OneShot, kit::numbered(names::kIcon, 3), "kit_not_yet"),
            1u);
  const Vec3 bottle = s.path(names::kShampoo).position();
  s.input().touchDown(6, s.screen(bottle.x - 0.2f, bottle.y + 0.2f));
  s.frames(2);
  for (int k = 1; k <= 20; ++k) {
    const float f = static_cast<float>(k) / 20;
    s.input().touchMove(6, s.screen(bottle.x - 0.2f + (-0.4f - bottle.x) * f, bottle.y + 0.2f + (3.4f - bottle.y) * f));
    s.frames(3);
  }
  EXPECT_TRUE(s.engine.log().contains(names::kPourTag)) << "the bottle poured on the foam";
  s.input().touchUp(6, s.screen(-0.4f, 3.4f));
  s.input().touchUp(5, s.screen(icon.x + 0.3f, icon.y - 0.2f));
  s.seconds(2.0);
  EXPECT_EQ(s.engine.requireComponent<coliddebath>().object().localScale().x, 1);
  EXPECT_EQ(s.engine.log().errorCount(), 0u) << s.lastError();
}

TEST(BathShipped, AChildBathesThePupAndThrowsToysIntoTheTubByPointerAlone) {
  ShippedBath s;
  auto& hint = s.path("Hint").getComponent<kit::StageHint>();
  s.frames(2);
  EXPECT_EQ(hint.target(), &s.path(kit::numbered(names::kIcon, 1)));  // shown the first thing to press
  EXPECT_TRUE(hint.showing());

  // Shampoo: the foam grows, the shower comes.
  bath_walk::tapIcon(s, 1);
  EXPECT_FALSE(s.awake(1));
  EXPECT_EQ(hint.target(), &s.path(names::kShampoo));  // handed out: shown at once where it goes
  EXPECT_TRUE(hint.showing());
  const Vec3 bottle = s.path(names::kShampoo).position();
  s.drag(bottle.x, bottle.y, -0.6f, 3.2f, 1.0);
  EXPECT_GE(s.plays("Shampo/Pour"), 1u);
  EXPECT_TRUE(s.engine.log().contains(names::kPourTag));
  s.seconds(2.0);
  SceneObject& foam = s.engine.requireComponent<coliddebath>().object();
  EXPECT_EQ(foam.localScale().x, 1);
  EXPECT_FLOAT_EQ(s.path(names::kShower).position().x, names::kShowerInX);
  EXPECT_EQ(hint.target(), &s.path(names::kShower));
  bath_walk::rinseFoam(s);
  EXPECT_GE(s.plays("shower/Spray"), 1u);
  EXPECT_EQ(s.engine.findComponent<coliddebath>(), nullptr);
  EXPECT_EQ(s.path(names::kHairMud).getComponent<SpriteRenderer>().color.a, 0);
  EXPECT_TRUE(s.awake(2));
  EXPECT_EQ(hint.target(), &s.path(kit::numbered(names::kIcon, 2)));

  // Soap: every spot lathered, the shower back for the bubbles.
  bath_walk::tapIcon(s, 2);
  EXPECT_EQ(hint.target(), &s.path(names::kSoap));
  EXPECT_TRUE(hint.showing());
  bath_walk::lather(s);
  EXPECT_GE(s.plays(names::kRubSound), 8u);
  EXPECT_EQ(s.engine.find(names::kSoap), nullptr);
  for (const auto& spot : s.path(names::kBubbles).children())
    EXPECT_FALSE(spot->child(0).getComponent<SpriteMask>().isEnabled()) << spot->name();
  EXPECT_EQ(s.path(names::kShower).tag(), names::kShowerBubblesTag);
  EXPECT_EQ(hint.target(), &s.path(names::kShower));

  // Rinse: the bubbles pop, the mud goes, the pup is wet.
  bath_walk::rinseBubbles(s);
  EXPECT_EQ(s.engine.log().count("ShpwperDeduct"), 8u);
  EXPECT_GE(s.plays(names::kPop), 8u);
  for (const char* gone : {names::kBubbles, names::kFaceMud, names::kBodyMud, names::kShower})
    EXPECT_EQ(s.engine.find(gone), nullptr) << gone;
  EXPECT_TRUE(s.path(names::kDrops).activeSelf());
  EXPECT_TRUE(s.awake(3));

  // Towel: ten drops wiped dry.
  bath_walk::tapIcon(s, 3);
  EXPECT_EQ(hint.target(), &s.path(names::kTowel));
  EXPECT_TRUE(hint.showing());
  bath_walk::dry(s);
  EXPECT_EQ(s.engine.find(names::kDrops), nullptr);
  EXPECT_EQ(s.engine.find(names::kTowel), nullptr);
  EXPECT_GE(s.plays(names::kTowel), 110u);
  EXPECT_TRUE(s.awake(4));

  // Toys: three thrown into the tub bring "Next".
  bath_walk::toys(s);
  EXPECT_EQ(s.engine.log().count("L"), 1u);
  EXPECT_EQ(s.path(names::kThrownToys).childCount(), 3u);
  EXPECT_EQ(s.plays(names::kSplashSound), 3u);
  EXPECT_FLOAT_EQ(s.path(names::kNext).position().x, -3.6f);
  EXPECT_EQ(hint.target(), &s.path(names::kNext));
  const Vec3 next = s.path(names::kNext).position();
  s.tap(next.x, next.y);
  s.seconds(0.3);
  EXPECT_EQ(s.engine.sceneIndex(), 4);
  for (const auto& line : s.engine.log().lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

// Toys tapped as fast as a child taps, with the mouse (one pointer: each
// press comes just after the last one lifted) and with fingers; a toy tapped
// twice throws two. Each toy thrown flies into the tub.
TEST(BathShipped, EveryToyTappedInQuickSuccessionFlies) {
  for (bool fingers : {false, true}) {
    SCOPED_TRACE(fingers ? "fingers" : "mouse");
    ShippedBath s;
    s.frames(2);
    bath_walk::shampoo(s);
    bath_walk::rinseFoam(s);
    bath_walk::soap(s);
    bath_walk::rinseBubbles(s);
    bath_walk::tapIcon(s, 3);
    bath_walk::dry(s);
    bath_walk::tapIcon(s, 4);
    s.seconds(1.5);  // the shelf has glided to its start
    const std::vector<int> taps = {1, 2, 3, 4, 5, 5};
    for (std::size_t i = 0; i < taps.size(); ++i) {
      const Vec3 at = bath_walk::where(s, names::kToyButton + std::to_string(taps[i]));
      if (fingers) {
        s.input().touchDown(static_cast<int>(i), s.screen(at.x, at.y));
        s.frames(1);
        s.input().touchUp(static_cast<int>(i), s.screen(at.x, at.y));
        s.frames(1);
      } else {
        s.tap(at.x, at.y);  // 33 ms from press to press
      }
    }
    s.seconds(0.5);
    EXPECT_EQ(s.path(names::kThrownToys).childCount(), taps.size());
    s.seconds(2.0);
    EXPECT_EQ(s.plays(names::kSplashSound), taps.size());
    for (const auto& toy : s.path(names::kThrownToys).children()) {
      // In the tub, in front of it.
      EXPECT_NEAR(toy->localPosition().y, -0.4f, 0.12f) << toy->name();
      EXPECT_EQ(toy->getComponent<SpriteRenderer>().sortingOrder, 4);
    }
    for (int k = 1; k <= 5; ++k)
      EXPECT_FLOAT_EQ(s.path(names::kToyButton + std::to_string(k)).localScale().x, 1.0f) << k;
    EXPECT_FLOAT_EQ(s.path(names::kNext).position().x, -3.6f);
    EXPECT_EQ(s.engine.log().errorCount(), 0u);
  }
}

}  // namespace
