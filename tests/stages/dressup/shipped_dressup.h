#pragma once
// The shipped game opened at the dress-up stage, with taps on its objects
// where a child sees them.

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "support/shipped_game.h"

namespace dressup_testing {

struct ShippedDressup : testing_support::ShippedGame {
  static constexpr int kScene = 4;

  ShippedDressup() {
    EXPECT_TRUE(start("Dressup")) << lastError();
    EXPECT_EQ(engine.sceneIndex(), kScene);
    frames(1);
  }
  platform::SceneObject& named(const char* name) { return engine.require(name); }
  using ShippedGame::tap;
  void tap(const char* name) { tap(named(name).position()); }
  void tap(platform::Vec3 world) { tap(world.x, world.y); }
};

}  // namespace dressup_testing
