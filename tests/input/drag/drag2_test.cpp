// The plainest drag: it keeps the grab point, stays where it is let go, and
// tells of each press, held frame and release.

#include "input/drag/drag2.h"

#include <gtest/gtest.h>

#include "platform/physics/input.h"
#include "support/game_fixture.h"

using namespace platform;
using testing_support::GameFixture;

namespace {

struct Drag2Game : GameFixture {
  int downs = 0, moves = 0, ups = 0;
  Drag2Game() {
    EXPECT_TRUE(load(R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"name": "Cone", "position": [1, 1, 3], "components": [{"type": "BoxCollider", "size": [2, 2, 0.2]},
        {"type": "Drag2"}]}]})"))
        << lastError();
    frames(1);
    Drag2& d = engine.require("Cone").getComponent<Drag2>();
    d.ActionDownEvent.subscribe([this] { ++downs; });
    d.ActionMoveEvent.subscribe([this] { ++moves; });
    d.ActionUpEvent.subscribe([this] { ++ups; });
  }
};

TEST(SimpleDrag, KeepsTheGrabPointAndItsDepthAndStaysWhereLetGo) {
  Drag2Game g;
  g.input().pointerDown(g.screen(1.5f, 1));  // half a unit right of its centre
  g.frames(1);
  EXPECT_FALSE(g.input().cursorVisible());
  g.input().pointerMove(g.screen(-0.5f, -1));
  g.frames(1);
  g.input().pointerUp(g.screen(-0.5f, -1));
  g.frames(1);
  Vec3 at = g.engine.require("Cone").position();
  EXPECT_NEAR(at.x, -1, 1e-4);
  EXPECT_NEAR(at.y, -1, 1e-4);
  EXPECT_FLOAT_EQ(at.z, 3);
  EXPECT_TRUE(g.input().cursorVisible());
}

TEST(SimpleDrag, APressAndReleaseInPlaceRaiseOneEachAndAMovePerHeldFrame) {
  Drag2Game g;
  g.input().pointerDown(g.screen(1, 1));
  g.frames(4);  // the press frame, then three held frames
  g.input().pointerUp(g.screen(1, 1));
  g.frames(1);
  EXPECT_EQ(g.downs, 1);
  EXPECT_EQ(g.moves, 3);
  EXPECT_EQ(g.ups, 1);
  EXPECT_EQ(g.engine.require("Cone").position(), (Vec3{1, 1, 3}));
}

}  // namespace
