/*
 * Checks tweens launched from key-value tables: how two tables compare, what a second launch does
 * to a tween already on the object, and where loops, from tweens, speeds and paths put the object
 * at a given time. Past the first test, which needs no game, the pattern is to launch, step a
 * counted number of frames and compare the pose with a value worked out by hand. The running count
 * adds up tweens of different kinds on one object.
 */
#include "platform/tween/table_tween.h"

#include <gtest/gtest.h>

#include "platform/tween/table_tween_system.h"
#include "support/probe.h"

namespace {

using namespace platform;
using table_tween::Args;
using table_tween::Loop;
using testing_support::TestGame;

constexpr float kTol = 1e-4f;

class TableTweenTest : public ::testing::Test {
 protected:
  // Rounds to the nearest frame, as a product just under a whole number would lose a frame if it
  // were cut off.
  void run(float seconds) { g.frames(static_cast<int>(std::lround(seconds * 60))); }

  TestGame g;
  // Must stay below g: members are built in the order they are declared, and this one is created
  // by g's engine.
  SceneObject& box = g.engine.createObject("Box");
};

TEST(TweenArgs, TablesCompareByEntriesWhateverTheOrderAndWithoutTheirId) {
  Args a = Args::of("x", 1.0f, "time", 2.0f, "ease", Ease::Linear, "id", "first");
  // Numbers compare by value whatever type they were given as: the int 1 equals 1.0f and the
  // double 2.0 equals 2.0f.
  EXPECT_TRUE(a.sameIgnoringId(Args::of("ease", Ease::Linear, "x", 1, "time", 2.0)));
  EXPECT_FALSE(a.sameIgnoringId(Args::of("x", 1.0f, "time", 2.0f)));
  EXPECT_FALSE(a.sameIgnoringId(Args::of("x", 1.0f, "time", 2.0f, "ease", Ease::OutQuad)));
  EXPECT_FALSE(a.sameIgnoringId(Args::of("x", 1.0f, "time", 2.0f, "ease", Ease::Linear, "y", 0.0f)));
  // Setting a key that is there replaces its value, so the table keeps four entries; the id is one
  // of them.
  a.set("x", 5.0f);
  EXPECT_EQ(a.number("x", 0), 5.0f);
  EXPECT_EQ(a.entries().size(), 4u);
}

TEST_F(TableTweenTest, MovesChangeOnlyTheAxesGivenInWorldSpace) {
  SceneObject& parent = g.engine.createObject("Parent");
  parent.setPosition({0, 10, 0});
  box.setParent(&parent);
  // Set after the parent, so that these are world coordinates: local y is 5 - 10 = -5. A move that
  // mixed up the two spaces would shift y, which the table does not name.
  box.setPosition({1, 5, 0});
  table_tween::moveTo(box, Args::of("x", 3.0f, "ease", Ease::Linear, "time", 2.0f));
  run(1);
  EXPECT_NEAR(box.position().x, 2, kTol);
  run(1);
  EXPECT_NEAR(box.position().x, 3, kTol);
  EXPECT_NEAR(box.position().y, 5, kTol);
  EXPECT_EQ(table_tween::running(box), 0);
}

TEST_F(TableTweenTest, TheReplacementRule) {
  using Launch = void (*)(SceneObject&, const Args&);
  struct Case {
    const char* what;
    Launch first;
    Args firstArgs;
    Launch second;
    Args secondArgs;
    int runningAfter;
    bool firstGoesOn;
  };
  // Scales from 1 to 0.8 in 0.5 s and back, without end, so the first tween is still alive
  // whenever the second is launched.
  const Args pulse = Args::of("x", 0.8f, "y", 0.8f, "time", 0.5f, "ease", Ease::Linear, "loopType", Loop::pingPong);
  const Case cases[] = {
      {"an equal table is dropped", table_tween::scaleTo, pulse, table_tween::scaleTo, Args(pulse).set("id", "again"),
       1, true},
      {"another table of the same kind takes over", table_tween::scaleTo, pulse, table_tween::scaleTo,
       Args::of("x", 1.0f, "y", 1.0f, "time", 0.1f), 1, false},
      {"a from tween of the same kind takes over", table_tween::scaleTo, pulse, table_tween::scaleFrom, pulse, 1,
       false},
      {"another kind runs beside it", table_tween::scaleTo, pulse, table_tween::moveTo, pulse, 2, true},
      {"rotate-by runs beside rotate-to", table_tween::rotateTo, Args::of("z", 90.0f, "loopType", Loop::loop),
       table_tween::rotateBy, Args::of("x", 1.0f, "loopType", Loop::loop), 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new game for each row, so that tweens left over from one row are not counted in the next.
    TestGame game;
    SceneObject& o = game.engine.createObject("O");
    c.first(o, c.firstArgs);
    game.frames(6);
    c.second(o, c.secondArgs);
    game.frames(1);
    EXPECT_EQ(table_tween::running(o), c.runningAfter);
    // Frames add up to 6 + 1 + 23 = 30, which is 0.5 s from the first launch. A pulse restarted by
    // the second launch would be six frames behind and not yet at 0.8. The row that starts with
    // rotateTo leaves the scale at 1.
    if (c.firstGoesOn) {
      game.frames(23);  // the pulse reaches 0.8 at 0.5 s
      EXPECT_NEAR(o.localScale().x, c.first == table_tween::scaleTo ? 0.8f : 1.0f, kTol);
    }
  }
}

TEST_F(TableTweenTest, AReplacementWaitingOutItsDelayLeavesTheRunningTweenAlone) {
  table_tween::moveTo(box, Args::of("x", 4.0f, "time", 1.0f, "ease", Ease::Linear));
  // Same kind as the first but another table, so it takes over, though at its start and not at its
  // launch. The x axis then stays at 2, neither finishing its way to 4 nor going back, while y
  // covers half of its 2 by the end of the second.
  table_tween::moveTo(box, Args::of("y", 2.0f, "time", 1.0f, "ease", Ease::Linear, "delay", 0.5f));
  run(0.5f);
  EXPECT_NEAR(box.position().x, 2, kTol);
  run(0.5f);  // the second started at 0.5 s and ended the first there
  EXPECT_NEAR(box.position().x, 2, kTol);
  EXPECT_NEAR(box.position().y, 1, kTol);
}

TEST_F(TableTweenTest, LoopTypes) {
  struct Case {
    Loop loop;
    float at;
    float expected;
    int running;
  };
  // The scale goes from 1 to 3, and expected is the part added to 1. At 1.25 s a loop is a quarter
  // into its second pass, 0.25 * 2 = 0.5, and a pingPong is on its way back, 2 - 0.5 = 1.5. At
  // 2.25 s pingPong runs forwards again. toAndFro stops after one pass, as none does.
  const Case cases[] = {
      {Loop::none, 1.25f, 2, 0},        {Loop::toAndFro, 1.25f, 2, 0},    {Loop::loop, 1.25f, 0.5f, 1},
      {Loop::pingPong, 1.25f, 1.5f, 1}, {Loop::pingPong, 2.25f, 0.5f, 1},
  };
  for (const auto& c : cases) {
    // Indexing by the enum's value needs the name table to be in enum order, starting at 0.
    SCOPED_TRACE(std::string(enumNames(c.loop)[static_cast<int>(c.loop)].first) + " at " + std::to_string(c.at));
    TestGame game;
    SceneObject& o = game.engine.createObject("O");
    table_tween::scaleTo(o, Args::of("x", 3.0f, "ease", Ease::Linear, "time", 1.0f, "loopType", c.loop));
    game.frames(static_cast<int>(std::lround(c.at * 60)));
    EXPECT_NEAR(o.localScale().x, 1 + c.expected, kTol);
    EXPECT_EQ(table_tween::running(o), c.running);
  }
}

TEST_F(TableTweenTest, FromTweensShowTheirStartPoseAtOnceAndThroughTheDelay) {
  box.setPosition({1, 2, 3});
  box.setLocalScale({2, 2, 2});
  // The table gives the start, and the pose at launch is the end. Axes left out, here z, keep
  // their value throughout.
  table_tween::moveFrom(box, Args::of("x", -4.0f, "y", 0.0f, "time", 1.0f, "delay", 1.0f, "ease", Ease::Linear));
  table_tween::scaleFrom(box, Args::of("x", 0.0f, "y", 0.0f, "time", 1.0f, "ease", Ease::Linear));
  // No frame has run yet, so the launch itself must set the start pose.
  EXPECT_EQ(box.position(), Vec3(-4, 0, 3));
  EXPECT_EQ(box.localScale(), Vec3(0, 0, 2));
  run(0.5f);
  EXPECT_EQ(box.position(), Vec3(-4, 0, 3));
  EXPECT_NEAR(box.localScale().x, 1, kTol);
  run(1);
  // At 1.5 s the move is half a second past its delay: x is halfway from -4 to 1, and y halfway
  // from 0 to 2.
  EXPECT_NEAR(box.position().x, -1.5f, kTol);
  EXPECT_NEAR(box.position().y, 1, kTol);
  run(0.5f);
  EXPECT_NEAR(box.position().x, 1, kTol);
  EXPECT_EQ(box.localScale(), Vec3(2, 2, 2));
}

TEST_F(TableTweenTest, RotateByTurnsWholeTurnsAtTheGivenSpeed) {
  box.setEulerAngles({0, 0, 30});
  table_tween::rotateBy(box, Args::of("z", -1.0f, "ease", Ease::Linear, "speed", 700.0f, "loopType", Loop::loop));
  // One turn takes 360 / 700 s, about 0.514 s.
  g.frames(9);  // 0.15 s: 105 degrees the negative way
  // Compared as a difference of angles, since -75 and 285 degrees are the same direction.
  EXPECT_NEAR(deltaDegrees(box.eulerAngles().z, 30 - 105), 0, 0.01f);
  g.frames(31);  // 0.6667 s: the second turn has begun where the first ended
  // A whole turn ends at the angle it began with, so the second turn counts from 30 again: about
  // 0.152 s at 700 degrees a second is 106.7 degrees, giving -76.7.
  float expected = 30 - 700 * (40 / 60.0f - 360 / 700.0f);
  EXPECT_NEAR(deltaDegrees(box.eulerAngles().z, expected), 0, 0.05f);
}

TEST_F(TableTweenTest, APathIsFollowedThroughItsNodesFromWhereTheObjectStands) {
  ASSERT_TRUE(g.load(R"({"objects": [
      {"name": "Mover", "position": [-2, 0, 0]},
      {"name": "Route", "components": [{"type": "TweenPath", "pathName": "Loop One",
                                        "nodes": [[0, 0, 0], [2, 2, 0], [4, 0, 0]]}]}]})"))
      << g.lastError();
  SceneObject& mover = g.engine.require("Mover");
  table_tween::moveTo(mover, Args::of("pathName", "loop one", "ease", Ease::Linear, "time", 2.0f));
  float highest = -1;
  bool nearMiddleNode = false;
  for (int i = 0; i < 120; ++i) {
    // Steps one frame at a time, because the pose after 2 s alone would not show whether the
    // middle node was visited.
    g.frames(1);
    highest = std::max(highest, mover.position().y);
    if (distance(mover.position(), {2, 2, 0}) < 0.05f) nearMiddleNode = true;
  }
  EXPECT_TRUE(nearMiddleNode);
  EXPECT_NEAR(highest, 2, 0.05f);
  EXPECT_NEAR(mover.position().x, 4, kTol);
  EXPECT_NEAR(mover.position().y, 0, kTol);
  // Still three nodes: the place the mover set out from is not added to the stored path. The
  // lookup ignores case.
  EXPECT_EQ(table_tween::findPath(g.engine, "LOOP ONE")->size(), 3u);
}

TEST_F(TableTweenTest, AnUnknownPathNameIsLoggedAndNothingMoves) {
  box.setPosition({1, 1, 0});
  table_tween::moveTo(box, Args::of("pathName", "nowhere", "time", 1.0f));
  run(1);
  EXPECT_EQ(box.position(), Vec3(1, 1, 0));
  EXPECT_EQ(g.lastError(), "no tween path named 'nowhere'; 'Box' does not move");
  EXPECT_EQ(table_tween::running(box), 0);
}

TEST_F(TableTweenTest, ATweenEndsWithItsObject) {
  table_tween::rotateBy(box, Args::of("z", 1.0f, "speed", 700.0f, "loopType", Loop::loop));
  run(0.2f);
  g.engine.destroy(box);
  g.frames(1);
  // Asks the system for its total, as the object to ask about is gone.
  EXPECT_EQ(g.engine.system<TableTweenSystem>()->running(), 0u);
}

}  // namespace
