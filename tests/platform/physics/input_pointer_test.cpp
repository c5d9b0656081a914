/*
 * Checks how raw pointer, touch and key events become per-frame state, and how that state becomes
 * down, drag and up calls on scene objects. Events wait in Input until g.frames runs, so the tests
 * feed events first, run frames, then read. The Input tests read the state directly. The
 * PointerEvents tests add a camera and colliders and compare a shared journal, written by Listener
 * components, whose order matters.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"

using namespace physics_test;
using testing_support::TestGame;
using Journal = std::vector<std::string>;

namespace {

// The defaulted comparison covers all three flags, so one expectation pins the whole pointer
// state: {true, true, false} is the frame of a press, {true, false, false} a later frame of
// holding.
struct Frame {
  bool held, down, up;
  bool operator==(const Frame&) const = default;
};

Frame read(const Input& in) { return {in.pointerHeld(), in.pointerWentDown(), in.pointerWentUp()}; }

TEST(Input, APressAndReleaseWithinOneFrameShowInTwoFrames) {
  TestGame g;
  Input& in = input(g.engine);
  in.pointerDown({10, 20});
  in.pointerMove({30, 40});
  in.pointerUp({50, 60});
  in.pointerDown({70, 80});
  // The press and the move are taken together, but the release waits for the next frame and the
  // second press for the one after. Otherwise a quick tap would cancel itself out before a game
  // could read it.
  g.frames(1);
  EXPECT_EQ(read(in), (Frame{true, true, false}));
  EXPECT_EQ(in.pointerPosition(), Vec2(30, 40));
  g.frames(1);
  EXPECT_EQ(read(in), (Frame{false, false, true}));
  EXPECT_EQ(in.pointerPosition(), Vec2(50, 60));
  g.frames(1);
  EXPECT_EQ(read(in), (Frame{true, true, false}));
  g.frames(1);
  EXPECT_EQ(read(in), (Frame{true, false, false}));
  EXPECT_EQ(in.pendingEvents(), 0u);

  in.backKey();
  in.backKey();
  // Two back keys queued together are handed out one a frame, hence true, true, false.
  g.frames(1);
  EXPECT_TRUE(in.backKeyReleased());
  g.frames(1);
  EXPECT_TRUE(in.backKeyReleased());
  g.frames(1);
  EXPECT_FALSE(in.backKeyReleased());
}

TEST(Input, TwoFingersCarryTheirIdsAndPhasesAndTheFirstSteersThePointer) {
  TestGame g;
  Input& in = input(g.engine);
  EXPECT_FALSE(in.isMultiTouch());
  in.touchDown(4, {100, 100});
  g.frames(1);
  in.touchDown(7, {500, 300});
  in.touchMove(4, {120, 110});
  g.frames(1);
  EXPECT_TRUE(in.isMultiTouch());
  ASSERT_EQ(in.touches().size(), 2u);
  EXPECT_EQ(in.touch(4)->phase, TouchPhase::Moved);
  EXPECT_EQ(in.touch(7)->phase, TouchPhase::Began);
  EXPECT_EQ(in.touch(7)->position, Vec2(500, 300));
  EXPECT_EQ(in.pointerPosition(), Vec2(120, 110));
  EXPECT_EQ(read(in), (Frame{true, false, false}));

  // The first finger lifts: the pointer goes up; the second stays, and does not take the pointer over.
  in.touchUp(4, {130, 110});
  in.touchMove(7, {510, 300});
  g.frames(1);
  EXPECT_EQ(in.touch(4)->phase, TouchPhase::Ended);
  EXPECT_EQ(in.touch(7)->phase, TouchPhase::Moved);
  EXPECT_EQ(read(in), (Frame{false, false, true}));
  g.frames(1);
  // An ended touch stays readable for one frame, then its lookup gives null.
  EXPECT_EQ(in.touch(4), nullptr);
  EXPECT_EQ(in.touch(7)->phase, TouchPhase::Stationary);
  EXPECT_EQ(read(in), (Frame{false, false, false}));

  // A quick tap of a finger between two frames still shows Began, then Ended.
  in.touchCancel(7);
  in.touchDown(9, {10, 10});
  in.touchUp(9, {10, 10});
  g.frames(1);
  EXPECT_EQ(in.touch(7)->phase, TouchPhase::Cancelled);
  EXPECT_EQ(in.touch(9)->phase, TouchPhase::Began);
  // Finger 9 takes the pointer although 7 was already down, because the pointer was free when 9
  // landed.
  EXPECT_EQ(read(in), (Frame{true, true, false}));
  g.frames(1);
  EXPECT_EQ(in.touch(7), nullptr);
  EXPECT_EQ(in.touch(9)->phase, TouchPhase::Ended);
  EXPECT_EQ(read(in), (Frame{false, false, true}));
}

// Two stacked boxes in front of a camera at the centre of a 1280x720 screen.
struct PointerScene {
  TestGame g;
  Journal j;
  SceneObject* front;
  SceneObject* back;
  PointerScene() {
    camera(g.engine);
    // Seen from z -10, the front box begins at distance 9.5 and this one at 10.5.
    back = &box(g.engine, "back", {0, 0, 1}, false, &j);
    front = &box(g.engine, "front", {0, 0, 0}, false, &j);
    box(g.engine, "aside", {3, 0, 0}, false, &j);
  }
  Vec2 centre() const { return {640, 360}; }
};

TEST(PointerEvents, PressDragReleaseGoToTheNearestObjectUnderThePointer) {
  PointerScene s;
  Input& in = input(s.g.engine);
  in.pointerDown(s.centre());
  s.g.frames(1);
  EXPECT_EQ(s.j, (Journal{"front:down"}));
  EXPECT_EQ(PointerEvents::find(s.g.engine)->pressedObject(), s.front);
  // Held still or moved, even off the object: it is dragged every frame.
  s.g.frames(1);
  in.pointerMove({1200, 50});
  s.g.frames(1);
  in.pointerUp({1200, 50});
  s.g.frames(1);
  EXPECT_EQ(s.j, (Journal{"front:down", "front:drag", "front:drag", "front:up"}));

  // With the front one switched off, the press reaches the one behind; a press on nothing goes nowhere.
  s.j.clear();
  s.front->getComponent<BoxCollider>().setEnabled(false);
  in.pointerDown(s.centre());
  in.pointerUp(s.centre());
  in.pointerDown({10, 10});
  in.pointerUp({10, 10});
  // The two taps need four frames, since each press and each release gets its own; the other two
  // let the queue run dry.
  s.g.frames(6);
  EXPECT_EQ(s.j, (Journal{"back:down", "back:up"}));
}

TEST(PointerEvents, NoReleaseForAnObjectRemovedOrDeactivatedDuringTheDrag) {
  for (bool remove : {true, false}) {
    PointerScene s;
    Input& in = input(s.g.engine);
    in.pointerDown(s.centre());
    s.g.frames(2);
    if (remove)
      s.g.engine.destroy(*s.front);
    else
      s.front->setActive(false);
    s.g.frames(1);
    in.pointerUp(s.centre());
    s.g.frames(2);
    // Neither a further drag nor an up may follow, and the box behind must not inherit the
    // release.
    EXPECT_EQ(s.j, (Journal{"front:down", "front:drag"})) << (remove ? "removed" : "deactivated");
    EXPECT_EQ(PointerEvents::find(s.g.engine)->pressedObject(), nullptr);
  }
}

TEST(PointerEvents, OnlyEnabledComponentsHearThePointer) {
  PointerScene s;
  s.front->getComponent<Listener>().setEnabled(false);
  Listener& second = s.front->addComponent<Listener>(&s.j);
  (void)second;
  input(s.g.engine).pointerDown(s.centre());
  s.g.frames(1);
  // Both listeners write the same text to the same journal, so a disabled one that still heard the
  // press would show as a second entry.
  EXPECT_EQ(s.j, (Journal{"front:down"}));
}

}  // namespace
