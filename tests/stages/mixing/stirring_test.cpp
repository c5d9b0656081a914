// The stirring: the batter's animation runs only while the spoon is held,
// and its end carries the stage to "Next". Also the end events of the egg
// and of anything that vanishes after its second animation pass.

#include <gtest/gtest.h>

#include "platform/animation/animation_player.h"
#include "platform/animation/particle_system.h"
#include "platform/media/audio_source.h"
#include "platform/sprites/sprite_effects.h"
#include "stages/mixing/mixing_fixture.h"
#include "stages/mixing/mixing_names.h"
#include "stages/mixing/stop_ani.h"

using namespace mixing_test;

namespace {

struct StirringGame : MixingGame {
  StirringGame() {
    // As when the butter is in: full layers, the butter in the bowl, the spoon beside it.
    for (const char* layer : {"BakingL", "FlourL", "SaltL", "MilkL", "EggL"})
      engine.findPath(std::string("bowl/") + layer)->setLocalScale({1, 1, 0});
    engine.findPath("bowl/Butters")->setActive(true);
    at(names::kSpoon).setLocalPosition({2.02f, -0.74f, 0});
    frames(1);
  }
  AnimationPlayer& batter() { return at(names::kBatter).getComponent<AnimationPlayer>(); }
  bool stirring() {
    return batter().isEnabled() && at(names::kBatter).getComponent<JellyEffect>().isEnabled() &&
           at(names::kStirSound).getComponent<AudioSource>().isPlaying();
  }
};

TEST(Stirring, TheBatterMovesOnlyWhileTheSpoonIsHeld) {
  StirringGame g;
  const Vec3 rest = g.at(names::kSpoon).position();
  g.input().pointerDown(g.screen(rest.x, rest.y));
  g.frames(1);
  g.input().pointerMove(g.screen(0, 3));  // far outside the bowl: the spoon keeps to it
  g.seconds(1);
  EXPECT_TRUE(g.stirring());
  EXPECT_NEAR(g.batter().time(), 1.0, 0.05);
  EXPECT_NEAR(g.at(names::kSpoon).position().x, -1.28f, 1e-4);  // the corner of the bowl nearest the finger
  EXPECT_NEAR(g.at(names::kSpoon).position().y, 0.2f, 1e-4);
  for (const char* layer : {"BakingL", "FlourL", "SaltL", "MilkL", "EggL"})
    EXPECT_EQ(g.engine.findPath(std::string("bowl/") + layer)->localScale(), Vec3()) << layer << " still shows";
  EXPECT_EQ(g.engine.findPath("bowl/Butters"), nullptr);

  g.input().pointerUp(g.screen(0, 3));
  g.frames(1);
  const float pausedAt = g.batter().time();
  g.seconds(1);
  EXPECT_FALSE(g.stirring());
  EXPECT_FLOAT_EQ(g.batter().time(), pausedAt);
  EXPECT_EQ(g.at(names::kSpoon).position(), rest);

  // Held again, it goes on from where it stopped and finishes the batter.
  g.input().pointerDown(g.screen(rest.x, rest.y));
  g.seconds(0.5);
  EXPECT_NEAR(g.batter().time(), pausedAt + 0.5, 0.05);
  g.seconds(0.6);
  EXPECT_EQ(g.engine.find(names::kSpoon), nullptr);
  EXPECT_FALSE(g.stirring());
  EXPECT_FALSE(g.at(names::kStirSound).getComponent<AudioSource>().isPlaying());
  EXPECT_EQ(g.cheersHeard().size(), 1u);
  EXPECT_TRUE(g.at("particles_set_1").getComponent<ParticleSystem>().isEmitting());
  g.input().pointerUp(g.screen(rest.x, rest.y));
  g.seconds(1.1);
  EXPECT_NEAR(g.at(names::kBowl).position().x, 0, 1e-4);
  EXPECT_NEAR(g.at(names::kBowl).localScale().x, 1, 1e-3);  // the punch has settled
  EXPECT_NEAR(g.at(names::kNext).position().x, -3.9f, 1e-4);
  EXPECT_EQ(g.engine.log().errorCount(), 0u) << g.lastError();
}

// Caught as it hops in beside the bowl, the spoon stirs at once; let go, it
// lies beside the bowl, not in the air where it was caught.
TEST(Stirring, ASpoonCaughtOnItsHopIsLetGoBesideTheBowl) {
  MixingGame g;
  g.drop(names::kButterPlate);
  g.seconds(2.25);  // the butter is in and the spoon half way through its hop
  SceneObject& spoon = g.at(names::kSpoon);
  const Vec3 caught = spoon.position();
  ASSERT_GT(caught.x, 0) << "still on its way";
  g.input().pointerDown(g.screen(caught.x + 0.2f, caught.y - 0.2f));
  g.frames(1);
  g.input().pointerMove(g.screen(-2, 0));
  g.frames(3);
  EXPECT_LT(distance(spoon.position(), {-2.2f, 0.2f, 0}), 1e-4f) << "the finger has it from the first touch";
  g.seconds(0.5);
  auto& batter = g.at(names::kBatter).getComponent<AnimationPlayer>();
  EXPECT_TRUE(batter.isEnabled());
  EXPECT_LT(distance(spoon.position(), {-2.2f, 0.2f, 0}), 1e-4f) << "the finger holds it, over the bowl";
  g.input().pointerUp(g.screen(-2, 0));
  g.frames(1);
  EXPECT_FALSE(batter.isEnabled());
  EXPECT_LT(distance(spoon.localPosition(), {2.02f, -0.74f, 0}), 1e-4f);
  g.seconds(1);
  EXPECT_LT(distance(spoon.localPosition(), {2.02f, -0.74f, 0}), 1e-4f);
  EXPECT_EQ(g.engine.log().errorCount(), 0u) << g.lastError();
}

TEST(Stirring, TheEggsEndHandsTheButterOn) {
  MixingGame g;
  g.at(names::kEgg).getComponent<StopAni>().StopEgg();
  g.frames(1);
  EXPECT_EQ(g.engine.find(names::kEgg), nullptr);
  EXPECT_TRUE(g.live(names::kButterPlate));
  EXPECT_EQ(g.cheersHeard().size(), 1u);
  g.seconds(0.5);
  EXPECT_EQ(g.engine.findPath("bowl/EggL")->localScale(), (Vec3{1, 1, 0}));
}

TEST(Stirring, AnObjectVanishesAtItsSecondAnimationEnd) {
  MixingGame g;
  SceneObject& glow = g.engine.createObject("Glow");
  auto& player = glow.addComponent<AnimationPlayer>();
  AnimationClip pulse;
  pulse.name = "pulse";
  pulse.duration = 0.5f;
  pulse.loop = true;
  pulse.events.push_back({0.5f, "Stop1Ani", std::nullopt});
  player.setClips({pulse});
  auto& stop = glow.addComponent<StopAni>();
  ObjectRef ref = glow;
  g.seconds(0.75);
  EXPECT_TRUE(ref);
  EXPECT_EQ(stop.calls(), 1);
  g.seconds(0.5);
  EXPECT_FALSE(ref);
}

}  // namespace
