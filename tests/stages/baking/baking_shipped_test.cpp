// The baking stage as it ships: the scene holds everything its code looks
// up, and a finger alone opens the oven, puts the mould in, sets the timer,
// takes the baked cake out and goes on.

#include <gtest/gtest.h>

#include <cmath>

#include "input/button/pivra_button.h"
#include "input/drag/drag3.h"
#include "platform/animation/animation_player.h"
#include "platform/animation/particle_system.h"
#include "platform/media/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/sprites/sprite_renderer.h"
#include "stages/baking/baking_names.h"
#include "stages/baking/baking_script.h"
#include "stages/baking/oven_col.h"
#include "stages/shipped_stage.h"

using namespace platform;
namespace names = baking::names;

namespace {

// Checks the scene before any play: the parts found switched off here, such as the mould's box and
// the dial's button, are ones the stage has to wake in its own order.
TEST(BakingShipped, TheSceneHoldsWhatTheStageLooksUp) {
  stage_test::ShippedStage g("Baking");
  SceneObject& mould = g.at(names::kMould);
  EXPECT_EQ(mould.tag(), names::kMouldTag);
  // With its box off the mould cannot be picked up; it goes live once the oven door is open.
  EXPECT_FALSE(mould.getComponent<BoxCollider>().isEnabled());
  EXPECT_NE(mould.findComponent<Drag3>(), nullptr);
  EXPECT_EQ(mould.parent(), &g.at(names::kTable));
  EXPECT_NE(g.at(names::kBatter).findComponent<SpriteRenderer>(), nullptr);
  EXPECT_TRUE(g.engine.requireComponent<BakingScript>().change);

  SceneObject& oven = g.at(names::kOven);
  EXPECT_EQ(oven.getComponent<PivraButton>().ActionDown, "OvenBtn");
  EXPECT_TRUE(oven.getComponent<BoxCollider>().isTrigger());
  for (bool part : {oven.findComponent<AudioSource>() != nullptr, oven.findComponent<Rigidbody>() != nullptr,
                    oven.findComponent<ovenCol>() != nullptr})
    EXPECT_TRUE(part);
  // Compared by child index as well as by name, so another child placed before the door in the
  // scene fails here.
  EXPECT_EQ(&oven.child(0), &g.at(names::kDoor));
  SceneObject& knob = g.at(names::kDial);
  EXPECT_EQ(knob.getComponent<PivraButton>().ActionDown, "Btn");
  EXPECT_FALSE(knob.getComponent<PivraButton>().isEnabled());
  EXPECT_NE(g.at(names::kKnob).parent(), nullptr);
  EXPECT_NE(g.at(names::kTickSound).findComponent<AudioSource>(), nullptr);
  EXPECT_FALSE(g.at(names::kLight).getComponent<AnimationPlayer>().isEnabled());
  EXPECT_NE(g.at(names::kSmoke).findComponent<ParticleSystem>(), nullptr);
  EXPECT_FALSE(g.at(names::kHand).getComponent<SpriteRenderer>().isEnabled());
  EXPECT_FALSE(g.at(names::kKnobHand).getComponent<AnimationPlayer>().isEnabled());
  EXPECT_EQ(g.at(names::kKnobHand).getComponent<SpriteRenderer>().color.a, 0) << "unseen until its animation runs";
  stage_test::expectButtonsReachTheirTargets(g.engine);
}

struct BakingPlay : stage_test::ShippedStage {
  BakingPlay() : ShippedStage("Baking") {}
  Vec3 worldOf(const char* name) { return at(name).position(); }
  // The raw angle may come back just under a full turn, so a check for a shut door folds it first:
  // 359.99 becomes -0.01.
  float doorTurn() { return at(names::kDoor).localEulerAngles().y; }
  // The width the door shows on the screen: it turns about its upright axis.
  float doorWidthOnScreen() {
    // The box follows the screen's axes, so a flat door's width shrinks with the cosine of its
    // turn: at 119.86 degrees that is about 0.498, hence half the shut width.
    const SpriteBounds b = at(names::kDoor).getComponent<SpriteRenderer>().worldBounds();
    return b.size().x;
  }
};

TEST(BakingShipped, OneFingerBakesTheCakeAndGoesOn) {
  BakingPlay g;
  // Lets the oven and the mould reach their places; the fixed points tapped and dragged below hold
  // only after that.
  g.seconds(1.2);
  EXPECT_LT(distance(g.worldOf(names::kOven), {1.3f, 0, 0}), 1e-4f);
  EXPECT_LT(distance(g.worldOf(names::kMould), {-3.1f, -1.1f, 0}), 1e-4f);
  EXPECT_TRUE(g.at(names::kHand).getComponent<SpriteRenderer>().isEnabled());
  // Must be read before the first opening, as the later width is compared with it.
  const float shut = g.doorWidthOnScreen();

  // The mould before the oven is open: it shakes its head and stays.
  g.drag(-3.1f, -1.1f, 0.6f, -0.6f);
  g.seconds(0.5);
  EXPECT_EQ(AudioSystem::of(g.engine).count(AudioEventKind::OneShot, "GameObject/Mould/Asleep", "kit_not_yet"), 1u);
  EXPECT_LT(distance(g.worldOf(names::kMould), {-3.1f, -1.1f, 0}), 1e-4f);
  EXPECT_EQ(g.at(names::kMould).parent(), &g.at(names::kTable));

  g.tap(0, 1.2f);  // the oven's door window
  g.seconds(1.2);
  EXPECT_NEAR(g.doorTurn(), 119.86f, 0.01);
  EXPECT_NEAR(g.doorWidthOnScreen(), shut * 0.5f, 0.1f) << "an open door shows edge-on, half as wide";
  EXPECT_EQ(AudioSystem::of(g.engine).count(AudioEventKind::OneShot, "oven/door"), 1u) << "it creaks open";

  g.drag(-3.1f, -1.1f, 0.6f, -0.6f);
  // The finger lets go at (0.6, -0.6), yet the mould ends at (1.05, -0.49): the oven seats it
  // itself, then shuts. The wait also covers the dial's waking, 1.3 s after the mould enters.
  g.seconds(2.2);
  EXPECT_EQ(g.at(names::kMould).parent(), &g.at(names::kOven));
  EXPECT_LT(distance(g.worldOf(names::kMould), {1.05f, -0.49f, 0}), 1e-3f);
  EXPECT_NEAR(std::remainder(g.doorTurn(), 360.0f), 0, 0.01);
  EXPECT_EQ(AudioSystem::of(g.engine).count(AudioEventKind::OneShot, "oven/door"), 2u) << "and thumps shut";

  const Vec3 knob = g.worldOf(names::kDial);
  g.tap(knob.x, knob.y);
  g.seconds(0.2);
  EXPECT_EQ(g.engine.find(names::kKnobHand), nullptr);
  EXPECT_EQ(AudioSystem::of(g.engine).count(AudioEventKind::OneShot, "oven/oven-roll"), 1u) << "the knob winds";
  // Counted from the end of the tap, the tick is still silent at 0.2 + 2.7 = 2.9 s and has played
  // once by 3.2 s. The last wait reaches 9.1 s, just past the bake's end at about 9 s.
  g.seconds(2.7);
  EXPECT_EQ(g.plays(names::kTickSound), 0u);
  g.seconds(0.3);
  EXPECT_EQ(g.plays(names::kTickSound), 1u);
  g.seconds(5.9);
  EXPECT_EQ(g.plays(names::kOven), 1u) << "the oven rings";
  EXPECT_EQ(g.at(names::kBatter).getComponent<SpriteRenderer>().sprite.name(), "baking/cake");
  EXPECT_TRUE(g.at(names::kHand).getComponent<SpriteRenderer>().isEnabled());

  // The mould's own box is off while it sits in the oven, so this tap is answered by the oven's
  // button.
  const Vec3 cake = g.worldOf(names::kMould);
  g.tap(cake.x, cake.y + 0.3f);  // right on the cake it wants out
  g.seconds(0.2);
  EXPECT_EQ(g.worldOf(names::kOven).z, 0);
  // Compared exactly, since the press must set the rattling oven upright at once instead of
  // letting it settle near zero.
  EXPECT_EQ(g.at(names::kOven).localEulerAngles(), Vec3());
  EXPECT_TRUE(g.at(names::kSmoke).getComponent<ParticleSystem>().isEmitting());
  EXPECT_EQ(g.plays("Feedback/Amazing"), 1u);
  g.seconds(2.0);
  EXPECT_LT(distance(g.worldOf(names::kMould), {-3.1f, -1.1f, 0}), 1e-4f);
  // The second opening ends at the same angle as the first; adding another turn would give 239.72.
  EXPECT_NEAR(g.doorTurn(), 119.86f, 0.01);
  const Vec3 next = g.worldOf(names::kNext);
  EXPECT_NEAR(next.x, -3.9f, 1e-4);

  // The baked cake stays out: no second bake.
  g.drag(-3.1f, -1.1f, 0.6f, -0.6f);
  g.seconds(2);
  EXPECT_LT(distance(g.worldOf(names::kMould), {-3.1f, -1.1f, 0}), 1e-4f);
  // Had the oven accepted the mould, the dial would have woken within the two seconds waited, so a
  // sleeping dial shows that no new bake began.
  EXPECT_FALSE(g.at(names::kDial).getComponent<PivraButton>().isEnabled());

  g.tap(next.x, next.y);
  g.seconds(0.4);
  EXPECT_EQ(g.engine.sceneIndex(), g.index + 1);
  // The log covers the whole play, so an error raised at any earlier step fails here with its
  // text.
  for (const auto& line : g.engine.log().lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

}  // namespace
