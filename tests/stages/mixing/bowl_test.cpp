// The bowl: each of the seven ingredients plays its own block when it comes
// in, with its timings, pictures, layer, cheer and hand-over to the next.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/animation/animation_player.h"
#include "platform/animation/particle_system.h"
#include "platform/media/audio_source.h"
#include "platform/sprites/sprite_effects.h"
#include "platform/sprites/sprite_renderer.h"
#include "stages/mixing/mixing_fixture.h"
#include "stages/mixing/mixing_names.h"
#include "support/motion_track.h"

using namespace mixing_test;
using namespace testing_support;

namespace {

const char* const kLayers[] = {"BakingL", "FlourL", "SaltL", "MilkL", "EggL"};

struct Block {
  const char* name;
  const char* tag;
  Vec2 over;              // where it swings in over the bowl
  float angle;            // and how far it tips
  float settledY;         // its height once it has risen (or been shaken)
  bool pours;             // plays the particles and sound of its child 0 at 1 s
  const char* shows;      // its picture while pouring
  const char* layer;      // what grows in the bowl (nullptr: nothing)
  double layerFull;       // when that has its full size
  double cheerAt;         // when the bowl cheers
  bool pourStops;         // its pour sound stops at the send-off
  const char* next;       // what is live (or comes) after it
  float hitX;             // where the hit burst shows: the bowl, or the egg itself
  double growFor;         // how long its layer grows, ending at layerFull
  float (*grows)(float);  // and with what ease (nullptr: no layer grows)
};

// One row a case, as the columns line up:
// clang-format off
const Block kBlocks[] = {
    {"BakingPowder", "Tag0", {-2.32f, 0.52f}, 84.95f, 1.44f, true, "mix/square", "BakingL", 4, 5, false, "Flour", -2.25f,
     3, curve::inOutBack},
    {"Flour", "Tag1", {-1.58f, 0.52f}, 84.95f, 1.23f, true, "mix/flour_open", "FlourL", 4, 5, false, "Salt", -2.25f,
     3, curve::inOutBack},
    {"Salt", "Tag3", {-2.44f, 1.15f}, 180, 1.55f, true, "mix/square", "SaltL", 4, 5, true, "Milk", -2.25f,
     3, curve::inOutBack},
    {"Milk", "Tag5", {-1.58f, 0.52f}, 84.95f, 1.23f, true, "mix/milk_open", "MilkL", 4, 5, false, "Sugar", -2.25f,
     3, curve::linear},
    {"Sugar", "Tag4", {-2.32f, 0.52f}, 84.95f, 1.44f, true, "mix/sugar_open", nullptr, 0, 5, false, "Egg", -2.25f,
     0, nullptr},
    // The egg cracks for the length of its animation (0.5 s here) after 0.6 s.
    {"Egg", "Tag6", {-2.17f, 0.8f}, 0, 0.8f, false, "mix/square", "EggL", 1.6, 1.1, false, "ButterPlate", -2.17f,
     0.5, curve::inOutBack},
    // The butter is shown, not grown.
    {"ButterPlate", "Tag7", {-1.72f, 0.78f}, 42.51f, 0.78f, false, "mix/square", "Butters", 2, 2, false, "spoon", -2.25f,
     0, nullptr},
};
// clang-format on

bool same(const char* a, const char* b) { return a && b && std::string(a) == b; }

float turn(float degrees) { return std::remainder(degrees, 360.0f); }

TEST(Bowl, EachIngredientPlaysItsBlock) {
  for (const Block& b : kBlocks) {
    SCOPED_TRACE(b.name);
    MixingGame g;
    g.drop(b.name);
    g.frames(2);
    ASSERT_FALSE(g.infoLines().empty());
    EXPECT_EQ(g.infoLines().front(), b.tag);
    const double entered = g.engine.log().lines().front().time;
    auto until = [&](double t) { g.seconds(entered + t - g.engine.clock().time); };
    SceneObject& item = g.at(b.name);
    ObjectRef itemRef = item;

    // Out of the child's hands at once.
    EXPECT_EQ(item.findComponent<ShineEffect>(), nullptr);
    EXPECT_FALSE(g.live(b.name));

    until(0.55);
    EXPECT_NEAR(item.position().x, b.over.x, 0.02);
    EXPECT_NEAR(item.position().y, b.over.y, 0.02);
    EXPECT_NEAR(turn(item.eulerAngles().z - b.angle), 0, 0.1);

    until(1.05);
    if (b.pours) {
      SceneObject& pour = item.child(0);
      EXPECT_TRUE(pour.getComponent<ParticleSystem>().isEmitting());
      EXPECT_TRUE(pour.getComponent<AudioSource>().isPlaying());
    }
    if (same(b.tag, names::kEggTag)) {
      EXPECT_EQ(g.audio().count(AudioEventKind::Play, names::kCrackSound), 1u);
      EXPECT_TRUE(item.getComponent<AnimationPlayer>().isEnabled());
    }
    EXPECT_EQ(item.getComponent<SpriteRenderer>().sprite.name(), b.shows);

    until(std::min(b.cheerAt - 0.1, 3.8));
    EXPECT_NEAR(item.position().y, b.settledY, 0.02);

    until(b.cheerAt - 0.05);
    EXPECT_TRUE(g.cheersHeard().empty());
    if (!same(b.next, names::kSpoon)) {
      EXPECT_FALSE(g.live(b.next));
    }
    const Vec3 pourAt = b.pours ? item.child(0).position() : Vec3{};

    until(b.cheerAt + 0.05);
    EXPECT_EQ(g.cheersHeard().size(), 1u);
    EXPECT_EQ(g.at("Hit_03").getComponent<ParticleSystem>().isEmitting(), true);
    EXPECT_NEAR(g.at("Hit_03").position().x, b.hitX, 0.02);
    if (!same(b.next, names::kSpoon)) {
      EXPECT_TRUE(g.live(b.next));
      EXPECT_NE(g.at(b.next).findComponent<ShineEffect>(), nullptr);
      EXPECT_TRUE(g.at(b.next).getComponent<ShineEffect>().isEnabled());
    }

    until(std::max(b.layerFull, b.cheerAt) + 0.55);
    if (b.pours) {
      // Off the table; its pour stays over the bowl to finish.
      EXPECT_LT(distance(item.localPosition(), {-20, 1, 0}), 1e-4f);
      SceneObject* pour = g.at(names::kTable).findChild("Pour");
      ASSERT_NE(pour, nullptr);
      EXPECT_LT(distance(pour->position(), pourAt), 1e-4f);
      EXPECT_EQ(pour->getComponent<AudioSource>().isPlaying(), !b.pourStops);
    } else {
      EXPECT_FALSE(itemRef) << "the egg and the butter plate are gone";
    }
    if (same(b.next, names::kSpoon)) {
      EXPECT_LT(distance(g.at(names::kSpoon).localPosition(), {2.02f, -0.74f, 0}), 1e-4f);
    }
    for (const char* layer : kLayers) {
      const bool grown = same(b.layer, layer);
      const Vec3 size = g.engine.findPath(std::string("bowl/") + layer)->localScale();
      EXPECT_LT(distance(size, grown ? Vec3(1, 1, 0) : Vec3(0, 0, 0)), 1e-4f) << layer;
    }
    EXPECT_EQ(g.engine.findPath("bowl/Butters")->activeSelf(), same(b.layer, names::kButterInBowl));
    EXPECT_EQ(g.engine.log().errorCount(), 0u) << g.lastError();
  }
}

// Sampled over the whole pour: the milk's layer fills at an even pace, the
// others swell with a back-and-forth ease; each from nothing to full size.
TEST(Bowl, EachLayerGrowsOverItsWholePourWithItsEase) {
  for (const Block& b : kBlocks) {
    if (!b.grows) continue;
    SCOPED_TRACE(b.name);
    MixingGame g;
    g.drop(b.name);
    g.frames(2);
    const double entered = g.engine.log().lines().front().time;
    SceneObject& layer = *g.engine.findPath(std::string("bowl/") + b.layer);
    const double from = g.engine.clock().time - entered;
    const MotionTrack size = recordFor(g, b.layerFull + 0.3 - from, [&] { return layer.localScale().x; });
    EXPECT_TRUE(followsMove(
        size, {.from = 0, .to = 1, .start = b.layerFull - b.growFor - from, .seconds = b.growFor, .curve = b.grows}));
    EXPECT_EQ(layer.localScale(), (Vec3{1, 1, 0}));
  }
}

// Many copies of one ingredient at once: each block runs on its own, and
// together their cheers show the range each one draws from.
TEST(Bowl, OnlyTheSaltCheersWithoutTheLastSuccessSound) {
  struct Case {
    const char* name;
    int highest;
  };
  for (const Case c : {Case{"BakingPowder", 8}, Case{"Flour", 8}, Case{"Salt", 7}, Case{"Milk", 8},
                       Case{names::kSugar, 8}, Case{names::kEgg, 8}, Case{names::kButterPlate, 8}}) {
    SCOPED_TRACE(c.name);
    Json scene = kitchen();
    Json& table = scene["objects"][2]["children"];
    for (const Json& item : Json(table))
      if (item["name"] == c.name)
        for (int k = 0; k < 60; ++k) table.push_back(item);
    MixingGame g(scene);
    g.engine.forEachObject([&](SceneObject& o) {
      if (o.name() == c.name) {
        o.setPosition({-2.25f, 0.2f, 0});
        o.getComponent<BoxCollider>().setEnabled(true);
      }
    });
    g.seconds(5.2);
    const std::vector<int> heard = g.cheersHeard();
    ASSERT_EQ(heard.size(), 61u);
    const std::set<int> kinds(heard.begin(), heard.end());
    EXPECT_EQ(*kinds.begin(), 0);
    EXPECT_EQ(*kinds.rbegin(), c.highest);
    EXPECT_EQ(kinds.size(), static_cast<std::size_t>(c.highest + 1));
  }
}

// The order of a block's last steps shows when a step fails: with no one to
// hand on to, the sugar does not cheer at all; the others have cheered first.
TEST(Bowl, TheSugarCheersOnlyAfterItsSendOff) {
  struct Case {
    const char* name;
    const char* missingNext;
    std::size_t cheers;
  };
  for (const Case c : {Case{"Flour", "Salt", 1}, Case{"Milk", "Sugar", 1}, Case{"Sugar", "Egg", 0}}) {
    SCOPED_TRACE(c.name);
    Json scene = kitchen();
    Json& table = scene["objects"][2]["children"];
    for (auto it = table.begin(); it != table.end(); ++it)
      if ((*it)["name"] == c.missingNext) {
        table.erase(it);
        break;
      }
    MixingGame g(scene);
    g.drop(c.name);
    g.seconds(5.2);
    EXPECT_EQ(g.cheersHeard().size(), c.cheers);
    EXPECT_NE(g.lastError().find(c.missingNext), std::string::npos) << g.lastError();
  }
}

TEST(Bowl, AnythingElseThatFallsInIsOnlyNoted) {
  MixingGame g;
  SceneObject& stray = g.engine.createObject("Stray");
  stray.setTag("Tag2");
  stray.setPosition({-2.25f, 0.2f, 0});
  stray.addComponent<BoxCollider>().setSize({1, 1, 0.4f});
  g.seconds(6);
  EXPECT_EQ(g.infoLines(), std::vector<std::string>{"Tag2"});
  EXPECT_TRUE(stray.getComponent<BoxCollider>().isLive());
  EXPECT_EQ(stray.position(), (Vec3{-2.25f, 0.2f, 0}));
  EXPECT_EQ(g.audio().count(AudioEventKind::Play), 0u);
  EXPECT_FALSE(g.live(names::kFlour));
  for (const char* layer : kLayers) EXPECT_EQ(g.engine.findPath(std::string("bowl/") + layer)->localScale(), Vec3());
  EXPECT_EQ(g.engine.log().errorCount(), 0u);
}

}  // namespace
