// The mixing stage's side of the multi-role drag: the ingredients' plain
// snap-back drag and the stirring spoon held in its box.

#include <gtest/gtest.h>

#include "platform/animation/animation_player.h"
#include "platform/media/audio_source.h"
#include "platform/sprites/sprite_effects.h"
#include "stages/mixing/mixing_names.h"
#include "stages/multi_role_game.h"

using namespace platform;
using namespace multi_role;
namespace names = mixing::names;

namespace {

TEST(MultiRoleDrag, ThePlainDragFollowsAtItsGrabPointAndSnapsBack) {
  PartyGame g;
  g.press(0.5f, 3);  // the egg, half a unit right of its centre
  g.moveTo(-1.5f, 1, 3);
  EXPECT_NEAR(g.at(names::kEgg).position().x, -2, 1e-3);
  EXPECT_NEAR(g.at(names::kEgg).position().y, 1, 1e-3);
  g.letGo();
  EXPECT_EQ(g.at(names::kEgg).position(), (Vec3{0, 3, 0}));
  EXPECT_EQ(g.engine.log().errorCount(), 0u);
}

TEST(MultiRoleDrag, TheSpoonStaysInItsBoxAndStirsEveryHeldFrameUntilLetGo) {
  PartyGame g;
  auto& mix = g.at(names::kBatter);
  g.press(-2, 0);
  struct Case {
    Vec2 finger, spoon;
  };
  for (const Case c : {Case{{0, 0}, {-1.28f, 0}}, Case{{-9, 4}, {-3.2f, 0.2f}}, Case{{-2.5f, -3}, {-2.5f, -0.33f}},
                       Case{{-2.1f, 0.1f}, {-2.1f, 0.1f}}}) {
    g.moveTo(c.finger.x, c.finger.y);
    EXPECT_NEAR(g.at(names::kSpoon).position().x, c.spoon.x, 1e-4);
    EXPECT_NEAR(g.at(names::kSpoon).position().y, c.spoon.y, 1e-4);
    EXPECT_TRUE(mix.getComponent<AnimationPlayer>().isEnabled());
    EXPECT_TRUE(mix.getComponent<JellyEffect>().isEnabled());
    EXPECT_TRUE(g.sounds(names::kStirSound));
  }
  EXPECT_EQ(g.at(names::kFlourLayer).localScale(), (Vec3{0, 0, 0}));
  EXPECT_EQ(g.engine.find(names::kButterInBowl), nullptr);
  // Held still, it goes on stirring; a new layer is flattened at once.
  g.at(names::kMilkLayer).setLocalScale({1, 1, 1});
  g.frames(30);
  EXPECT_EQ(g.at(names::kMilkLayer).localScale(), (Vec3{0, 0, 0}));
  EXPECT_TRUE(g.sounds(names::kStirSound));
  g.letGo();
  EXPECT_EQ(g.at(names::kSpoon).position(), (Vec3{-2, 0, 0}));
  EXPECT_FALSE(mix.getComponent<AnimationPlayer>().isEnabled());
  EXPECT_FALSE(mix.getComponent<JellyEffect>().isEnabled());
  EXPECT_FALSE(g.sounds(names::kStirSound));
  EXPECT_EQ(g.engine.log().errorCount(), 0u);  // the butter, gone, is skipped
}

}  // namespace
