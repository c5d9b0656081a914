// The cream trail: stamps under the finger while it is over a collider,
// each at depth 0 under "AB", and never more than the spot can take.

#include "stages/creaming/raycast_check6.h"

#include <gtest/gtest.h>

#include "platform/physics/collider.h"
#include "platform/sprites/sprite_renderer.h"
#include "stages/creaming/creaming_names.h"
#include "support/game_fixture.h"

using namespace platform;
using testing_support::GameFixture;
namespace names = creaming::names;

namespace {

// "AB" stands off the origin and deep, its depth scaled: a stamp is at depth 0
// only if it keeps its world place as it joins "AB".
struct TrailGame : GameFixture {
  TrailGame() {
    files["art/fx/dot.svg"] = testing_support::squareSvg(30);
    EXPECT_TRUE(load(R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"name": "Cake", "position": [0, 0, 5], "components": [{"type": "BoxCollider", "size": [4, 4, 1]}]},
      {"name": "DPM", "position": [10, 10, 3], "components": [{"type": "SpriteRenderer", "sprite": "fx/dot"}]},
      {"name": "AB", "position": [1, 1, 2], "scale": [1, 1, 2], "components": [{"type": "RaycastCheck6"}]}
    ]})"))
        << lastError();
    frames(1);
  }
  SceneObject& ab() { return engine.require(names::kTrail); }
  std::size_t stamps() { return ab().childCount(); }
};

TEST(CreamTrail, StampsOnlyOverAColliderAtDepthZeroUnderAB) {
  TrailGame g;
  g.input().pointerDown(g.screen(-5, 0));  // off the cake
  g.frames(3);
  EXPECT_EQ(g.stamps(), 0u);
  g.input().pointerMove(g.screen(-1.5f, 0.5f));  // slides onto it
  g.frames(1);
  ASSERT_EQ(g.stamps(), 1u);
  const Vec3 at = g.ab().child(0).position();
  EXPECT_NEAR(at.x, -1.5f, 1e-4);
  EXPECT_NEAR(at.y, 0.5f, 1e-4);
  EXPECT_NEAR(at.z, 0, 1e-5);
  EXPECT_NEAR(g.ab().child(0).localPosition().z, -1, 1e-5) << "half of AB's depth of 2, scaled by 2";
  EXPECT_EQ(g.ab().child(0).name(), names::kSmear);
  EXPECT_TRUE(g.ab().child(0).findComponent<SpriteRenderer>());
  g.input().pointerUp(g.screen(-1.5f, 0.5f));
  g.frames(3);
  EXPECT_EQ(g.stamps(), 1u);
}

TEST(CreamTrail, AFingerHeldStillStampsOnceAndAMovingOneFollowsTheFinger) {
  TrailGame g;
  g.input().pointerDown(g.screen(0, 0));
  g.seconds(120);  // two minutes on one spot
  EXPECT_EQ(g.stamps(), 1u);
  for (int i = 1; i <= 20; ++i) {
    g.input().pointerMove(g.screen(-1.8f + 0.15f * static_cast<float>(i), -1));
    g.frames(1);
  }
  EXPECT_EQ(g.stamps(), 21u);
}

TEST(CreamTrail, NoMoreThanTheBoundHoweverLongTheFingerRubs) {
  TrailGame g;
  g.engine.require("Cake").getComponent<BoxCollider>().setSize({40, 40, 1});
  g.input().pointerDown(g.screen(-8, -4.5f));
  for (int row = 0; row < 90; ++row)
    for (int col = 0; col < 60; ++col) {
      g.input().pointerMove(g.screen(-8 + 0.26f * static_cast<float>(col), -4.5f + 0.1f * static_cast<float>(row)));
      g.frames(1);
    }
  EXPECT_EQ(g.stamps(), static_cast<std::size_t>(RaycastCheck6::kMaxStamps));
}

TEST(CreamTrail, FollowsTheFingerOverTheCakeWhileAnotherRestsElsewhere) {
  TrailGame g;
  g.input().touchDown(5, g.screen(-8.5f, -4.7f));  // a palm at the corner, on nothing
  g.frames(1);
  g.input().touchDown(6, g.screen(1, 1));
  g.frames(1);
  ASSERT_EQ(g.stamps(), 1u);
  EXPECT_NEAR(g.ab().child(0).position().x, 1, 1e-4);
}

}  // namespace
