/*
 * Loads small JSON scenes into a headless game, steps them at 60 frames a second and compares
 * rotations, scales, positions, pictures and sound counts with values worked out by hand. Most
 * tween tests play one frame first, because the tween starts on it; the time run after that is
 * then the tween's own time. The blinking tests mostly go through ToggleGame, which loads its
 * scene while it is constructed and counts sounds from the audio system's events. Each test builds
 * its own game, so nothing carries over between them.
 */
#include "feedback/splash_decorations.h"

#include <gtest/gtest.h>

#include "feedback/toggle_sprite.h"
#include "motion_game.h"
#include "platform/media/audio.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/sprites/ui.h"

namespace {

using namespace platform;
using motion_testing::MotionGame;

// Room for float rounding only: a 90 degree turn in one second moves 1.5 degrees a frame, so a
// tween one frame out fails.
constexpr float kTol = 1e-3f;

// One object "Deco" carrying the given components (JSON text) at the given transform.
std::string scene(const std::string& components, const std::string& transform = "") {
  // The transform text is spliced in straight after the name, so it must begin with a comma and
  // end without one, as in `, "scale": [2, 3, 2]`.
  return R"({"objects": [{"name": "Deco")" + transform + R"(, "components": [)" + components + "]}]}";
}

TEST(SplashDecorations, FieldsHaveTheirDefaultsAndTakeEasesByNameOrNumber) {
  MotionGame g;
  // A leaves out every field to show the defaults, B gives its enums as numbers and C gives them
  // by name.
  ASSERT_TRUE(g.load(R"({"objects": [
      {"name": "A", "components": [{"type": "ZwirlRotateHelperSplash"}, {"type": "Toggle_Sprite"}]},
      {"name": "B", "components": [{"type": "ZwirlScaleHelperSplash", "EaseType": 28, "loopType": 2,
                                    "toTransform": 1}]},
      {"name": "C", "components": [{"type": "ZwirlMoveHelperSplash", "EaseType": "OutBounce",
                                    "loopType": "toAndFro", "toTransform": "MoveFrom", "playOnce": true}]}]})"))
      << g.lastError();
  auto& rotate = g.at("A").getComponent<ZwirlRotateHelperSplash>();
  EXPECT_EQ(rotate.EaseType, Ease::Linear);
  EXPECT_EQ(rotate.loopType, table_tween::Loop::none);
  EXPECT_EQ(rotate.toTransform, ZwirlRotateHelperSplash::ToTransform::RotateTo);
  EXPECT_EQ(rotate.EndingRotation, Vec3(0, 0, 0));
  EXPECT_EQ(rotate.time, 1.0f);
  EXPECT_EQ(rotate.delay, 0.0f);
  auto& toggle = g.at("A").getComponent<Toggle_Sprite>();
  EXPECT_TRUE(toggle.spritesToToggle.empty());
  EXPECT_EQ(toggle.onOffAfterTime, 1.0f);
  EXPECT_FALSE(toggle.onOffRandomly);
  EXPECT_EQ(toggle.minRange, 1.0f);
  EXPECT_EQ(toggle.maxRange, 3.0f);
  auto& scale = g.at("B").getComponent<ZwirlScaleHelperSplash>();
  EXPECT_EQ(scale.EaseType, Ease::InOutBack);
  EXPECT_EQ(scale.loopType, table_tween::Loop::pingPong);
  EXPECT_EQ(scale.toTransform, ZwirlScaleHelperSplash::ToTransform::ScaleFrom);
  auto& move = g.at("C").getComponent<ZwirlMoveHelperSplash>();
  EXPECT_EQ(move.EaseType, Ease::OutBounce);
  EXPECT_EQ(move.loopType, table_tween::Loop::toAndFro);
  EXPECT_EQ(move.toTransform, ZwirlMoveHelperSplash::ToTransform::MoveFrom);
  EXPECT_TRUE(move.playOnce);

  // A number that matches no ease fails the whole load, and the message names the field.
  EXPECT_FALSE(g.load(scene(R"({"type": "ZwirlMoveHelperSplash", "EaseType": 33})")));
  EXPECT_NE(g.lastError().find("EaseType"), std::string::npos) << g.lastError();
}

TEST(SplashDecorations, ALoopingRotateToTurnsSnapsBackAndRepeats) {
  MotionGame g;
  ASSERT_TRUE(g.load(scene(R"({"type": "ZwirlRotateHelperSplash", "EndingRotation": [0, 0, 90], "loopType": 1})")))
      << g.lastError();
  SceneObject& deco = g.at("Deco");
  g.frames(1);  // the first frame: the tween starts
  g.run(0.5);
  EXPECT_NEAR(deco.eulerAngles().z, 45, kTol);
  // Now 1.25 s in: one full turn, a snap back to 0, then a quarter of the next, 90 * 0.25 = 22.5.
  // Ten more whole seconds must land on the same angle.
  g.run(0.75);
  EXPECT_NEAR(deco.eulerAngles().z, 22.5f, kTol);
  g.run(10);
  EXPECT_NEAR(deco.eulerAngles().z, 22.5f, kTol);
}

TEST(SplashDecorations, RotateFromShowsTheGivenAnglesThroughTheDelay) {
  MotionGame g;
  // With RotateFrom the scene's own 10 degrees is where the turn ends. The 60 shows from the first
  // frame until the 2 s delay is over; half a second later the angle is halfway, (60 + 10) / 2 =
  // 35.
  ASSERT_TRUE(g.load(scene(R"({"type": "ZwirlRotateHelperSplash", "toTransform": "RotateFrom",
                               "EndingRotation": [0, 0, 60], "delay": 2})",
                           R"(, "rotation": [0, 0, 10])")))
      << g.lastError();
  SceneObject& deco = g.at("Deco");
  g.frames(1);
  EXPECT_NEAR(deco.eulerAngles().z, 60, kTol);
  g.run(0.1);
  EXPECT_NEAR(deco.eulerAngles().z, 60, kTol);
  g.run(1.9);
  EXPECT_NEAR(deco.eulerAngles().z, 60, kTol);
  g.run(0.5);
  EXPECT_NEAR(deco.eulerAngles().z, 35, kTol);
  g.run(0.5);
  EXPECT_NEAR(deco.eulerAngles().z, 10, kTol);
}

TEST(SplashDecorations, ScalingTouchesXAndYOnly) {
  struct Case {
    const char* direction;
    Vec3 at0, at05, at1;
  };
  // The z of 5 in EndPoint must have no effect, so every expected scale keeps the scene's z of 2.
  // The two directions are mirror images that meet at (1, 1.5) halfway.
  const Case cases[] = {
      {"ScaleFrom", {0, 0, 2}, {1, 1.5f, 2}, {2, 3, 2}},
      {"ScaleTo", {2, 3, 2}, {1, 1.5f, 2}, {0, 0, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.direction);
    MotionGame g;
    // The text stops inside the open quote of toTransform; the direction and the closing quote and
    // brace are added when the scene is loaded.
    std::string component = R"({"type": "ZwirlScaleHelperSplash", "EndPoint": [0, 0, 5], "toTransform": ")";
    ASSERT_TRUE(g.load(scene(component + c.direction + "\"}", R"(, "scale": [2, 3, 2])"))) << g.lastError();
    SceneObject& deco = g.at("Deco");
    g.frames(1);
    EXPECT_NEAR(distance(deco.localScale(), c.at0), 0, kTol);
    g.run(0.5);
    EXPECT_NEAR(distance(deco.localScale(), c.at05), 0, kTol);
    g.run(0.5);
    EXPECT_NEAR(distance(deco.localScale(), c.at1), 0, kTol);
  }
}

TEST(SplashDecorations, MovesGoToOrComeFromAWorldPointAndPlayOnceMovesNothing) {
  MotionGame g;
  ASSERT_TRUE(g.load(R"({"objects": [
      {"name": "To", "position": [1, 1, 4], "components": [
          {"type": "ZwirlMoveHelperSplash", "EndPoint": [3, -1, 9]}]},
      {"name": "From", "position": [1, 1, 4], "components": [
          {"type": "ZwirlMoveHelperSplash", "EndPoint": [3, -1, 9], "toTransform": "MoveFrom", "delay": 1}]},
      {"name": "Still", "position": [1, 1, 4], "components": [
          {"type": "ZwirlMoveHelperSplash", "EndPoint": [3, -1, 9], "playOnce": true}]}]})"))
      << g.lastError();
  g.frames(1);
  // At half a second To is midway between (1, 1) and (3, -1), while From waits out its delay at
  // the end point. Both keep their own z of 4, not the 9 of EndPoint.
  g.run(0.5);
  EXPECT_NEAR(distance(g.at("To").position(), {2, 0, 4}), 0, kTol);
  EXPECT_NEAR(distance(g.at("From").position(), {3, -1, 4}), 0, kTol);
  // 1.5 s in, From is half a second past its delay and so halfway home; To has finished and stays
  // put.
  g.run(1);
  EXPECT_NEAR(distance(g.at("To").position(), {3, -1, 4}), 0, kTol);
  EXPECT_NEAR(distance(g.at("From").position(), {2, 0, 4}), 0, kTol);
  g.run(1);
  EXPECT_NEAR(distance(g.at("From").position(), {1, 1, 4}), 0, kTol);
  EXPECT_EQ(g.at("Still").position(), Vec3(1, 1, 4));
  EXPECT_EQ(g.engine.log().errorCount(), 0u);
}

TEST(SplashDecorations, PlayTweenCanBeCalledAgainByMessage) {
  MotionGame g;
  ASSERT_TRUE(g.load(scene(R"({"type": "ZwirlScaleHelperSplash", "EndPoint": [2, 2, 0], "time": 0.5})")))
      << g.lastError();
  SceneObject& deco = g.at("Deco");
  g.run(1);
  // The half-second tween is over by now. With the scale back at 1, a second play towards 2 must
  // read 1.5 after half its time.
  deco.setLocalScale({1, 1, 1});
  g.engine.sendMessage(deco, "PlayTween");
  g.run(0.25);
  EXPECT_NEAR(deco.localScale().x, 1.5f, kTol);
}

// ---------------------------------------------------------------- Toggle_Sprite

struct ToggleGame : MotionGame {
  // The fields are pasted after spritesToToggle and so begin with a comma; parts replaces the
  // default renderer and audio source altogether. The load is checked with EXPECT because gtest's
  // ASSERT macros return from the function, which a constructor does not allow.
  explicit ToggleGame(const std::string& fields, const std::string& parts = R"({"type": "SpriteRenderer",
      "sprite": "fx/eyes_open"}, {"type": "AudioSource", "clip": "blink"})") {
    EXPECT_TRUE(load(scene(parts + R"(, {"type": "Toggle_Sprite",
        "spritesToToggle": ["fx/eyes_open", "fx/eyes_shut"])" +
                           fields + "}")))
        << lastError();
  }
  // Must also find the object while it is inactive, since the activation test switches it back on
  // through here.
  SceneObject& deco() { return *engine.findPath("Deco"); }
  std::string shown() { return deco().getComponent<SpriteRenderer>().sprite.name(); }
  // A running total since the game began, not the sounds of the latest step.
  std::size_t sounds() { return AudioSystem::of(engine).count(AudioEventKind::Play, "Deco"); }
};

TEST(ToggleSprite, BlinksEveryIntervalAndPlaysItsSoundOnEachReturn) {
  ToggleGame g(R"(, "onOffAfterTime": 0.5)");
  struct Step {
    double until;
    const char* picture;
    std::size_t sounds;
  };
  // Each time lies 0.05 s, three frames, to one side of a change, so a frame's shift at the start
  // does not matter. The sound count rises only at 1 s and 2 s, when the first picture comes back.
  const Step steps[] = {{0.45, "fx/eyes_open", 0}, {0.55, "fx/eyes_shut", 0}, {0.95, "fx/eyes_shut", 0},
                        {1.05, "fx/eyes_open", 1}, {1.55, "fx/eyes_shut", 1}, {2.05, "fx/eyes_open", 2}};
  double now = 0;
  for (const auto& s : steps) {
    SCOPED_TRACE(s.until);
    g.run(s.until - now);
    now = s.until;
    EXPECT_EQ(g.shown(), s.picture);
    EXPECT_EQ(g.sounds(), s.sounds);
  }
}

TEST(ToggleSprite, ARandomIntervalHoldsForAWholeActivationAndIsDrawnAgainOnTheNext) {
  ToggleGame g(R"(, "onOffRandomly": true, "minRange": 1, "maxRange": 3)");
  auto& toggle = g.deco().getComponent<Toggle_Sprite>();
  std::vector<float> drawn;
  for (int activation = 0; activation < 6; ++activation) {
    // The drawn interval is written over onOffAfterTime. It is read here before any frame of this
    // activation has run, so the draw has to happen on activation itself.
    float t = toggle.onOffAfterTime;
    EXPECT_GE(t, 1.0f);
    EXPECT_LE(t, 3.0f);
    drawn.push_back(t);
    // The first change comes after exactly one interval.
    g.run(t - 0.05);
    EXPECT_EQ(g.shown(), "fx/eyes_open");
    g.run(0.1);
    EXPECT_EQ(g.shown(), "fx/eyes_shut");
    EXPECT_EQ(toggle.onOffAfterTime, t);
    g.deco().setActive(false);
    // Longer than the largest interval, 3 s, so a blinker still counting while inactive would have
    // changed the picture.
    g.run(5);
    EXPECT_EQ(g.shown(), "fx/eyes_shut");  // deactivation leaves the picture shown
    // Put back by hand, as the next round expects to start from the open eyes.
    g.deco().getComponent<SpriteRenderer>().sprite = SpriteLibrary::of(g.engine).require("fx/eyes_open");
    g.deco().setActive(true);
  }
  std::sort(drawn.begin(), drawn.end());
  // Six draws that were all equal would fail here; one differing value is enough.
  EXPECT_LT(drawn.front(), drawn.back());
}

TEST(ToggleSprite, WithARendererAndAnImageOnlyTheRendererChanges) {
  // These parts take the place of the default ones, so the object has no audio source.
  ToggleGame g(R"(, "onOffAfterTime": 0.5)", R"({"type": "SpriteRenderer", "sprite": "fx/eyes_open"},
      {"type": "UIImage", "sprite": "fx/eyes_open"})");
  g.run(0.6);
  EXPECT_EQ(g.shown(), "fx/eyes_shut");
  EXPECT_EQ(g.at("Deco").getComponent<UIImage>().sprite.name(), "fx/eyes_open");
  EXPECT_EQ(g.engine.log().errorCount(), 0u);  // no audio source: no sound, no error
}

TEST(ToggleSprite, WithoutARendererTheUIImageBlinks) {
  ToggleGame g(R"(, "onOffAfterTime": 0.5)", R"({"type": "UIImage", "sprite": "fx/eyes_open"})");
  g.run(0.6);
  EXPECT_EQ(g.at("Deco").getComponent<UIImage>().sprite.name(), "fx/eyes_shut");
  // 1.1 s in all, past the second change at 1 s, so the first picture is back.
  g.run(0.5);
  EXPECT_EQ(g.at("Deco").getComponent<UIImage>().sprite.name(), "fx/eyes_open");
}

TEST(ToggleSprite, WithOnePictureTheBlinkIsAnErrorLineNotACrash) {
  MotionGame g;
  ASSERT_TRUE(g.load(scene(R"({"type": "SpriteRenderer"}, {"type": "Toggle_Sprite", "onOffAfterTime": 0.5,
                               "spritesToToggle": ["fx/eyes_open"]})")))
      << g.lastError();
  // Long enough for exactly one change, at 0.5 s, which asks for index 1 in a list that holds only
  // index 0.
  g.run(0.6);
  EXPECT_NE(g.lastError().find("has no picture 1"), std::string::npos) << g.lastError();
}

}  // namespace
