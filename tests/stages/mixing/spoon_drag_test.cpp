// The mixing stage's side of the multi-role drag: the ingredients' plain
// snap-back drag and the stirring spoon held in its box.

#include <gtest/gtest.h>

#include "platform/animation/animation_player.h"
#include "platform/media/audio_source.h"
#include "platform/sprites/sprite_effects.h"
#include "stages/multi_role_game.h"

using namespace platform;
using namespace multi_role;

namespace {

TEST(MultiRoleDrag, ThePlainDragFollowsAtItsGrabPointAndSnapsBack) {
  PartyGame g;
  g.press(0.5f, 3);  // the egg, half a unit right of its centre
  g.moveTo(-1.5f, 1, 3);
  EXPECT_NEAR(g.at("Egg").position().x, -2, 1e-3);
  EXPECT_NEAR(g.at("Egg").position().y, 1, 1e-3);
  g.letGo();
  EXPECT_EQ(g.at("Egg").position(), (Vec3{0, 3, 0}));
  EXPECT_EQ(g.engine.log().errorCount(), 0u);
}

TEST(MultiRoleDrag, TheSpoonStaysInItsBoxAndStirsEveryHeldFrameUntilLetGo) {
  PartyGame g;
  auto& mix = g.at("Mix");
  g.press(-2, 0);
  struct Case {
    Vec2 finger, spoon;
  };
  for (const Case c : {Case{{0, 0}, {-1.28f, 0}}, Case{{-9, 4}, {-3.2f, 0.2f}}, Case{{-2.5f, -3}, {-2.5f, -0.33f}},
                       Case{{-2.1f, 0.1f}, {-2.1f, 0.1f}}}) {
    g.moveTo(c.finger.x, c.finger.y);
    EXPECT_NEAR(g.at("spoon").position().x, c.spoon.x, 1e-4);
    EXPECT_NEAR(g.at("spoon").position().y, c.spoon.y, 1e-4);
    EXPECT_TRUE(mix.getComponent<AnimationPlayer>().isEnabled());
    EXPECT_TRUE(mix.getComponent<JellyEffect>().isEnabled());
    EXPECT_TRUE(g.sounds("MS"));
  }
  EXPECT_EQ(g.at("FlourL").localScale(), (Vec3{0, 0, 0}));
  EXPECT_EQ(g.engine.find("Butters"), nullptr);
  // Held still, it goes on stirring; a new layer is flattened at once.
  g.at("MilkL").setLocalScale({1, 1, 1});
  g.frames(30);
  EXPECT_EQ(g.at("MilkL").localScale(), (Vec3{0, 0, 0}));
  EXPECT_TRUE(g.sounds("MS"));
  g.letGo();
  EXPECT_EQ(g.at("spoon").position(), (Vec3{-2, 0, 0}));
  EXPECT_FALSE(mix.getComponent<AnimationPlayer>().isEnabled());
  EXPECT_FALSE(mix.getComponent<JellyEffect>().isEnabled());
  EXPECT_FALSE(g.sounds("MS"));
  EXPECT_EQ(g.engine.log().errorCount(), 0u);  // the butter, gone, is skipped
}

}  // namespace
