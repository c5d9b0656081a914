/*
 * Checks how an animation player changes its object over time and sends messages to the object's
 * components. A test builds an AnimationGame, describes clips with clip() and event(), loads them
 * through loadPlayer() as a real JSON scene, runs frames, and then reads the object, the player or
 * the probe's journal. The player and probe pointers may be used only after loadPlayer() has
 * returned true. The last test checks that faulty clips are refused at load, with an error that
 * says where the fault is.
 */
#include "platform/animation/animation_player.h"

#include <gtest/gtest.h>

#include "platform/sprites/sprite_renderer.h"
#include "support/probe.h"

using namespace platform;
using testing_support::Probe;
using testing_support::TestGame;

namespace {

// A binary fraction, so steps add up without rounding: 16 of them are exactly 0.5 s. Tests that
// stop right on a key, an event or a clip's end rely on this.
constexpr float kStep = 1.0f / 32;

std::string svg(int size) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(size) + "\" height=\"" +
         std::to_string(size) + "\"></svg>";
}

// One object "Egg" with a sprite renderer, a Probe that notes the messages it
// gets, and an animation player whose fields are `player`.
struct AnimationGame : TestGame {
  std::vector<std::string> journal;
  AnimationPlayer* player = nullptr;
  Probe* probe = nullptr;

  // The images must be in place before a scene loads. Sprite keys name them without folder and
  // ending: "egg/whole" is art/egg/whole.svg.
  AnimationGame() {
    files["art/egg/whole.svg"] = svg(100);
    files["art/egg/cracked.svg"] = svg(100);
  }
  // Adds the type to its own copy of the fields, wraps the player in a one-object scene and loads
  // it. When the scene is refused it returns false with both pointers unchanged, and lastError()
  // holds the reason.
  bool loadPlayer(Json player) {
    player["type"] = "AnimationPlayer";
    Json spec = {{"name", "Egg"}};
    spec["components"] =
        Json::array({Json{{"type", "SpriteRenderer"}}, Json{{"type", "Probe"}, {"label", "egg"}}, player});
    // Json::array states that this is a list of one; bare braces around a single value can be read
    // as that value itself.
    Json scene = {{"objects", Json::array({spec})}};
    if (!load(scene.dump())) return false;
    SceneObject& egg = engine.require("Egg");
    this->player = &egg.getComponent<AnimationPlayer>();
    probe = &egg.getComponent<Probe>();
    probe->journal = &journal;
    return true;
  }
  void steps(int n) { frames(n, kStep); }
  // The messages the probe received, without its frame hooks.
  std::vector<std::string> messages() const {
    // Keeps a line that contains Take or Ping anywhere, so a test using another message name must
    // add it here to see it.
    std::vector<std::string> out;
    for (const auto& line : journal)
      if (line.find("Take") != std::string::npos || line.find("Ping") != std::string::npos) out.push_back(line);
    return out;
  }
};

Json clip(const char* name, float duration, bool loop, Json tracks = Json::object()) {
  tracks["name"] = name;
  tracks["duration"] = duration;
  tracks["loop"] = loop;
  return tracks;
}

Json event(float time, const char* message, std::optional<int> argument = std::nullopt) {
  Json e = {{"time", time}, {"message", message}};
  if (argument) e["argument"] = *argument;
  return e;
}

TEST(AnimationPlayer, KeyFramesInterpolateLinearlyAndSpritesStep) {
  AnimationGame g;
  Json tracks = {
      {"position", {{{"time", 0}, {"value", {0, 0}}}, {{"time", 1}, {"value", {2, 4}}}}},
      {"rotation", {{{"time", 0}, {"value", 0}}, {{"time", 1}, {"value", 90}}}},
      {"scale", {{{"time", 0.5}, {"value", {1, 1, 1}}}, {{"time", 1}, {"value", {3, 1, 1}}}}},
      {"alpha", {{{"time", 0}, {"value", 1}}, {{"time", 1}, {"value", 0}}}},
      {"sprite", {{{"time", 0}, {"value", "egg/whole"}}, {{"time", 0.75}, {"value", "egg/cracked"}}}},
  };
  ASSERT_TRUE(g.loadPlayer({{"clips", {clip("crack", 2, false, tracks)}}})) << g.lastError();
  SceneObject& egg = g.engine.require("Egg");
  auto& renderer = egg.getComponent<SpriteRenderer>();

  g.steps(8);  // 0.25 s
  EXPECT_EQ(egg.localPosition(), Vec3(0.5f, 1, 0));
  EXPECT_NEAR(egg.localEulerAngles().z, 22.5f, 1e-3);
  EXPECT_EQ(egg.localScale(), Vec3(1, 1, 1));  // before the first key: the first key holds
  EXPECT_FLOAT_EQ(renderer.color.a, 0.75f);
  EXPECT_EQ(renderer.sprite.name(), "egg/whole");

  g.steps(16);  // 0.75 s
  // Halfway between the scale keys at 0.5 and 1, so x is (1 + 3) / 2 = 2. The sprite key sits at
  // exactly 0.75: a key takes effect at its own time, not in the frame after.
  EXPECT_EQ(egg.localScale(), Vec3(2, 1, 1));
  EXPECT_EQ(renderer.sprite.name(), "egg/cracked");

  g.steps(16);  // 1.25 s: past the last key, which holds
  EXPECT_EQ(egg.localPosition(), Vec3(2, 4, 0));
  EXPECT_NEAR(egg.localEulerAngles().z, 90, 1e-3);
  EXPECT_FLOAT_EQ(renderer.color.a, 0);
  EXPECT_NEAR(g.player->normalizedTime(), 0.625f, 1e-6);
}

TEST(AnimationPlayer, EachEventFiresOncePerPassAndALongFrameFiresAllInOrder) {
  AnimationGame g;
  // Listed out of time order, yet they must fire as 0.2, 0.5, 1 in each pass; the arguments 1, 2,
  // 3 follow the times, so the journal shows the order.
  Json tracks = {{"events", {event(1, "Take", 3), event(0.2f, "Take", 1), event(0.5f, "Take", 2)}}};
  ASSERT_TRUE(g.loadPlayer({{"clips", {clip("wobble", 1, true, tracks)}}})) << g.lastError();

  g.engine.frame(2.6f);  // two whole passes and the start of a third
  EXPECT_EQ(g.messages(), (std::vector<std::string>{"egg:Take(1)", "egg:Take(2)", "egg:Take(3)", "egg:Take(1)",
                                                    "egg:Take(2)", "egg:Take(3)", "egg:Take(1)", "egg:Take(2)"}));
  EXPECT_EQ(g.player->completedPasses(), 2);

  g.journal.clear();
  g.steps(32);  // 2.6 s to 3.6 s: 1.0 (the end of the third pass), then 0.2 and 0.5 of the fourth
  EXPECT_EQ(g.messages(), (std::vector<std::string>{"egg:Take(3)", "egg:Take(1)", "egg:Take(2)"}));
}

TEST(AnimationPlayer, LoopingClipWrapsToItsStart) {
  AnimationGame g;
  Json tracks = {{"position", {{{"time", 0}, {"value", {0, 0}}}, {{"time", 1}, {"value", {4, 0}}}}}};
  ASSERT_TRUE(g.loadPlayer({{"clips", {clip("slide", 1, true, tracks)}}})) << g.lastError();
  g.steps(40);  // 1.25 s
  EXPECT_TRUE(g.player->isPlaying());
  // One pass takes 1 s, so 0.25 s carries over into the second and x is 4 * 0.25 = 1.
  EXPECT_EQ(g.player->completedPasses(), 1);
  EXPECT_FLOAT_EQ(g.player->time(), 0.25f);
  EXPECT_EQ(g.engine.require("Egg").localPosition(), Vec3(1, 0, 0));
}

TEST(AnimationPlayer, SwitchedOffItPausesWhereItIsAndContinuesFromThere) {
  AnimationGame g;
  Json tracks = {{"position", {{{"time", 0}, {"value", {0, 0}}}, {{"time", 2}, {"value", {2, 0}}}}},
                 {"events", {event(1, "Take", 1), event(2, "Ping")}}};
  // Off in the scene, like the batter until the spoon is held.
  ASSERT_TRUE(g.loadPlayer({{"enabled", false}, {"clips", {clip("stir", 2, false, tracks)}}})) << g.lastError();
  SceneObject& egg = g.engine.require("Egg");
  g.steps(10);
  EXPECT_FALSE(g.player->isPlaying());
  EXPECT_EQ(egg.localPosition(), Vec3(0, 0, 0));

  g.player->setEnabled(true);  // first frame: the clip starts
  g.steps(16);
  // The frame that starts the clip also advances it, so 16 frames give the full 0.5 s.
  EXPECT_FLOAT_EQ(g.player->time(), 0.5f);
  g.player->setEnabled(false);
  // 2 s, as long as the clip itself: a player that kept counting would have reached the end and
  // sent both messages.
  g.steps(64);
  EXPECT_FLOAT_EQ(g.player->time(), 0.5f);
  EXPECT_EQ(egg.localPosition(), Vec3(0.5f, 0, 0));
  // Stays true while switched off: it tells that the clip is unfinished, not that time is moving.
  EXPECT_TRUE(g.player->isPlaying());
  EXPECT_TRUE(g.messages().empty());

  g.player->setEnabled(true);
  g.steps(16);
  EXPECT_FLOAT_EQ(g.player->time(), 1.0f);
  EXPECT_EQ(g.messages(), std::vector<std::string>{"egg:Take(1)"});
  // Deactivating the object pauses it the same way.
  egg.setActive(false);
  g.steps(64);
  egg.setActive(true);
  // From 1 s to exactly 2 s, so the event at the clip's very end fires and playing stops.
  g.steps(32);
  EXPECT_FALSE(g.player->isPlaying());
  EXPECT_EQ(g.messages(), (std::vector<std::string>{"egg:Take(1)", "egg:Ping"}));
}

TEST(AnimationPlayer, EndEventReachesAnotherComponentOnceAndThePlayerStops) {
  AnimationGame g;
  Json tracks = {{"events", {event(0.5f, "Ping")}}};
  ASSERT_TRUE(g.loadPlayer({{"clips", {clip("crack", 0.5f, false, tracks)}}})) << g.lastError();
  // 15/32 s is just short of 0.5; the single step after it lands there exactly.
  g.steps(15);
  EXPECT_TRUE(g.messages().empty());
  g.steps(1);
  EXPECT_EQ(g.messages(), std::vector<std::string>{"egg:Ping"});
  EXPECT_FALSE(g.player->isPlaying());
  EXPECT_FLOAT_EQ(g.player->normalizedTime(), 1);
  g.steps(40);
  EXPECT_EQ(g.messages().size(), 1u);
}

// Like the batter's end event, which switches its own player off.
class SwitchOff : public Component {
 public:
  int calls = 0;
  // Called by message within the frame that fires the event, so the player is switched off while
  // that frame is still running. The object must carry an AnimationPlayer.
  void Done() {
    ++calls;
    object().getComponent<AnimationPlayer>().setEnabled(false);
  }
};

TEST(AnimationPlayer, AnEndEventThatSwitchesThePlayerOffEndsTheClip) {
  AnimationGame g;
  g.engine.registry().add<SwitchOff>("SwitchOff").operation("Done", &SwitchOff::Done);
  ASSERT_TRUE(g.loadPlayer({{"clips", {clip("stir", 0.5f, false, {{"events", {event(0.5f, "Done")}}})}}}))
      << g.lastError();
  auto& off = g.engine.require("Egg").addComponent<SwitchOff>();
  // One frame, far past the end at 0.5 s. Switching off alone would only pause, with isPlaying()
  // still true; here the clip is over, so switching the player on again neither resumes it nor
  // sends Done a second time.
  g.engine.frame(2.0f);
  EXPECT_EQ(off.calls, 1);
  EXPECT_FALSE(g.player->isEnabled());
  EXPECT_FALSE(g.player->isPlaying());
  g.player->setEnabled(true);
  g.steps(40);
  EXPECT_EQ(off.calls, 1);
}

TEST(AnimationPlayer, PlayByNameAndByMessage) {
  AnimationGame g;
  ASSERT_TRUE(g.loadPlayer(
      {{"playOnStart", false}, {"defaultClip", "hop"}, {"clips", {clip("idle", 1, true), clip("hop", 1, false)}}}))
      << g.lastError();
  g.steps(2);
  EXPECT_FALSE(g.player->isPlaying());
  // Play takes the clip named by defaultClip, while PlayClip takes a position in the clips list,
  // so 0 is "idle".
  g.engine.sendMessage(g.engine.require("Egg"), "Play");
  EXPECT_EQ(g.player->currentClip()->name, "hop");
  g.engine.sendMessage(g.engine.require("Egg"), "PlayClip", 0);
  EXPECT_EQ(g.player->currentClip()->name, "idle");
  g.player->play("hop");
  g.steps(8);
  EXPECT_FLOAT_EQ(g.player->time(), 0.25f);
  // stop() keeps the time reached and does not go back to 0.
  g.player->stop();
  g.steps(8);
  EXPECT_FLOAT_EQ(g.player->time(), 0.25f);
  EXPECT_THROW(g.player->play("fly"), LookupError);
}

TEST(AnimationPlayer, SceneLoaderRefusesBadClips) {
  struct Case {
    const char* name;
    Json player;
    const char* says;
  };
  const Case cases[] = {
      {"duration 0", {{"clips", {clip("a", 0, false)}}}, "duration must be above 0"},
      {"no name", {{"clips", {{{"duration", 1}}}}}, "a clip needs a \"name\""},
      {"key after the end",
       {{"clips", {clip("a", 1, false, {{"position", {{{"time", 2}, {"value", {0, 0}}}}}})}}},
       "position[0]: time 2 is outside the clip"},
      {"key without a value",
       {{"clips", {clip("a", 1, false, {{"alpha", {{{"time", 0}}}}})}}},
       "needs a \"time\" and a \"value\""},
      {"event without a message",
       {{"clips", {clip("a", 1, false, {{"events", {{{"time", 0.5}}}}})}}},
       "an event needs a \"message\""},
      {"event after the end",
       {{"clips", {clip("a", 1, false, {{"events", {event(1.5f, "Ping")}}})}}},
       "events[0]: time 1.5 is outside the clip"},
      {"unknown sprite",
       {{"clips", {clip("a", 1, false, {{"sprite", {{{"time", 0}, {"value", "egg/fried"}}}}})}}},
       "egg/fried"},
      {"unknown track", {{"clips", {clip("a", 1, false, {{"colour", Json::array()}})}}}, "unknown field 'colour'"},
      {"two clips one name", {{"clips", {clip("a", 1, false), clip("a", 2, false)}}}, "two clips are named 'a'"},
      {"unknown default clip", {{"defaultClip", "b"}, {"clips", {clip("a", 1, false)}}}, "'b'"},
      {"negative speed", {{"speed", -1}}, "speed must be 0 or more"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnimationGame g;
    EXPECT_FALSE(g.loadPlayer(c.player));
    std::string error = g.lastError();
    // The error has to lead from the scene file to the object and its component; `says` then holds
    // the fault itself.
    EXPECT_NE(error.find("test.json: Egg: AnimationPlayer."), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

}  // namespace
