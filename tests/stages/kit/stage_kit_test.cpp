// What every stage shares: checked list reads, the "Sounds" bank, the
// "Next" slide-in and the hint that nudges a stuck child.

#include "stages/kit/stage_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "input/button/pivra_button.h"
#include "platform/media/audio_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/display.h"
#include "platform/registry.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "stages/kit/list_at.h"
#include "stages/kit/stage_hint.h"
#include "support/game_fixture.h"
#include "support/motion_track.h"

using namespace platform;
using testing_support::GameFixture;

namespace {

// Exercises the helpers the stages share by running small scenes frame by frame and reading back
// positions, active flags, angles and logged audio events. KitGame supplies one scene for the
// list, sound, slide and hint tests, where a hint is pointed at an object and time is stepped
// around its four-second quiet spell. The touch tests load their own scenes, press a thing, and
// check both its answer and its return to rest. Shelf gives the checked list read a component that
// can be reached by message.
class Shelf : public Component {
 public:
  std::vector<ObjectRef> Toys;
  void Take(int n) { kit::at(Toys, n, "Toys")->setActive(false); }
};

struct KitGame : GameFixture {
  // The Shelf type and the art and sound files are put in place before load, because the scene
  // refers to them by name.
  KitGame() {
    engine.registry().add<Shelf>("Shelf").field("Toys", &Shelf::Toys).operation("Take", &Shelf::Take);
    files["art/fx/hand.svg"] = testing_support::squareSvg();
    files["sounds/cheer.wav"] = testing_support::tinyWav();
    std::string bank;
    // Builds nine children, cheer0 to cheer8, that share one clip, so the played sources can be
    // told apart only by object name. The comma goes before each entry but the first, which keeps
    // the JSON valid.
    for (int k = 0; k < 9; ++k)
      bank += std::string(k ? "," : "") + R"({"name": "cheer)" + std::to_string(k) +
              R"(", "components": [{"type": "AudioSource", "clip": "cheer"}]})";
    EXPECT_TRUE(load(R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"name": "Duck", "position": [-3, 0, 0], "components": [{"type": "BoxCollider", "size": [1.5, 1.5, 0.2]}]},
      {"name": "Boat", "position": [3, 0, 0]},
      {"name": "Shelf", "components": [{"type": "Shelf", "Toys": ["Duck", "Boat"]}]},
      {"name": "Next", "position": [12, -3, 0]},
      {"name": "Pause Panel", "active": false, "components": [{"type": "Paused_Menu"}]},
      {"name": "Sounds", "children": [)" +
                     bank + R"(]},
      {"name": "Hint", "position": [0, 0, -8], "components": [{"type": "StageHint", "hand": "Hint/Hand",
        "idleSeconds": 4}], "children": [{"name": "Hand", "active": false,
        "components": [{"type": "SpriteRenderer", "sprite": "fx/hand"}]}]}
    ]})"))
        << lastError();
    frames(1);
  }
  // The hand starts inactive, so it is looked up by path and its own active flag is read.
  bool handShown() { return engine.findPath("Hint/Hand")->activeSelf(); }
  SceneObject& at(const char* name) { return engine.require(name); }
};

TEST(StageKit, AListReadOutsideItsLengthIsOneErrorLineNamingTheListAndNumber) {
  KitGame g;
  SceneObject& shelf = g.at("Shelf");
  // Index 1 is the boat, the last valid entry of the two.
  g.engine.sendMessage(shelf, "Take", 1);
  EXPECT_FALSE(g.engine.findPath("Boat")->activeSelf());
  // 2 is the first index past the end, -1 lies before the start and 7 is far out. The log is
  // cleared before each call so that the count belongs to that call alone.
  for (int bad : {2, -1, 7}) {
    g.engine.log().clear();
    g.engine.sendMessage(shelf, "Take", bad);
    EXPECT_EQ(g.engine.log().errorCount(), 1u);
    EXPECT_NE(g.lastError().find("Toys[" + std::to_string(bad) + "]"), std::string::npos) << g.lastError();
  }
  // The duck is Toys[0], so it would be hidden if a bad index such as -1 were clamped to the
  // nearest valid one.
  EXPECT_TRUE(g.engine.findPath("Duck")->activeSelf());
}

TEST(StageKit, TheSoundsBankPlaysOnlyChildrenInItsRange) {
  for (int count : {9, 8}) {
    SCOPED_TRACE(count);
    KitGame g;
    // 300 plays make it practically certain that an even random pick reaches each of the nine
    // sources, so the exact count below doesn't fail by chance.
    for (int i = 0; i < 300; ++i) kit::playSuccessSound(g.engine, count);
    std::set<std::string> played;
    for (const auto& e : AudioSystem::of(g.engine).events())
      if (e.kind == AudioEventKind::Play) played.insert(e.object);
    EXPECT_EQ(played.size(), static_cast<std::size_t>(count));
    // A count of 8 covers cheer0 to cheer7, so the ninth child must stay silent although it is in
    // the scene.
    EXPECT_EQ(played.count("Sounds/cheer8"), count == 9 ? 1u : 0u);
  }
}

TEST(StageKit, NextSlidesInOnXInOneSecond) {
  KitGame g;
  kit::slideInNext(g.engine, 4.17f);
  // Halfway through the second the button is still right of its end. By 1.1 s it must have landed
  // exactly, with its y untouched.
  g.seconds(0.5);
  EXPECT_GT(g.at("Next").position().x, 4.17f);
  g.seconds(0.6);
  EXPECT_FLOAT_EQ(g.at("Next").position().x, 4.17f);
  EXPECT_FLOAT_EQ(g.at("Next").position().y, -3);
  EXPECT_EQ(kit::numbered("Item", 3), "Item3");
}

// A button waiting beyond every window (x 20) sets out from 4 past the edge
// of the window on screen, and comes in as it would on 16:9: from x 12.9
// there; a 32:9 window shows up to 17.8, so there it sets out from where it
// waits. A box waiting above (y 20) drops from y 9 on 16:9 and from where it
// waits on a tall window. Something in view already moves from where it is.
TEST(StageKit, WhatWaitsBeyondEveryWindowSetsOutFromJustPastTheEdgeOfTheWindowOnScreen) {
  struct Case {
    const char* window;
    int width, height;
    Vec3 waiting;
    bool alongX;
    float setsOutFrom;
  };
  // The start is the waiting place or 4 past the visible edge, whichever is nearer the view. On
  // 16:9 the half extents are 8.889 by 5, giving 12.889 and 9. The 1:2 window keeps the half width
  // of 8.889 and shows 17.78 upwards, so its edge start of 21.78 lies beyond the box at 20, which
  // stays put. On 1:1 both half extents are 8.889, hence -12.889 for y.
  const Case cases[] = {
      {"16:9", 1280, 720, {20, -3, 0}, true, 12.889f},   {"32:9", 3200, 900, {20, -3, 0}, true, 20},
      {"1:2", 720, 1440, {-20, -3, 0}, true, -12.889f},  {"16:9", 1280, 720, {6, -3, 0}, true, 6},
      {"16:9", 1280, 720, {0, 20, 0}, false, 9},         {"1:2", 720, 1440, {0, 20, 0}, false, 20},
      {"1:1", 1000, 1000, {0, -20, 0}, false, -12.889f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.window) + (c.alongX ? " x " : " y ") + std::to_string(c.waiting.x + c.waiting.y));
    KitGame g;
    // The window is sized before the move begins, since the starting place is worked out from what
    // the camera shows then.
    Display::find(g.engine)->setSize(c.width, c.height);
    SceneObject& next = g.at("Next");
    next.setPosition(c.waiting);
    testing_support::MotionTrack track;
    if (c.alongX) {
      // slideIn finds the starting place itself and runs the move along x.
      kit::slideIn(next, 4.17f);
      track = testing_support::recordFor(g, 1.2, [&] { return next.position().x; });
      EXPECT_TRUE(testing_support::followsMove(
          track, {.from = c.setsOutFrom, .to = 4.17f, .seconds = 1, .curve = testing_support::curve::inOutBack}));
    } else {
      // This only places the object; the drop is a separate tween. It has to come first, because
      // the tween sets out from where the object stands.
      kit::setOutFromTheEdge(g.engine, next);
      tween::moveY(next, -0.97f, 1).ease(Ease::OutBounce);
      track = testing_support::recordFor(g, 1.2, [&] { return next.position().y; });
      EXPECT_TRUE(testing_support::followsMove(
          track, {.from = c.setsOutFrom, .to = -0.97f, .seconds = 1, .curve = testing_support::curve::outBounce}));
    }
  }
}

TEST(StageHint, NudgesAtOnceThenAfterEachQuietSpellButNeverWhileAThingIsHeld) {
  KitGame g;
  EXPECT_FALSE(g.handShown());
  kit::StageHint::point(g.engine, g.at("Duck"), g.at("Boat").position());
  g.frames(2);
  EXPECT_TRUE(g.handShown());  // the first thing to touch is shown at once
  // A touch sends the hand away; the next nudge waits out the quiet spell.
  g.input().pointerDown(g.screen(-3, 0));
  g.frames(1);
  EXPECT_FALSE(g.handShown());
  // Six seconds is well past the four-second spell, so only the held finger can be keeping the
  // hand away.
  g.seconds(6);  // the duck held all along: no nudge while it is in hand
  EXPECT_FALSE(g.handShown());
  // The spell ran out during the hold, so letting go brings the nudge within two frames instead of
  // starting a new wait.
  g.input().pointerUp(g.screen(-3, 0));
  g.frames(2);
  EXPECT_TRUE(g.handShown());
}

TEST(StageHint, APalmRestingOnTheEdgeDoesNotKeepTheNudgeAway) {
  KitGame g;
  g.input().touchDown(9, g.screen(0, -4.9f));  // resting there from the start
  g.frames(1);
  // The palm is already down when the target is set, so it is neither a new touch that dismisses
  // the hand nor a hold that blocks it.
  kit::StageHint::point(g.engine, g.at("Duck"));
  g.frames(2);
  EXPECT_TRUE(g.handShown());
  // Another finger's touch still sends it away, and it comes back after the spell.
  g.input().touchDown(1, g.screen(6, 3));
  g.frames(1);
  g.input().touchUp(1, g.screen(6, 3));
  g.frames(1);
  EXPECT_FALSE(g.handShown());
  // Finger 9 is still down here. The spell runs out regardless, with 0.2 s to spare over its four
  // seconds.
  g.seconds(4.2);
  EXPECT_TRUE(g.handShown());
}

TEST(StageHint, TheHandStaysAwayWhileThePausePanelCoversTheStage) {
  KitGame g;
  kit::StageHint::point(g.engine, g.at("Duck"));
  g.frames(2);
  ASSERT_TRUE(g.handShown());
  SceneObject& panel = *g.engine.findPath("Pause Panel");
  panel.setActive(true);
  g.frames(1);
  EXPECT_FALSE(g.handShown());
  // Ten seconds would be enough for two spells if time under the panel could bring the hand out.
  g.seconds(10);
  EXPECT_FALSE(g.handShown());
  // Closed again: the child gets the nudge after a quiet spell of play.
  panel.setActive(false);
  // The spell starts afresh when the panel closes: nothing at 3.8 s, the hand by 4.2 s. The ten
  // covered seconds don't count towards it.
  g.seconds(3.8);
  EXPECT_FALSE(g.handShown());
  g.seconds(0.4);
  EXPECT_TRUE(g.handShown());
}

TEST(StageHint, ProgressPostponesTheNudgeAndPointNowShowsItAtOnce) {
  KitGame g;
  auto& hint = g.at("Hint").getComponent<kit::StageHint>();
  kit::StageHint::point(g.engine, g.at("Duck"));
  g.frames(2);
  EXPECT_TRUE(g.handShown());
  // Pointing at a new target while the hand is up hides it and restarts the spell, unlike the
  // first point, which shows at once.
  kit::StageHint::point(g.engine, g.at("Boat"));  // progress: the next nudge is for the boat, later
  g.frames(1);
  EXPECT_FALSE(g.handShown());
  g.seconds(3.8);
  EXPECT_FALSE(g.handShown());
  g.seconds(0.4);
  EXPECT_TRUE(g.handShown());
  EXPECT_EQ(hint.target(), &g.at("Boat"));
  // The hand has moved to the boat's x of 3, so it doesn't linger at the duck's -3.
  EXPECT_NEAR(g.engine.findPath("Hint/Hand")->position().x, 3, 1e-4);

  // With no target left, even ten quiet seconds bring no nudge. pointNow then sets a target and
  // shows the hand by the next frame.
  kit::StageHint::clear(g.engine);
  g.frames(1);
  EXPECT_FALSE(g.handShown());
  g.seconds(10);
  EXPECT_FALSE(g.handShown());
  kit::StageHint::pointNow(g.engine, g.at("Duck"));
  g.frames(1);
  EXPECT_TRUE(g.handShown());
  // A target that goes away takes its nudge with it.
  g.engine.destroy(g.at("Duck"));
  g.frames(2);
  EXPECT_FALSE(g.handShown());
}

// The picture's sorting order is 30 and the lift is 50, so it draws at 80 while pressed and must
// return to exactly 30.
TEST(TouchAnswer, APressSquashesSoundsAndLiftsThePictureUntilLetGoOrTakenAway) {
  GameFixture g;
  g.files["art/fx/ball.svg"] = testing_support::squareSvg(150);
  g.files["sounds/boing.wav"] = testing_support::tinyWav();
  ASSERT_TRUE(g.load(R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
    {"name": "Ball", "components": [{"type": "SpriteRenderer", "sprite": "fx/ball", "sortingOrder": 30},
      {"type": "BoxCollider", "size": [1.5, 1.5, 0.2]}, {"type": "TouchAnswer", "sound": "boing", "lift": 50}]}
  ]})"))
      << g.lastError();
  g.frames(1);
  SceneObject& ball = g.engine.require("Ball");
  auto& picture = ball.getComponent<SpriteRenderer>();
  g.input().pointerDown(g.screen(0, 0));
  g.frames(3);
  EXPECT_GT(ball.localScale().x, 1.0f);
  EXPECT_EQ(picture.sortingOrder, 80);
  EXPECT_EQ(AudioSystem::of(g.engine).events().back().clip, "boing");
  g.input().pointerUp(g.screen(0, 0));
  g.seconds(0.4);
  EXPECT_EQ(picture.sortingOrder, 30);
  EXPECT_FLOAT_EQ(ball.localScale().x, 1.0f);
  // Taken out of the child's hands, it settles back too.
  g.input().pointerDown(g.screen(0, 0));
  g.frames(2);
  // Switching the collider off ends the press although the pointer is still down, so settling
  // can't depend on a release arriving.
  ball.getComponent<BoxCollider>().setEnabled(false);
  g.frames(2);
  EXPECT_EQ(picture.sortingOrder, 30);
}

// Guards against taking a half-squashed size as the resting one. With scale 0.8 and squash 0.2 the
// widest allowed is 0.8 * 1.2 = 0.96; a second squash built on that would reach 1.152 and the ball
// would grow tap by tap.
TEST(TouchAnswer, TapsDoubledOnAThingStillSquashingLeaveItItsOwnSize) {
  GameFixture g;
  g.files["art/fx/ball.svg"] = testing_support::squareSvg(150);
  ASSERT_TRUE(g.load(R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
    {"name": "Ball", "scale": [0.8, 0.8, 1], "components": [{"type": "SpriteRenderer", "sprite": "fx/ball"},
      {"type": "BoxCollider", "size": [2, 2, 0.2]}, {"type": "TouchAnswer", "squash": 0.2}]}
  ]})"))
      << g.lastError();
  g.frames(1);
  SceneObject& ball = g.engine.require("Ball");
  float widest = 0;
  for (int tap = 0; tap < 5; ++tap) {
    g.tap(0.2f, -0.1f);
    // Only three frames pass between taps, so the next one lands while the ball is still moving.
    for (int f = 0; f < 3; ++f) {
      g.frames(1);
      widest = std::max(widest, ball.localScale().x);
    }
  }
  EXPECT_GT(widest, 0.8f * 1.05f);  // every tap squashes
  EXPECT_LT(widest, 0.8f * 1.2f + 1e-3f) << "never more than one squash wide";
  g.seconds(0.35);
  // A further second of stillness shows that no leftover squash is still pulling at the size after
  // the burst.
  EXPECT_TRUE(testing_support::staysStill(testing_support::recordFor(g, 1, [&] { return ball.localScale().x; })));
  EXPECT_NEAR(ball.localScale().x, 0.8f, 1e-5);
  EXPECT_NEAR(ball.localScale().y, 0.8f, 1e-5);
}

TEST(NotYet, ASleepingIconWobblesSoftlyOnceForABurstOfTapsAndKeepsQuietOnceAwake) {
  GameFixture g;
  g.files["art/fx/icon.svg"] = testing_support::squareSvg(150);
  g.files["sounds/mmhm.wav"] = testing_support::tinyWav();
  // The button starts disabled, which is what makes the icon asleep, while its collider stays on
  // so that presses still reach NotYet.
  ASSERT_TRUE(g.load(R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
    {"name": "Icon", "components": [{"type": "SpriteRenderer", "sprite": "fx/icon"},
      {"type": "BoxCollider", "size": [1.5, 1.5, 0.2]},
      {"type": "PivraButton", "targetObject": "Icon", "ActionUp": "Nothing", "enabled": false},
      {"type": "NotYet", "sound": "mmhm"}]}
  ]})"))
      << g.lastError();
  g.frames(1);
  SceneObject& icon = g.engine.require("Icon");
  auto answers = [&] { return AudioSystem::of(g.engine).count(AudioEventKind::OneShot, "Icon", "mmhm"); };
  // Euler angles come back as 0 to 360, so a small turn the other way reads near 360: 355 becomes
  // -5. Without this, widest would pass on any backward tilt and the upright check could fail.
  auto turn = [&] {
    const float z = icon.localEulerAngles().z;
    return z > 180 ? z - 360 : z;
  };
  g.tap(0, 0);
  float widest = 0;
  for (int f = 0; f < 10; ++f) {
    g.frames(1);
    widest = std::max(widest, std::abs(turn()));
  }
  EXPECT_EQ(answers(), 1u);
  EXPECT_GT(widest, 3.0f);  // it shakes its head
  g.tap(0, 0);              // tapped again at once: still the one answer
  g.seconds(0.6);
  EXPECT_EQ(answers(), 1u);
  EXPECT_NEAR(turn(), 0, 1e-3);  // and it stands upright again
  // The earlier wobble has settled, so this tap counts as a new one and gets its own answer.
  g.tap(0, 0);
  g.frames(2);
  EXPECT_EQ(answers(), 2u);
  // Turned into place by a tween in the middle of a shake, it lands exactly there.
  g.seconds(0.6);
  g.tap(0, 0);
  g.frames(3);
  // The tween starts three frames into a shake. The shake must neither pull the icon back to its
  // old upright angle nor leave part of its tilt on top of the 90 degrees.
  tween::rotate(icon, {0, 0, 90}, 0.2f);
  g.seconds(0.7);
  EXPECT_NEAR(turn(), 90, 1e-3);
  EXPECT_EQ(answers(), 3u);
  // Awake, the button answers the press; the soft "not yet" stays quiet.
  g.seconds(0.6);
  // The pause beforehand lets the last wobble finish, so the silence that follows comes from the
  // button being awake and not from the one-answer-per-burst rule.
  icon.getComponent<PivraButton>().setEnabled(true);
  g.frames(1);
  g.tap(0, 0);
  g.seconds(0.5);
  EXPECT_EQ(answers(), 3u);
}

TEST(NotYet, AStandInTakesThePressOnlyWhileTheThingsOwnBoxIsOff) {
  GameFixture g;
  g.files["art/fx/packet.svg"] = testing_support::squareSvg(150);
  g.files["sounds/mmhm.wav"] = testing_support::tinyWav();
  g.files["sounds/boing.wav"] = testing_support::tinyWav();
  ASSERT_TRUE(g.load(R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
    {"name": "Packet", "components": [{"type": "SpriteRenderer", "sprite": "fx/packet"},
      {"type": "BoxCollider", "size": [1.5, 1.5, 0.4]}, {"type": "TouchAnswer", "sound": "boing"}],
     "children": [{"name": "Asleep", "position": [0, 0, -0.6], "components": [
      {"type": "BoxCollider", "size": [1.5, 1.5, 0.2]}, {"type": "NotYet", "sound": "mmhm", "thing": "Packet"}]}]}
  ]})"))
      << g.lastError();
  g.frames(1);
  SceneObject& packet = g.engine.require("Packet");
  auto& standIn = packet.child(0).getComponent<BoxCollider>();
  auto count = [&](const char* object, const char* clip) {
    return AudioSystem::of(g.engine).count(AudioEventKind::OneShot, object, clip);
  };
  // The scene doesn't disable this box; NotYet has switched it off by the end of the first frame.
  EXPECT_FALSE(standIn.isEnabled());  // awake: a press reaches the packet
  g.tap(0, 0);
  g.seconds(0.5);
  EXPECT_EQ(count("Packet", "boing"), 1u);
  EXPECT_EQ(count("Packet/Asleep", "mmhm"), 0u);

  packet.getComponent<BoxCollider>().setEnabled(false);  // not its turn
  g.frames(1);
  EXPECT_TRUE(standIn.isEnabled());
  g.tap(0, 0);
  float widest = 0;
  for (int f = 0; f < 10; ++f) {
    g.frames(1);
    // The angle is read from the packet, named as "thing" in the scene, while the sound is logged
    // under the child that took the press.
    const float z = packet.localEulerAngles().z;
    widest = std::max(widest, std::abs(z > 180 ? z - 360 : z));
  }
  EXPECT_EQ(count("Packet/Asleep", "mmhm"), 1u);
  // Still the single boing from the first tap, so the packet didn't answer this press as well.
  EXPECT_EQ(count("Packet", "boing"), 1u);
  EXPECT_GT(widest, 3.0f);  // the packet itself shakes its head
}

}  // namespace
