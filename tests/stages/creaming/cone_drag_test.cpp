// The creaming stage's roles of the multi-role drag: the cream spoon falls
// silent, the piping cone pipes with the cone chosen at its press.

#include <gtest/gtest.h>

#include "platform/animation/particle_system.h"
#include "platform/media/audio_source.h"
#include "stages/creaming/creaming_names.h"
#include "stages/multi_role_game.h"

using namespace platform;
using namespace multi_role;
namespace names = creaming::names;

namespace {

TEST(MultiRoleDrag, TheCreamSpoonFallsSilentAndTheConePipesWithTheChosenCone) {
  PartyGame g;
  g.press(0, -3);
  g.moveTo(1, -2);
  EXPECT_TRUE(g.sounds(names::kSpreadSound));
  g.letGo();
  EXPECT_FALSE(g.sounds(names::kSpreadSound));

  // No cone chosen yet: the cone moves and pipes nothing, and nothing is looked up.
  g.press(3, -3);
  g.moveTo(2, -2);
  g.letGo();
  EXPECT_EQ(g.engine.log().errorCount(), 0u);

  g.at("Controllers").getComponent<Creaming>().B = 2;
  g.press(3, -3);
  EXPECT_TRUE(g.sounds("P2"));
  EXPECT_TRUE(g.at("P2").getComponent<ParticleSystem>().isPlaying());
  EXPECT_FALSE(g.sounds("P1"));
  g.letGo();
  EXPECT_FALSE(g.sounds("P2"));
  EXPECT_FALSE(g.at("P2").getComponent<ParticleSystem>().isEmitting());

  // Another cone chosen while this one is held: let go, the effect it pipes with stops.
  auto& stage = g.at("Controllers").getComponent<Creaming>();
  g.press(3, -3);
  stage.B = 1;
  g.letGo();
  EXPECT_FALSE(g.sounds("P2"));
  EXPECT_FALSE(g.at("P2").getComponent<ParticleSystem>().isEmitting());
  EXPECT_FALSE(g.sounds("P1"));

  // Let go, the cone goes where the stage says it belongs, and the stage hears of it.
  stage.home = Vec3{4, -1, 0};
  const int before = stage.letGo;
  g.press(3.3f, -3.2f);
  g.moveTo(2, -2);
  g.letGo();
  EXPECT_EQ(g.at(names::kCone).position(), (Vec3{4, -1, 0}));
  EXPECT_EQ(stage.letGo, before + 1);
}

}  // namespace
