/*
 * Checks the tweens that are launched by a function call and shaped by chained settings such as
 * ease, delay, loops and callbacks. The usual course is to launch, step the game by whole frames
 * and compare the property with the value worked out for that moment; Linear is named where a
 * point halfway has to be easy to work out. Later tests cover how tweens end or stop with their
 * targets, how a sequence waits for one, and how presets from a scene file are checked at load and
 * played by id. The system's running count shows whether finished or orphaned tweens were let go.
 */
#include "platform/tween/tween.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/sprites/sprite_renderer.h"
#include "platform/tween/tween_preset.h"
#include "platform/tween/tween_system.h"
#include "support/probe.h"

namespace {

using namespace platform;
using testing_support::TestGame;

constexpr float kTol = 1e-4f;

class TweenTest : public ::testing::Test {
 protected:
  // Game seconds at 60 frames a second.
  void run(float seconds) { g.frames(static_cast<int>(std::lround(seconds * 60))); }
  TweenSystem& system() { return *g.engine.system<TweenSystem>(); }

  TestGame g;
  SceneObject& box = g.engine.createObject("Box");
};

TEST_F(TweenTest, AMoveEndsOnTimeWithOutQuadWhenNoEaseIsNamed) {
  // No ease is named on purpose. OutQuad gives 1 - 0.5 * 0.5 = 0.75 at half time, so x is at 3
  // where Linear would have 2.
  tween::move(box, {4, 2, 0}, 1.0f);
  run(0.5f);
  EXPECT_NEAR(box.position().x, 4 * 0.75f, kTol);  // OutQuad at half time
  EXPECT_NEAR(box.position().y, 2 * 0.75f, kTol);
  run(0.5f);
  EXPECT_NEAR(box.position().x, 4, kTol);
  EXPECT_EQ(system().running(), 0u);
}

TEST_F(TweenTest, OneAxisMovesLeaveTheOtherAxesToOtherTweens) {
  box.setPosition({1, 5, 3});
  tween::moveX(box, 3, 1).ease(Ease::Linear);
  // Runs beside the x move on the same object. A tween that wrote the whole position would undo
  // the other's axis, or the z that neither of them names.
  tween::moveY(box, -5, 0.5f).ease(Ease::Linear);
  run(0.5f);
  EXPECT_NEAR(box.position().x, 2, kTol);
  EXPECT_NEAR(box.position().y, -5, kTol);
  EXPECT_NEAR(box.position().z, 3, kTol);
}

TEST_F(TweenTest, TheNewestTweenOnAPropertyWinsEvenInAReusedSlot) {
  // A short tween elsewhere takes the first slot and frees it again, so the
  // newer move below is given a slot ahead of the older one.
  SceneObject& other = g.engine.createObject("Other");
  tween::moveX(other, 1, 0.1f);
  tween::moveX(box, 10, 1).ease(Ease::Linear);
  run(0.25f);
  // Makes sure that the short tween has gone and its slot is free; otherwise the next launch would
  // not test a reused slot.
  ASSERT_EQ(system().running(), 1u);
  tween::moveX(box, -10, 0.5f).ease(Ease::Linear);
  run(0.25f);
  // It began in the next frame, after the older move's step: 16 frames in.
  const float from = 10.0f * 16 / 60;
  // The start is about 2.667, so halfway to -10 is about -3.667.
  EXPECT_NEAR(box.position().x, from + (-10 - from) * 0.5f, kTol);
  run(0.25f);
  // The older move, left to itself, would be at 7.5 after these 45 frames.
  EXPECT_NEAR(box.position().x, -10, kTol);
}

TEST_F(TweenTest, LocalMovesAndJumpsWorkRelativeToTheParent) {
  SceneObject& parent = g.engine.createObject("Parent");
  parent.setPosition({10, 0, 0});
  SceneObject& child = g.engine.createObject("Child", &parent);
  tween::localMoveY(child, 2, 1).ease(Ease::Linear);
  // The box has no parent, so its local and world positions are the same; the child shows the
  // difference, keeping world x at 10 from its parent.
  tween::localJump(box, {2, 0, 0}, 1.5f, 1, 1).ease(Ease::Linear);
  run(0.5f);
  EXPECT_NEAR(child.position().x, 10, kTol);
  EXPECT_NEAR(child.localPosition().y, 1, kTol);
  EXPECT_NEAR(box.localPosition().x, 1, kTol);
  EXPECT_NEAR(box.localPosition().y, 1.5f, kTol);  // the top of the one hop
  run(0.5f);
  EXPECT_NEAR(box.localPosition().y, 0, kTol);
  EXPECT_NEAR(box.localPosition().x, 2, kTol);
}

TEST_F(TweenTest, AJumpMakesItsHopsOnTheWayAndLandsOnThePoint) {
  tween::jump(box, {4, 1, 0}, 2, 2, 1).ease(Ease::Linear);
  run(0.25f);  // the top of the first hop
  EXPECT_NEAR(box.position().x, 1, kTol);
  // The hop is added to the straight line from start to end: a quarter of the way up to y = 1,
  // plus the full height of 2.
  EXPECT_NEAR(box.position().y, 0.25f + 2, kTol);
  run(0.25f);  // between the hops
  EXPECT_NEAR(box.position().y, 0.5f, kTol);
  run(0.5f);
  EXPECT_NEAR(box.position().x, 4, kTol);
  EXPECT_NEAR(box.position().y, 1, kTol);
}

TEST_F(TweenTest, AZeroDurationPutsTheEndInPlaceAtItsFirstUpdate) {
  bool completed = false;
  tween::scale(box, {0, 0, 0}, 0).onComplete([&] { completed = true; });
  // The launch itself changes nothing; the first frame sets the end value and calls the
  // completion.
  EXPECT_EQ(box.localScale(), Vec3::one());
  g.frames(1);
  EXPECT_EQ(box.localScale(), Vec3(0, 0, 0));
  EXPECT_TRUE(completed);
}

TEST_F(TweenTest, ATweenStartsFromWhereThePropertyIsAfterItsDelay) {
  bool started = false;
  tween::moveX(box, 10, 1).ease(Ease::Linear).delay(0.5f).onStart([&] { started = true; });
  run(0.25f);
  // The start value is read when the delay ends, so the move runs from 6 to 10 and is at 8
  // halfway. Had it been read at launch, x would be at 5.
  box.setPosition({6, 0, 0});  // moved by something else while the tween waits
  run(0.25f);
  EXPECT_TRUE(started);
  EXPECT_NEAR(box.position().x, 6, kTol);
  run(0.5f);
  EXPECT_NEAR(box.position().x, 8, kTol);
}

TEST_F(TweenTest, CompletionIsCalledOnceWhenAFrameOvershootsTheEnd) {
  int completions = 0;
  tween::move(box, {1, 0, 0}, 0.3f).loops(2, LoopType::Yoyo).onComplete([&] { ++completions; });
  // One step far longer than the 0.6 s of both passes. The three frames after it would show a
  // completion called again.
  g.engine.frame(5.0f);
  g.frames(3);
  EXPECT_EQ(completions, 1);
  EXPECT_NEAR(box.position().x, 0, kTol);  // a yoyo of two passes ends where it began
}

TEST_F(TweenTest, LoopsRestartPlayBackwardsOrBuildOnEachOther) {
  struct Case {
    LoopType type;
    float at;
    float expected;
  };
  // The move is 2 units in 1 s. At 1.25 s Restart is at 0.25 * 2 = 0.5, Yoyo is on its way back at
  // 2 - 0.5 = 1.5, and Incremental adds to the first pass, 2 + 0.5 = 2.5. At 3.5 s all three
  // passes are over: Yoyo ends at the far end because three is odd, and Incremental has added up 3
  // * 2 = 6.
  const Case cases[] = {
      {LoopType::Restart, 1.25f, 0.5f}, {LoopType::Yoyo, 1.25f, 1.5f}, {LoopType::Incremental, 1.25f, 2.5f},
      {LoopType::Restart, 3.5f, 2.0f},  {LoopType::Yoyo, 3.5f, 2.0f},  {LoopType::Incremental, 3.5f, 6.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(enumNames(c.type)[static_cast<int>(c.type)].first) + " at " + std::to_string(c.at));
    TestGame game;
    SceneObject& o = game.engine.createObject("O");
    int completions = 0;
    tween::moveX(o, 2, 1).ease(Ease::Linear).loops(3, c.type).onComplete([&] { ++completions; });
    game.frames(static_cast<int>(std::lround(c.at * 60)));
    EXPECT_NEAR(o.position().x, c.expected, kTol);
    EXPECT_EQ(completions, c.at >= 3 ? 1 : 0);
  }
}

TEST_F(TweenTest, ARealTimeTweenIgnoresTheTimeScale) {
  SceneObject& other = g.engine.createObject("Other");
  tween::moveX(box, 1, 1).ease(Ease::Linear).realTime();
  tween::moveX(other, 1, 1).ease(Ease::Linear);
  // Set after both launches, so the scale has to be taken into account while the tweens run.
  g.engine.clock().timeScale = 0;
  run(0.5f);
  EXPECT_NEAR(box.position().x, 0.5f, kTol);
  EXPECT_EQ(other.position().x, 0);
}

TEST_F(TweenTest, AnEndlessLoopNeverCompletes) {
  bool completed = false;
  auto h = tween::rotate(box, {0, 0, 90}, 0.5f).loops(kEndlessLoops).onComplete([&] { completed = true; });
  // Ten seconds are 20 passes of 0.5 s.
  run(10);
  EXPECT_TRUE(h.active());
  EXPECT_FALSE(completed);
}

TEST_F(TweenTest, ATweenDiesWithItsTargetWithoutItsCompletion) {
  bool completed = false;
  tween::move(box, {5, 0, 0}, 1).onComplete([&] { completed = true; });
  // The handle outlives the tween it stands for, and can still be asked whether that is active.
  auto spin = tween::rotateBy(box, {0, 0, 360}, 1);
  run(0.5f);
  g.engine.destroy(box);
  g.frames(1);
  EXPECT_FALSE(spin.active());
  EXPECT_EQ(system().running(), 0u);
  // Runs past the moment at which the move would have completed, to show that the call is dropped
  // and not just late.
  run(1);
  EXPECT_FALSE(completed);
}

TEST_F(TweenTest, AFailingCallbackIsOneErrorLineAndTheGameGoesOn) {
  // No object has this name, so the callback fails. The log line must tell which callback it was
  // and on which target, and the other tween must still reach its end.
  tween::move(box, {1, 0, 0}, 0.1f).onComplete([&] { g.engine.require("Nobody"); });
  auto& other = g.engine.createObject("Other");
  tween::moveX(other, 1, 0.5f);
  run(0.5f);
  EXPECT_EQ(g.engine.log().errorCount(), 1u);
  EXPECT_NE(g.lastError().find("tween onComplete on 'Box': no active object named 'Nobody'"), std::string::npos)
      << g.lastError();
  EXPECT_NEAR(other.position().x, 1, kTol);
}

TEST_F(TweenTest, ACallbackWhoseOwnerIsGoneIsSkipped) {
  auto& owner = g.engine.createObject("Owner").addComponent<testing_support::Probe>();
  bool called = false;
  // The owner given here decides whether the callback is called, while the target decides whether
  // the tween lives. The box remains, so the move finishes without the call.
  tween::move(box, {1, 0, 0}, 0.5f).onComplete(owner, [&] { called = true; });
  g.engine.destroy(owner.object());
  run(1);
  EXPECT_FALSE(called);
  EXPECT_NEAR(box.position().x, 1, kTol);
}

TEST_F(TweenTest, RotationsTurnTheShortWayOrAddTheTurnGiven) {
  tween::rotate(box, {0, 0, 350}, 1).ease(Ease::Linear);
  run(0.5f);
  // From 0 to 350 the short way is 10 degrees backwards, so half of it is -5, which reads as 355.
  EXPECT_NEAR(box.eulerAngles().z, 355, 1e-3);
  run(0.5f);
  EXPECT_NEAR(box.eulerAngles().z, 350, 1e-3);

  // A door opened by adding a turn, closed, and opened again shows the same angle.
  SceneObject& door = g.engine.createObject("door");
  tween::rotateBy(door, {0, 119.86f, 0}, 1);
  run(1);
  EXPECT_NEAR(door.localEulerAngles().y, 119.86f, 1e-3);
  tween::rotate(door, {0, 0, 0}, 1);
  run(1);
  // A w of 1 is the rotation that turns nothing, so the door is fully closed before it is opened
  // again.
  EXPECT_NEAR(door.rotation().w, 1, 1e-5);
  tween::rotateBy(door, {0, 119.86f, 0}, 1);
  run(1);
  EXPECT_NEAR(door.localEulerAngles().y, 119.86f, 1e-3);

  // An added turn can be larger than half a turn.
  SceneObject& wheel = g.engine.createObject("wheel");
  tween::rotateBy(wheel, {0, 0, -270}, 1, RotateSpace::World).ease(Ease::Linear);
  run(0.5f);
  // Half of -270 is -135, or 225. Going the short way to the same end would have given 45 here.
  EXPECT_NEAR(wheel.eulerAngles().z, 360 - 135, 1e-3);
}

TEST_F(TweenTest, PunchesSwingOutAndComeBackToTheStart) {
  box.setLocalScale({2, 2, 2});
  tween::punchScale(box, {0.4f, 0.4f, 0}, 1, 1, 1).ease(Ease::Linear);
  tween::punchRotation(box, {0, 0, 20}, 1, 1, 1).ease(Ease::Linear);
  // With a vibrato of 1 the punch swings out one way and then the other within its second, so a
  // quarter second is the first peak: 2 + 0.4 on x. The z amount is 0 and leaves that axis alone.
  run(0.25f);  // the first peak of two half swings
  EXPECT_NEAR(box.localScale().x, 2.4f, kTol);
  EXPECT_NEAR(box.localScale().z, 2, kTol);
  EXPECT_NEAR(box.eulerAngles().z, 20, 1e-3);
  run(0.75f);
  EXPECT_NEAR(box.localScale().x, 2, kTol);
  EXPECT_NEAR(box.rotation().w, 1, 1e-5);
}

TEST_F(TweenTest, AWobbleOfTwentyIncrementalPunchesLastsTwoSecondsAndEndsUpright) {
  // Twenty passes of 0.1 s last 2 s, and the checks fall at 1.95 s and 2.05 s. Incremental builds
  // on where a pass ends; a punch ends where it began, so no turn adds up.
  auto h = tween::punchRotation(box, {0, 0, 1}, 0.1f, 1, 0.1f).loops(20, LoopType::Incremental);
  run(1.95f);
  EXPECT_TRUE(h.active());
  run(0.1f);
  EXPECT_FALSE(h.active());
  EXPECT_NEAR(box.rotation().w, 1, 1e-5);
}

TEST_F(TweenTest, PausingATargetStopsItsTweensWhereTheyAre) {
  tween::punchRotation(box, {0, 0, 2}, 0.1f, 1, 0.1f).loops(10000, LoopType::Yoyo);
  tween::moveX(box, 1, 1).ease(Ease::Linear);
  run(0.5f);
  // The result is the number of tweens stopped. Both are still alive here: the punch has 10000
  // passes to make and the move is halfway.
  EXPECT_EQ(tween::pause(box), 2);
  Vec3 at = box.position();
  Quat turned = box.rotation();
  run(1);
  // Compared exactly, since a paused tween must not write even a tiny change.
  EXPECT_EQ(box.position(), at);
  EXPECT_EQ(box.rotation(), turned);
  tween::play(box);
  // The paused second does not count: the move still had half a second to go.
  run(0.5f);
  EXPECT_NEAR(box.position().x, 1, kTol);
}

TEST_F(TweenTest, FadesChangeTheSpriteAlphaAndDieWithTheirRenderer) {
  auto& sprite = box.addComponent<SpriteRenderer>();
  tween::fade(sprite, 0, 1).ease(Ease::Linear);
  EXPECT_EQ(tween::pause(box), 0);  // a fade's target is the renderer, not the transform
  run(0.5f);
  EXPECT_NEAR(sprite.color.a, 0.5f, kTol);
  // The first fade is still running, so both write the alpha in the next frame and the order
  // decides.
  tween::fade(sprite, 1, 0);
  g.frames(1);
  EXPECT_NEAR(sprite.color.a, 1, kTol);  // the later tween wins the frame
  // Destroys the component alone. The box lives on, yet the fades go, because the renderer is
  // their target.
  g.engine.destroy(sprite);
  g.frames(1);
  EXPECT_EQ(system().running(), 0u);
}

TEST_F(TweenTest, ASequenceCanWaitForATween) {
  struct Button : Component {
    std::vector<double> marks;
    Sequence press() {
      // The coroutine is suspended here until the tween has finished, so the mark below is the
      // time at which it was resumed.
      co_await tween::scale(object(), {1.1f, 1.1f, 1}, 0.05f).finished();
      marks.push_back(engine().clock().time);
    }
  };
  auto& button = box.addComponent<Button>();
  button.startSequence(button.press());
  run(0.2f);
  // Stops the test if there is no mark, as the lines below read the first one.
  ASSERT_EQ(button.marks.size(), 1u);
  EXPECT_GE(button.marks[0], 0.05 - 1e-6);
  // Allows two frames between the tween's end and the sequence going on.
  EXPECT_LE(button.marks[0], 0.05 + 2.0 / 60);
}

TEST_F(TweenTest, PresetsOfTheSceneFileArePlayedById) {
  ASSERT_TRUE(g.load(R"({"objects": [{"name": "Icon1", "components": [
      {"type": "TweenPreset", "id": "1", "kind": "PunchScale", "values": [0.5, 0.5, 0], "duration": 1,
       "vibrato": 1, "ease": "Linear"},
      {"type": "TweenPreset", "id": "1", "kind": "Move", "values": [3, 0, 0], "duration": 1, "ease": 21},
      {"type": "TweenPreset", "id": "2", "kind": "Rotate", "values": [0, 0, 90], "duration": 1}]}]})"))
      << g.lastError();
  SceneObject& icon = g.engine.require("Icon1");
  // An id may be shared: both presets with id 1 are played and counted, and the Rotate preset with
  // id 2 stays idle, which the angle of 0 below confirms.
  EXPECT_EQ(tween::playPresets(icon, "1"), 2);
  run(0.25f);
  EXPECT_NEAR(icon.localScale().x, 1.5f, kTol);
  // A quarter of 3, as the stored ease number 21 is Linear.
  EXPECT_NEAR(icon.position().x, 0.75f, kTol);
  EXPECT_NEAR(icon.eulerAngles().z, 0, kTol);
  EXPECT_EQ(tween::playPresets(icon, "none"), 0);
}

// A duration, a delay, loops and swings past all sense are refused at load,
// naming the file, the object and the field; the bounds themselves load.
TEST_F(TweenTest, APresetsAbsurdNumbersAreRefusedAtLoad) {
  struct Case {
    const char* field;
    Json value;
    bool loads;
  };
  // The rows at 0, 3600, -1 loops and a vibrato of 100 must load; 3600.5, a duration of -1 and -2
  // loops are just outside.
  const Case cases[] = {
      {"duration", 1e30, false},       {"duration", 2147483648.0, false}, {"duration", 3.4e38, false},
      {"duration", 3600.5, false},     {"duration", -1, false},           {"duration", 3600, true},
      {"duration", 0, true},           {"delay", 1e30, false},            {"delay", 3600, true},
      {"loops", 2147483647, false},    {"loops", -2, false},              {"loops", -1, true},
      {"vibrato", 2147483647, false},  {"vibrato", 100, true},            {"elasticity", 1e30, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.value.dump());
    Json preset = {{"type", "TweenPreset"}, {"id", "1"}, {"kind", "PunchScale"}, {"values", {0.5, 0.5, 0}}};
    // Changes one field of a preset that is otherwise in order, so a refusal can be traced to that
    // field.
    preset[c.field] = c.value;
    const Json scene = {{"objects", {{{"name", "Icon"}, {"components", {preset}}}}}};
    EXPECT_EQ(g.load(scene.dump()), c.loads) << g.lastError();
    // Loading is not enough: the accepted values are also played, and must not turn the scale into
    // infinity or NaN.
    if (c.loads) {
      tween::playPresets(g.engine.require("Icon"), "1");
      run(0.1f);
      EXPECT_TRUE(std::isfinite(g.engine.require("Icon").localScale().x));
      continue;
    }
    const std::string error = g.lastError();
    EXPECT_NE(error.find("test.json"), std::string::npos) << error;
    EXPECT_NE(error.find("Icon"), std::string::npos) << error;
    EXPECT_NE(error.find(std::string("TweenPreset.") + c.field), std::string::npos) << error;
    EXPECT_NE(error.find("expected a number from"), std::string::npos) << error;
  }
}

// A duration shorter than the clock tells apart plays at once: an endless
// incremental move of 1e-45 s counts no absurd number of passes.
TEST_F(TweenTest, ADurationTooShortToTellPlaysAtOnce) {
  // The smallest float above zero. Dividing a frame's time by it overflows a float, and a pass
  // count made that way would carry the box far beyond 3.
  tween::move(box, {3, 0, 0}, 1e-45f).loops(-1, LoopType::Incremental);
  run(0.5f);
  EXPECT_NEAR(box.position().x, 3, kTol);
  // The other extreme, close to the largest float: the scale has to stay finite here too.
  tween::punchScale(box, {1, 1, 0}, 3.4e38f, 10, 1);
  run(0.5f);
  EXPECT_TRUE(std::isfinite(box.localScale().x));
}

}  // namespace
