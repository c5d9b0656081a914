/*
 * Starts motions through the feedback calls on a box, runs game time forward, and reads back its
 * position, angles and scale. A call only begins a motion and the values change as frames run, so
 * many checks look partway through as well as at the end. Where it matters that motions do not
 * pile up, the number of tweens still running on the box is checked too.
 */
#include <gtest/gtest.h>

#include "feedback/zentiko.h"
#include "motion_game.h"
#include "platform/tween/table_tween.h"

namespace {

using namespace platform;
using motion_testing::MotionGame;
using zentiko_namespace::zentiko;

constexpr float kTol = 1e-3f;

class ZentikoMotion : public ::testing::Test {
 protected:
  MotionGame g;
  SceneObject& box = g.engine.createObject("Box");
};

TEST_F(ZentikoMotion, MoveXGoesAtConstantSpeedAndTouchesNothingElse) {
  box.setPosition({1, 5, 0});
  zentiko::move_x(box, 3.0f, 2.0f);
  g.run(1);
  EXPECT_NEAR(box.position().x, 2, kTol);
  g.run(1);
  EXPECT_NEAR(box.position().x, 3, kTol);
  EXPECT_NEAR(box.position().y, 5, kTol);
  EXPECT_NEAR(box.position().z, 0, kTol);
}

TEST_F(ZentikoMotion, TheNameFormFindsTheObjectAtTheCall) {
  zentiko::move("Box", 2, -2, 1);
  // Runs beside the move on the same box: both arrive after one second, so neither cancels the
  // other.
  zentiko::scale_y("Box", 3, 1);
  g.run(1);
  EXPECT_NEAR(box.position().x, 2, kTol);
  EXPECT_NEAR(box.position().y, -2, kTol);
  EXPECT_NEAR(box.localScale().y, 3, kTol);
  // The lookup happens inside the call, so an unknown name throws here, before another frame runs.
  EXPECT_THROW(zentiko::move_y("Nobody", 1, 1), LookupError);
}

TEST_F(ZentikoMotion, RotateByOneSpinsATurnAbout0514SecondsEitherWay) {
  SceneObject& other = g.engine.createObject("Other");
  zentiko::rotate_by(box, 1);
  zentiko::rotate_by(other, -1);
  g.frames(9);  // 0.15 s: 105 degrees
  EXPECT_NEAR(box.eulerAngles().z, 105, 0.01f);
  EXPECT_NEAR(other.eulerAngles().z, 360 - 105, 0.01f);
  g.frames(51);  // 1 s: one whole turn and 0.486 s of the next, with no jump back
  // At 700 degrees a second a turn lasts 0.514 s, which leaves 0.486 s, or 340 degrees, of the
  // second turn. The other box, turning backwards, reads 360 - 340 = 20.
  float into = 700 * (1.0f - 360 / 700.0f);
  EXPECT_NEAR(box.eulerAngles().z, into, 0.05f);
  EXPECT_NEAR(other.eulerAngles().z, 360 - into, 0.05f);
  EXPECT_EQ(table_tween::running(box), 1);
}

TEST_F(ZentikoMotion, RotateTurnsTheShorterWay) {
  zentiko::rotate(box, 350, 1);
  // From 0 to 350 the shorter way is 10 degrees backwards, so halfway is -5, read as 355; the long
  // way would read 175.
  g.run(0.5);
  EXPECT_NEAR(box.eulerAngles().z, 355, kTol);
  g.run(0.5);
  EXPECT_NEAR(box.eulerAngles().z, 350, kTol);
}

TEST_F(ZentikoMotion, ScaleXChangesOnlyTheXScale) {
  box.setEulerAngles({0, 0, 30});
  box.setLocalScale({1, 2, 3});
  zentiko::scale_x(box, 4, 0.5f);
  g.run(0.5);
  EXPECT_EQ(box.localScale(), Vec3(4, 2, 3));
  EXPECT_NEAR(box.eulerAngles().z, 30, kTol);
}

TEST_F(ZentikoMotion, ShakesTurnToTheAnglesJumpBackAndRepeat) {
  zentiko::shake_z(box, 40, 1);
  g.run(0.5);
  EXPECT_NEAR(box.eulerAngles().z, 20, kTol);
  // At 1.5 s a ping-pong would read 20 too; the next test looks at 1.25 s, where the two differ.
  g.run(1);
  EXPECT_NEAR(box.eulerAngles().z, 20, kTol);
}

// A quarter into the second pass a loop has turned a quarter of the way again,
// where a ping-pong would be three quarters of the way back.
TEST(ZentikoShakes, EveryShakeJumpsBackAndTurnsAgainEachPass) {
  struct Case {
    const char* what;
    void (*shake)(SceneObject&);
    Vec3 full;
  };
  for (const Case& c : {Case{"shake", [](SceneObject& o) { zentiko::shake(o, 20, 10, 1); }, {20, 10, 0}},
                        Case{"shake_x", [](SceneObject& o) { zentiko::shake_x(o, 40, 1); }, {40, 0, 0}},
                        Case{"shake_y", [](SceneObject& o) { zentiko::shake_y(o, 40, 1); }, {0, 40, 0}},
                        Case{"shake_z", [](SceneObject& o) { zentiko::shake_z(o, 40, 1); }, {0, 0, 40}}}) {
    SCOPED_TRACE(c.what);
    MotionGame g;
    SceneObject& box = g.engine.createObject("Box");
    c.shake(box);
    // For a shake to 40 in one second this gives 40 * 0.25 = 10, against 30 for a ping-pong.
    g.run(1.25);
    const Vec3 e = box.localEulerAngles();
    EXPECT_NEAR(e.x, c.full.x * 0.25f, 0.05f);
    EXPECT_NEAR(e.y, c.full.y * 0.25f, 0.05f);
    EXPECT_NEAR(e.z, c.full.z * 0.25f, 0.05f);
  }
}

TEST_F(ZentikoMotion, PopUpTwiceGivesOnePulseAndPopStopEndsIt) {
  zentiko::pop_up(box);
  zentiko::pop_up(box);
  g.run(0.25);
  // The second call adds no tween of its own. The 0.9 here and the 0.9 half a second later are the
  // two sides of one dip.
  EXPECT_EQ(table_tween::running(box), 1);
  EXPECT_NEAR(box.localScale().x, 0.9f, kTol);
  g.run(0.5);  // on the way back up
  EXPECT_NEAR(box.localScale().x, 0.9f, kTol);
  zentiko::pop_Stop(box);
  g.run(0.1);
  EXPECT_NEAR(distance(box.localScale(), {1, 1, 1}), 0, kTol);
  g.run(1);
  EXPECT_NEAR(distance(box.localScale(), {1, 1, 1}), 0, kTol);
  EXPECT_EQ(table_tween::running(box), 0);
}

TEST_F(ZentikoMotion, MoveToTakesWhereTheOtherObjectStoodAtTheCall) {
  SceneObject& goal = g.engine.createObject("Goal");
  goal.setPosition({2, 3, 4});
  zentiko::move_to(box, goal, 1);
  // Moved before a frame has run, so a tween that followed the object would end at -5.
  goal.setPosition({-5, -5, -5});
  g.run(1);
  EXPECT_NEAR(distance(box.position(), {2, 3, 4}), 0, kTol);
}

TEST_F(ZentikoMotion, MovePathFollowsTheNamedPathAndAnUnknownNameMovesNothing) {
  auto& path = g.engine.createObject("Route").addComponent<TweenPath>();
  path.pathName = "Swoop";
  path.nodes = {{0, 0, 0}, {1, 1, 0}, {3, 0, 0}};
  // The path is called "Swoop", so the match ignores case.
  zentiko::move_path(box, "swoop", 1);
  g.run(1);
  EXPECT_NEAR(distance(box.position(), {3, 0, 0}), 0, kTol);

  // An unknown path is logged and the box stays put, whereas an unknown object name throws.
  zentiko::move_path("Box", "Nowhere", 1);
  g.run(1);
  EXPECT_NEAR(distance(box.position(), {3, 0, 0}), 0, kTol);
  EXPECT_NE(g.lastError().find("'Nowhere'"), std::string::npos);
}

TEST_F(ZentikoMotion, CallOutFunSpringsUpHoldsThenSpringsHigher) {
  // A sequence needs a component to run it, and this empty one serves only for that.
  struct Caller : Component {};
  auto& caller = g.engine.createObject("Caller").addComponent<Caller>();
  box.setPosition({0.5f, -3, 2});
  caller.startSequence(zentiko::call_out_fun(box));
  // Starts below the box's own -3, so the first frame replaces it. The peak is gathered frame by
  // frame because one reading at the end would miss the overshoot.
  float highest = -10;
  for (int i = 0; i < 60; ++i) {
    g.frames(1);
    highest = std::max(highest, box.position().y);
  }
  EXPECT_GT(highest, 1.1f);                // the spring overshoots...
  EXPECT_NEAR(box.position().y, 1, kTol);  // ...and settles by the end of the first second
  // 1.95 s in, the box still holds at 1; the next run ends at 3 s, with the second rise settled at
  // 4.
  g.run(0.95);
  EXPECT_NEAR(box.position().y, 1, kTol);
  g.run(1.05);
  EXPECT_NEAR(box.position().y, 4, kTol);
  EXPECT_NEAR(box.position().x, 0.5f, kTol);
  EXPECT_NEAR(box.position().z, 2, kTol);
}

}  // namespace
