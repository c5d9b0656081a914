// The motion checks the stage tests lean on: they pass a tween that runs as
// asked and fail one whose ease, length, start or height is off.

#include "support/motion_track.h"

#include <gtest/gtest.h>

#include "platform/tween/tween.h"
#include "support/probe.h"

namespace {

using namespace platform;
using namespace testing_support;

TEST(MotionTrack, AMoveIsHeldAgainstItsEaseAtEveryFrame) {
  TestGame g;
  SceneObject& box = g.engine.createObject("Box");
  tween::move(box, {4, 0, 0}, 1).ease(Ease::InOutBack).delay(0.25f);
  // The 1.5 s take in the 0.25 s wait, the 1 s move and 0.25 s of rest after it.
  const MotionTrack track = recordFor(g, 1.5, [&] { return box.position().x; });
  EXPECT_TRUE(followsMove(track, {.from = 0, .to = 4, .start = 0.25, .seconds = 1, .curve = curve::inOutBack}));

  // Each row changes one field of the true claim, so a row that passes shows which difference the
  // check misses.
  const struct {
    const char* what;
    EasedMove claim;
  } wrong[] = {
      {"ease", {.from = 0, .to = 4, .start = 0.25, .seconds = 1, .curve = curve::outQuad}},
      {"length", {.from = 0, .to = 4, .start = 0.25, .seconds = 0.8, .curve = curve::inOutBack}},
      {"start", {.from = 0, .to = 4, .start = 0.35, .seconds = 1, .curve = curve::inOutBack}},
      {"distance", {.from = 0, .to = 3.7f, .start = 0.25, .seconds = 1, .curve = curve::inOutBack}},
  };
  for (const auto& c : wrong) EXPECT_FALSE(followsMove(track, c.claim)) << c.what;
}

TEST(MotionTrack, AJumpIsHeldAgainstItsArcAndItsHeight) {
  TestGame g;
  SceneObject& box = g.engine.createObject("Box");
  // Two hops in 0.5 s peak at 0.125 s and 0.375 s. The first peak is at y = 0.5 + 1.5 = 2, the
  // height on top of the straight rise. A single hop would peak at 0.25 s, where these two meet
  // the line.
  tween::jump(box, {0, 2, 0}, 1.5f, 2, 0.5f).ease(Ease::Linear);
  const MotionTrack track = recordFor(g, 0.7, [&] { return box.position().y; });
  EXPECT_TRUE(followsArc(track, {.from = 0, .to = 2, .seconds = 0.5, .height = 1.5f, .hops = 2}));
  EXPECT_FALSE(followsArc(track, {.from = 0, .to = 2, .seconds = 0.5, .height = 1, .hops = 2}));
  EXPECT_FALSE(followsArc(track, {.from = 0, .to = 2, .seconds = 0.5, .height = 1.5f, .hops = 1}));
}

TEST(MotionTrack, AShakeIsSeenBetweenTheMultiplesOfItsPeriod) {
  TestGame g;
  SceneObject& box = g.engine.createObject("Box");
  // A punch ends each pass at its starting angle, so samples taken just every 0.5 s would look
  // like an object at rest.
  tween::punchRotation(box, {0, 0, 10}, 0.5f, 10, 1).loops(-1);
  EXPECT_FALSE(staysStill(recordFor(g, 1, [&] { return box.eulerAngles().z; })));
  SceneObject& still = g.engine.createObject("Still");
  EXPECT_TRUE(staysStill(recordFor(g, 1, [&] { return still.eulerAngles().z; })));
}

}  // namespace
