// The creaming stage as it ships: what its code looks up is in its scene,
// and a child plays it by pointer alone, from the hops of the entry through
// the cream, a cone, a necklace and a fruit, into the decoration stage.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "input/button/pivra_button.h"
#include "input/drag/drag3.h"
#include "platform/animation/particle_system.h"
#include "platform/media/audio_source.h"
#include "platform/media/audio_system.h"
#include "platform/physics/collider.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/sprites/ui.h"
#include "platform/tween/tween_preset.h"
#include "shell/game_manager.h"
#include "shell/party_record.h"
#include "shell/scene_flow.h"
#include "stages/creaming/cream_coll.h"
#include "stages/creaming/creaming_names.h"
#include "stages/creaming/creaming_script.h"
#include "stages/creaming/piping_col.h"
#include "stages/creaming/raycast_check6.h"
#include "stages/kit/stage_hint.h"
#include "stages/kit/touch_answer.h"
#include "support/motion_track.h"
#include "support/shipped_game.h"

using namespace platform;
using testing_support::ShippedGame;
namespace names = creaming::names;

namespace {

SceneObject& at(Engine& e, const std::string& path) {
  SceneObject* o = e.findPath(path);
  if (!o) throw LookupError("nothing at " + path);
  return *o;
}

// The widest a pressable box is across, in world units.
float pressWidth(const SceneObject& o) {
  for (const BoxCollider* box : o.componentsOf<BoxCollider>())
    if (!box->isTrigger()) return box->size().x * o.lossyScale().x;
  return 0;
}

TEST(CreamingStage, ItsSceneHoldsEverythingItsCodeLooksUp) {
  ShippedGame g;
  ASSERT_TRUE(g.start("Creaming"));
  Engine& e = g.engine;
  g.seconds(1.5);  // the plate, the bowl and the spoon have landed
  auto& stage = e.require(names::kStage).getComponent<creamingScript>();
  EXPECT_TRUE(e.findComponent<PlayingScene>());
  EXPECT_TRUE(e.findComponent<kit::StageHint>());

  // The lists read by a button's number carry a spare first element.
  for (const auto* list : {&stage.Layers, &stage.Connes, &stage.Necklaseeesss, &stage.phall}) {
    ASSERT_EQ(list->size(), 6u);
    EXPECT_EQ((*list)[0], (*list)[1]);
    for (const SpriteRef& s : *list) EXPECT_TRUE(s);
  }
  ASSERT_TRUE(stage.FruitPrefab);
  ASSERT_EQ(stage.Setscene.size(), 3u);
  for (const ObjectRef& control : stage.Setscene) EXPECT_FALSE(control->activeSelf()) << control->name();

  // Each panel's choices call its kind's operation with numbers the lists hold.
  const char* operations[] = {"ConeSelect", "Necklase", "Fruits"};
  ASSERT_EQ(stage.Paneels.size(), 3u);
  for (int p = 0; p < 3; ++p) {
    int choices = 0;
    for (const auto& item : stage.Paneels[p]->children()) {
      auto* b = item->findComponent<PivraButton>();
      if (!b) continue;
      ++choices;
      EXPECT_EQ(b->ActionUp, operations[p]);
      EXPECT_EQ(b->targetObject.get(), &e.require(names::kStage));
      EXPECT_GE(b->itemNumber, 1);
      EXPECT_LT(b->itemNumber, 6);
      EXPECT_GE(item->getComponent<SpriteRenderer>().sprite->worldSize().x * item->lossyScale().x, 1.3f);
    }
    EXPECT_GE(choices, 4) << operations[p];
  }
  for (int n = 1; n <= 3; ++n) {
    SceneObject& icon = at(e, "Tools/Icon" + std::to_string(n));
    auto& b = icon.getComponent<PivraButton>();
    EXPECT_EQ(b.ActionUp, "Btn");
    EXPECT_EQ(b.itemNumber, n);
    EXPECT_GE(icon.getComponent<SpriteRenderer>().sprite->worldSize().x, 1.3f);
  }
  int presets = 0;
  for (const TweenPreset* t : at(e, "Tools/Icon1").componentsOf<TweenPreset>()) presets += t->id == "1";
  EXPECT_GE(presets, 1);
  EXPECT_TRUE(at(e, "P").findComponent<ScrollView>());

  // The tools.
  SceneObject& spoon = e.require(names::kSpoon);
  EXPECT_TRUE(spoon.findComponent<Drag3>() && spoon.findComponent<creamColl>() &&
              spoon.findComponent<kit::TouchAnswer>());
  EXPECT_GE(pressWidth(spoon), 1.3f);
  EXPECT_TRUE(e.require(names::kSpreadSound).getComponent<AudioSource>().clip);
  SceneObject& cone = e.require(names::kCone);
  EXPECT_TRUE(cone.findComponent<Drag3>() && cone.findComponent<pipingcol>() && cone.findComponent<SpriteRenderer>());
  EXPECT_GE(pressWidth(cone), 1.3f);
  EXPECT_LT(cone.position().y + 1.5f, -6.67f) << "the cone waits below every screen";
  for (int n = 1; n <= 5; ++n) {
    SceneObject& effect = e.require("P" + std::to_string(n));
    EXPECT_TRUE(effect.findComponent<ParticleSystem>());
    EXPECT_TRUE(effect.getComponent<AudioSource>().clip);
  }

  // The trail, the cream and the piped layers: each set of masks cuts only its
  // own picture, and each cone's layer has an order of its own, under the necklace.
  EXPECT_TRUE(e.require(names::kTrail).findComponent<RaycastCheck6>());
  const auto& cream = e.require(names::kCream).getComponent<SpriteRenderer>();
  const auto& necklace = e.require(names::kNecklace).getComponent<SpriteRenderer>();
  EXPECT_EQ(cream.maskInteraction, MaskInteraction::VisibleInsideMask);
  const auto& smear = e.require(names::kSmear).getComponent<SpriteMask>();
  EXPECT_TRUE(smear.affects(cream.sortingOrder));
  EXPECT_FALSE(smear.worldBounds().containsXY({0, 0, 0})) << "the model smear lies off screen";
  std::vector<int> pipedOrders;
  for (int n = 1; n <= 5; ++n) {
    const auto& piped = e.require(names::kPiped + std::to_string(n)).getComponent<SpriteRenderer>();
    EXPECT_EQ(piped.maskInteraction, MaskInteraction::VisibleInsideMask);
    EXPECT_FALSE(smear.affects(piped.sortingOrder));
    EXPECT_GT(piped.sortingOrder, cream.sortingOrder);
    EXPECT_LT(piped.sortingOrder, necklace.sortingOrder);
    for (int order : pipedOrders) EXPECT_NE(piped.sortingOrder, order) << names::kPiped << n;
    pipedOrders.push_back(piped.sortingOrder);
  }
  const auto& spots = e.require(names::kPipingSpots).children();
  EXPECT_GE(spots.size(), 20u);
  for (const auto& spot : spots) {
    EXPECT_EQ(spot->tag(), names::kPipingSpotTag);
    EXPECT_TRUE(spot->findComponent<BoxCollider>());
    EXPECT_FALSE(spot->getComponent<SpriteMask>().affects(cream.sortingOrder));
  }
  EXPECT_FALSE(necklace.isEnabled());
  EXPECT_FALSE(e.require(names::kOutline).getComponent<SpriteRenderer>().isEnabled());

  // 418 cream spots, all beyond the trail's ray, so that only the spoon makes smears.
  const auto creamSpots = e.findAllWithTag(names::kCreamSpotTag);
  EXPECT_EQ(creamSpots.size(), 418u);
  const float reach = e.require("Main Camera").position().z + RaycastCheck6::kRayLength;
  for (const SceneObject* s : creamSpots) EXPECT_GT(s->getComponent<BoxCollider>().worldBox().boundsMin().z, reach);

  // The props on the table lie wholly inside the 16:9 area; "Next" waits below every screen.
  for (const char* prop : {names::kPlate, names::kBowl, names::kSpoon}) {
    const SpriteBounds b = e.require(prop).getComponent<SpriteRenderer>().worldBounds();
    EXPECT_GE(b.min.x, -8.4f) << prop;
    EXPECT_LE(b.max.x, 8.4f) << prop;
  }
  auto& next = e.require(names::kNext).getComponent<PivraButton>();
  EXPECT_EQ(next.targetObject.get(), &e.require(names::kStage));
  EXPECT_EQ(next.ActionUp, "next");
  EXPECT_LT(e.require(names::kNext).getComponent<SpriteRenderer>().worldBounds().max.y, -6.67f);
  EXPECT_EQ(e.log().errorCount(), 0u) << g.lastError();
}

// A child's finger: down, along a path a frame a step, up. The mouse's
// pointer, or with an id a finger of a touch screen.
struct Finger {
  ShippedGame& g;
  int id = -1;
  Vec2 at{};
  void down(Vec2 p) {
    at = p;
    id < 0 ? g.input().pointerDown(g.screen(p.x, p.y)) : g.input().touchDown(id, g.screen(p.x, p.y));
    g.frames(1);
  }
  void to(Vec2 p, float speed = 6) {
    const Vec2 from = at;
    const int steps = std::max(1, static_cast<int>(std::hypot(p.x - from.x, p.y - from.y) / (speed / 60)));
    for (int i = 1; i <= steps; ++i) {
      const float k = static_cast<float>(i) / static_cast<float>(steps);
      at = {from.x + (p.x - from.x) * k, from.y + (p.y - from.y) * k};
      id < 0 ? g.input().pointerMove(g.screen(at.x, at.y)) : g.input().touchMove(id, g.screen(at.x, at.y));
      g.frames(1);
    }
  }
  void up() {
    id < 0 ? g.input().pointerUp(g.screen(at.x, at.y)) : g.input().touchUp(id, g.screen(at.x, at.y));
    g.frames(1);
  }
  // A tap, and the moment the button takes to answer it.
  void tap(Vec2 p) {
    down(p);
    up();
    g.seconds(0.2);
  }
};

// Rows across the cake's face on the plate at x 2.36, the finger on the spoon's head.
void spread(Finger& f, std::initializer_list<float> rows) {
  bool right = true;
  for (float y : rows) {
    f.to({right ? 0.2f : 4.5f, y});
    f.to({right ? 4.5f : 0.2f, y});
    right = !right;
  }
}

// The cone whose piped layer a piping spot shows, as a child sees it: 0 none, -1 more than one.
int pipedWith(Engine& e, const SceneObject& spot) {
  const auto& mask = spot.getComponent<SpriteMask>();
  if (!mask.isEnabled()) return 0;
  int shown = 0;
  for (int n = 1; n <= 5; ++n) {
    const auto& layer = e.require(names::kPiped + std::to_string(n)).getComponent<SpriteRenderer>();
    if (!layer.sprite || !mask.affects(layer.sortingOrder)) continue;
    shown = shown ? -1 : n;
  }
  return shown;
}

// The nozzle (the finger on the cone's middle) round the top's rim, from
// angle t0 to t1, on the cake creamed at the middle of the table.
void pipeTop(Finger& f, float t0, float t1) {
  for (int k = 0; k <= 60; ++k) {
    const float t = t0 + (t1 - t0) * static_cast<float>(k) / 60;
    f.to({2.0f * std::cos(t), 0.94f + 0.48f * std::sin(t) + 1.2f}, 30);
  }
}
// And along the front of the base.
void pipeBase(Finger& f) {
  for (int k = 0; k <= 60; ++k) {
    const float t = 3.1416f + 3.1416f * static_cast<float>(k) / 60;
    f.to({2.05f * std::cos(t), -1.51f + 0.52f * std::sin(t) + 1.2f}, 30);
  }
}

int played(Engine& e, const std::string& object) {
  int n = 0;
  for (const auto& ev : AudioSystem::of(e).events()) n += ev.object == object && ev.kind == AudioEventKind::Play;
  return n;
}

TEST(CreamingStage, PlayedByPointerFromTheEntryIntoTheDecorationStage) {
  ShippedGame g;
  ASSERT_TRUE(g.start("Creaming"));
  Engine& e = g.engine;
  Finger f{g};
  g.seconds(1.6);
  auto* hint = e.findComponent<kit::StageHint>();
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->target(), e.find(names::kSpoon)) << "the hint shows the spoon first";

  // A bare finger on the cake spreads nothing.
  f.down({2.36f, 0});
  f.to({3.5f, 1});
  f.up();
  EXPECT_EQ(e.require(names::kTrail).childCount(), 0u);
  EXPECT_EQ(GameManager::Instance().raycounnt, 0);

  // The spoon over the top half: the cream shows where the finger went, and is counted.
  const Vec3 rest = e.require(names::kSpoon).position();
  f.down({-3.53f, -0.17f});
  spread(f, {1.4f, 0.5f});
  EXPECT_GT(played(e, names::kSpreadSound), 20);
  f.up();
  EXPECT_FALSE(e.require(names::kSpreadSound).getComponent<AudioSource>().isPlaying());
  EXPECT_EQ(e.require(names::kSpoon).position(), rest) << "let go, the spoon goes back to the bowl";
  const int half = GameManager::Instance().raycounnt;
  EXPECT_GT(half, 150);
  EXPECT_LT(half, 418);
  SceneObject& trail = e.require(names::kTrail);
  EXPECT_GT(trail.childCount(), 60u);
  for (const auto& smear : trail.children()) {
    EXPECT_GT(smear->position().y, -0.5f) << "smears only where the finger went";
    EXPECT_EQ(smear->position().z, 0);
  }

  // The bottom half finishes the cake: the plate comes to the middle and the controls appear.
  f.down({-3.53f, -0.17f});
  spread(f, {-0.4f, -1.15f});
  f.up();
  EXPECT_EQ(GameManager::Instance().raycounnt, 418);
  for (const char* gone : {names::kSpoon, names::kTrail, names::kBowl}) EXPECT_EQ(e.find(gone), nullptr) << gone;
  EXPECT_EQ(e.require(names::kCream).getComponent<SpriteRenderer>().maskInteraction, MaskInteraction::None);
  EXPECT_EQ(played(e, "Feedback/Amazing"), 1);
  g.seconds(1.6);
  EXPECT_NEAR(e.require(names::kPlate).position().x, 0, 1e-4);
  EXPECT_TRUE(e.find("Tools") && e.find("Shelf") && e.find("P"));
  EXPECT_EQ(hint->target(), e.find("Icon1")) << "then the first icon";

  // The cones' panel, and a cone from it once its list has glided to its end.
  f.tap({-7.4f, 1.8f});
  EXPECT_TRUE(at(e, "P/List/Cones").activeSelf());
  EXPECT_TRUE(e.require(names::kOutline).getComponent<SpriteRenderer>().isEnabled());
  g.seconds(2.7);
  f.tap({-5.0f, 1.8f});
  auto& stage = e.require(names::kStage).getComponent<creamingScript>();
  EXPECT_EQ(stage.B, 3);
  EXPECT_EQ(e.require(names::kCone).getComponent<SpriteRenderer>().sprite.name(), "creaming/cone_3");
  EXPECT_EQ(e.require("Piped3").getComponent<SpriteRenderer>().sprite.name(), "creaming/layer_3");
  g.seconds(2.2);
  EXPECT_EQ(hint->target(), e.find(names::kCone)) << "the cone, once it is up";
  EXPECT_TRUE(hint->showing()) << "handed out, the cone is shown at once";
  const Vec3 coneRest = e.require(names::kCone).position();
  EXPECT_LT((coneRest - Vec3{2.53f, -1.44f, 0}).length(), 1e-3f);

  // Piped round the top's rim and along the base: every spot there is piped.
  f.down({2.53f, -1.39f});
  EXPECT_TRUE(e.require("P3").getComponent<AudioSource>().isPlaying());
  EXPECT_TRUE(e.require("P3").getComponent<ParticleSystem>().isEmitting());
  pipeTop(f, 0, 3.1416f);
  pipeTop(f, 3.1416f, 6.2832f);
  pipeBase(f);
  f.up();
  EXPECT_FALSE(e.require("P3").getComponent<AudioSource>().isPlaying());
  EXPECT_EQ(e.require(names::kCone).position(), coneRest);
  for (const auto& spot : e.require(names::kPipingSpots).children())
    EXPECT_EQ(pipedWith(e, *spot), 3) << "a spot at " << spot->position().x << ", " << spot->position().y;

  // A necklace from the second icon's panel; the cone goes away meanwhile.
  f.tap({-7.4f, 0.05f});
  g.seconds(2.7);
  EXPECT_LT(e.require(names::kCone).position().y, -6.67f - 1.2f);
  f.tap({-5.0f, -0.1f});
  EXPECT_TRUE(e.require(names::kNecklace).getComponent<SpriteRenderer>().isEnabled());
  EXPECT_EQ(e.require(names::kNecklace).getComponent<SpriteRenderer>().sprite.name(), "creaming/necklace_4");

  // A fruit from the third: it hops onto the cake, and "Next" rises.
  f.tap({-7.4f, -1.7f});
  g.seconds(2.7);
  f.tap({-5.0f, 1.8f});
  SceneObject* fruit = e.find(names::kFruit);
  ASSERT_TRUE(fruit);
  EXPECT_EQ(fruit->getComponent<SpriteRenderer>().sortingOrder, 11);
  EXPECT_EQ(fruit->getComponent<SpriteRenderer>().sprite.name(), "creaming/fruit_3");
  g.seconds(1.1);
  // Kept for the party where it landed, from the plate in the middle of the table.
  const Vec3 plate = e.require(names::kPlate).position(), landed = fruit->position();
  ASSERT_EQ(party::PartyRecord::current().cake.fruits.size(), 1u);
  const party::Fruit kept = party::PartyRecord::current().cake.fruits[0];
  EXPECT_EQ(kept.kind, 3);
  EXPECT_NEAR(kept.x, landed.x - plate.x, 1e-4);
  EXPECT_NEAR(kept.y, landed.y - plate.y, 1e-4);
  const Vec3 next = e.require(names::kNext).position();
  EXPECT_NEAR(next.y, -1.96f, 1e-4);
  EXPECT_GE(next.x - 1.2f, -8.4f);
  EXPECT_LE(next.x + 1.2f, 8.4f);
  EXPECT_EQ(hint->target(), e.find(names::kNext)) << "and last, Next";

  f.tap({next.x, next.y});
  g.seconds(0.5);
  EXPECT_EQ(e.sceneIndex(), *e.buildList().indexOf("Creaming") + 1);
  EXPECT_EQ(e.log().errorCount(), 0u);
}

// The spoon over every row: the cake is creamed and its plate comes to the middle.
void creamTheCake(ShippedGame& g, Finger& f) {
  g.seconds(1.6);
  f.down({-3.53f, -0.17f});
  spread(f, {1.4f, 0.5f, -0.4f, -1.15f});
  f.up();
  g.seconds(1.6);
}

// How many piping spots show each cone's colour (index 0: none).
std::vector<int> pipedCount(Engine& e, const std::vector<SceneObject*>& spots) {
  std::vector<int> count(6, 0);
  for (const SceneObject* spot : spots) ++count[static_cast<std::size_t>(std::max(0, pipedWith(e, *spot)))];
  return count;
}

TEST(CreamingStage, PipedInTwoColoursAcrossPanelsTheConeCaughtOnItsWayUpAndASecondFingerOnTheIcons) {
  ShippedGame g;
  ASSERT_TRUE(g.start("Creaming"));
  Engine& e = g.engine;
  Finger f{g, 1};
  creamTheCake(g, f);
  ASSERT_EQ(GameManager::Instance().raycounnt, 418);
  SceneObject& cone = e.require(names::kCone);
  std::vector<SceneObject*> top, base;
  for (const auto& spot : e.require(names::kPipingSpots).children())
    (spot->localPosition().y > 0.5f ? top : base).push_back(spot.get());
  ASSERT_EQ(top.size() + base.size(), 37u);

  // A cone in the middle of the list (the third), the top's rim piped with it.
  f.tap({-7.4f, 1.8f});
  g.seconds(2.7);
  f.tap({-5.0f, 1.8f});
  g.seconds(2.2);
  f.down({2.8f, -1.3f});  // off the cone's middle, as a child takes it
  f.to({4.0f, 2.14f});    // round the base's end, to the rim
  pipeTop(f, 0, 6.2832f);
  f.up();
  EXPECT_EQ(pipedCount(e, top)[3], static_cast<int>(top.size()));
  EXPECT_EQ(pipedCount(e, base)[0], static_cast<int>(base.size()));

  // The necklaces' panel sends the cone away; a necklace is chosen.
  f.tap({-7.4f, 0.05f});
  EXPECT_LT(cone.position().y, -6.67f - 1.2f);
  g.seconds(2.7);
  f.tap({-5.0f, -0.1f});

  // The cones' panel again: the cone comes back, and the piping is still there.
  f.tap({-7.4f, 1.8f});
  for (int frame = 0; frame < 60 && cone.position().y < -4.5f; ++frame) g.frames(1);
  const Vec3 caught = cone.position();
  EXPECT_GT(caught.y, -6.0f) << "on its way up";
  EXPECT_LT(caught.y, -1.6f) << "on its way up";
  EXPECT_EQ(pipedCount(e, top)[3], static_cast<int>(top.size()));
  // Caught on its way up and let go at once: it goes beside the cake, where it stays.
  f.down({caught.x + 0.3f, caught.y + 0.2f});
  f.up();
  EXPECT_LT((cone.position() - Vec3{2.53f, -1.44f, 0}).length(), 1e-4f);
  EXPECT_TRUE(testing_support::staysStill(testing_support::recordFor(g, 1.5, [&] { return cone.position().y; })));

  // A second cone (the fourth) with the list at rest: the cone stays at hand in its colour.
  g.seconds(1.0);
  f.tap({-5.0f, -0.1f});
  EXPECT_EQ(e.require(names::kStage).getComponent<creamingScript>().B, 4);
  EXPECT_EQ(cone.getComponent<SpriteRenderer>().sprite.name(), "creaming/cone_4");
  EXPECT_TRUE(testing_support::staysStill(testing_support::recordFor(g, 2.2, [&] { return cone.position().y; })));
  EXPECT_EQ(pipedCount(e, top)[3], static_cast<int>(top.size())) << "choosing a cone wipes nothing";

  // The base piped with it, and the top's rim gone over again: the rim keeps its first colour.
  f.down({2.3f, -1.5f});
  EXPECT_TRUE(e.require("P4").getComponent<AudioSource>().isPlaying());
  pipeBase(f);
  // Meanwhile a second finger opens the fruits' panel: the cone stays in the first finger.
  Finger other{g, 2};
  other.down({-7.4f, -1.7f});
  other.up();
  for (int frame = 0; frame < 30 && !at(e, "P/List/Fruits").activeSelf(); ++frame) g.frames(1);
  EXPECT_TRUE(at(e, "P/List/Fruits").activeSelf());
  EXPECT_GT(cone.position().y, -3.0f) << "still in hand, not a frame away";
  pipeTop(f, 3.1416f, 6.2832f);
  f.up();
  EXPECT_FALSE(e.require("P4").getComponent<AudioSource>().isPlaying());
  EXPECT_EQ(pipedCount(e, top)[3], static_cast<int>(top.size()));
  EXPECT_EQ(pipedCount(e, base)[4], static_cast<int>(base.size()));
  // Let go with the fruits' panel open, it goes away as the panel sends it.
  g.frames(1);
  EXPECT_LT(cone.position().y, -6.67f - 1.2f);

  // Back to the cones: the cone again, the cake as it was piped.
  f.tap({-7.4f, 1.8f});
  g.seconds(1.2);
  EXPECT_LT((cone.position() - Vec3{2.53f, -1.44f, 0}).length(), 1e-3f);
  EXPECT_EQ(pipedCount(e, top)[3], static_cast<int>(top.size()));
  EXPECT_EQ(pipedCount(e, base)[4], static_cast<int>(base.size()));
  for (const char* effect : {"P3", "P4"}) EXPECT_FALSE(e.require(effect).getComponent<AudioSource>().isPlaying());

  // The cake goes to the party as it was made: creamed, each spot in the colour it was piped in, its necklace.
  const party::Cake& kept = party::PartyRecord::current().cake;
  EXPECT_TRUE(kept.creamed);
  ASSERT_EQ(kept.piped.size(), 37u);
  const auto& spots = e.require(names::kPipingSpots).children();
  for (const party::PipedSpot& p : kept.piped)
    EXPECT_EQ(p.cone, pipedWith(e, *spots.at(static_cast<std::size_t>(p.spot - 1)))) << "spot " << p.spot;
  EXPECT_EQ("creaming/necklace_" + std::to_string(kept.necklace),
            e.require(names::kNecklace).getComponent<SpriteRenderer>().sprite.name());
  EXPECT_TRUE(kept.fruits.empty());
  EXPECT_EQ(e.log().errorCount(), 0u) << g.lastError();
}

}  // namespace
