#include "platform/sprites/sprite_effects.h"

#include <gtest/gtest.h>

#include <cmath>

#include "sprite_fixture.h"

namespace {

using namespace sprite_testing;

constexpr float kStep = 0.125f;  // exact in binary, so times add up without drift

TEST(ShineEffect, GlintsPassEveryPeriodFromWhenSwitchedOn) {
  SpriteGame g;
  auto& shine = g.engine.createObject("Salt").addComponent<ShineEffect>();
  shine.period = 2;
  shine.duration = 0.5f;
  struct Step {
    int frames;
    std::optional<float> glint;
  };
  // Times 0.25, 0.5, 2.0, 2.125, 3.0.
  const Step steps[] = {{2, 0.5f}, {2, std::nullopt}, {12, 0.0f}, {1, 0.25f}, {7, std::nullopt}};
  for (const Step& s : steps) {
    g.frames(s.frames, kStep);
    EXPECT_EQ(shine.glint(), s.glint) << g.engine.clock().time;
  }

  // Switched off it stops; switched on again the next glint starts at once.
  shine.setEnabled(false);
  g.frames(3, kStep);
  shine.setEnabled(true);
  g.frames(1, kStep);
  EXPECT_EQ(shine.glint(), 0.25f);

  // A period shorter than a glint sweeps again and again.
  shine.period = 0;
  g.frames(4, kStep);  // 0.625 since switched on
  EXPECT_EQ(shine.glint(), 0.25f);
}

TEST(JellyEffect, WobblesAndDiesDown) {
  SpriteGame g;
  SceneObject& mix = g.engine.createObject("Mix");
  auto& jelly = mix.addComponent<JellyEffect>();
  jelly.amplitude = 0.1f;
  jelly.frequency = 1;
  EXPECT_EQ(jelly.scale(), Vec2(1, 1));
  g.frames(2, kStep);  // a quarter wobble
  EXPECT_NEAR(jelly.scale().x, 1.1f, 1e-5);
  EXPECT_NEAR(jelly.scale().y, 0.9f, 1e-5);
  g.frames(4, kStep);  // three quarters: squashed the other way
  EXPECT_NEAR(jelly.scale().x, 0.9f, 1e-5);
  EXPECT_NEAR(jelly.scale().y, 1.1f, 1e-5);
  EXPECT_EQ(mix.localScale(), Vec3::one());

  jelly.damping = 2;
  jelly.setEnabled(false);
  jelly.setEnabled(true);  // starts over
  g.frames(2, kStep);
  EXPECT_NEAR(jelly.scale().x, 1 + 0.1f * std::exp(-0.5f), 1e-5);
  g.frames(80, kStep);  // ten seconds on
  EXPECT_NEAR(jelly.scale().x, 1, 1e-6);
}

}  // namespace
