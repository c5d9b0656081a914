// The tool drag of the bath and the matching stage: every tag's rule on
// press, drag and release, and the matching count.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "input/drag.h"
#include "platform/animation/particle_system.h"
#include "platform/media/audio_source.h"
#include "platform/sprites/sprite_renderer.h"
#include "shell/game_manager.h"
#include "support/game_fixture.h"

using namespace platform;
using testing_support::GameFixture;

namespace {

// Builds the JSON for one draggable tool. Its first child, Effect, holds a silent particle system
// and a looping sound, so a test can tell whether the drag started them. The `extra` text is
// spliced into the components array right after the Drag, so it must begin with a comma or be
// empty.
std::string tool(const char* name, const char* tag, float x, float y, const char* extra = "") {
  return std::string(R"({"name": ")") + name + R"(", "tag": ")" + tag + R"(", "position": [)" + std::to_string(x) +
         ", " + std::to_string(y) + R"(, 0], "components": [{"type": "SpriteRenderer", "sprite": "tools/square"},
           {"type": "BoxCollider", "size": [1.5, 1.5, 0.2]}, {"type": "Drag"})" + extra + R"(],
         "children": [{"name": "Effect", "components": [
           {"type": "ParticleSystem", "playOnAwake": false, "looping": true, "duration": 1, "rate": 20},
           {"type": "AudioSource", "clip": "spray", "loop": true}]}]})";
}

// One scene with five tools that differ in name, tag and place, so differing behaviour under the
// same drag comes from the tag. Only the towel carries a sound of its own besides the one on its
// Effect child.
struct ToolGame : GameFixture {
  ToolGame() {
    // The art and sounds are put in place before the load, because the scene text names them:
    // "tools/square" there is "art/tools/square.svg" here.
    for (const char* art : {"square", "towel_held", "towel_rest"}) files["art/tools/" + std::string(art) + ".svg"] =
        testing_support::squareSvg();
    for (const char* clip : {"spray", "rub", "cheer"}) files["sounds/" + std::string(clip) + ".wav"] =
        testing_support::tinyWav(22050);
    EXPECT_TRUE(load(R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      )" + tool("Shampo", "Tag5", -5, 2) + "," + tool("shower", "Tag6", 0, 2) + "," + tool("Hose", "Tag8", 5, 2) +
                     "," + tool("Soap", "Tag7", 5, -2) + "," +
                     tool("towel", "Tag9", -5, -2, R"(, {"type": "AudioSource", "clip": "rub"})") + R"(,
      {"name": "FaceRub", "components": [{"type": "AudioSource", "clip": "rub", "loop": true, "playOnAwake": true}]},
      {"name": "Towels", "components": [{"type": "towelSscript", "Change": ["tools/towel_held", "tools/towel_rest"]}]}
    ]})")) << lastError();
    frames(1);
  }
  SceneObject& at(const char* name) { return engine.require(name); }
  // True only when the particles and the sound both play. A false result therefore shows that at
  // least one of them is stopped, not that both are. It relies on Effect being child 0, as `tool`
  // writes it.
  bool effectOn(const char* name) {
    SceneObject& e = at(name).child(0);
    return e.getComponent<ParticleSystem>().isPlaying() && e.getComponent<AudioSource>().isPlaying();
  }
};

TEST(ToolDrag, EachToolPlaysItsEffectWhileHeldAndGoesBackWhereItWasPickedUp) {
  struct Case {
    const char* name;
    Vec2 at;
    bool sprays;
  };
  // The soap and the towel have an Effect child too, so their false entries check that the drag
  // leaves it alone, not that there is nothing to play.
  for (const Case c : {Case{"Shampo", {-5, 2}, true}, Case{"shower", {0, 2}, true}, Case{"Hose", {5, 2}, true},
                       Case{"Soap", {5, -2}, false}, Case{"towel", {-5, -2}, false}}) {
    SCOPED_TRACE(c.name);
    ToolGame g;
    // Grabbed 0.4 right of its centre, the tool keeps that offset under the finger.
    g.input().pointerDown(g.screen(c.at.x + 0.4f, c.at.y));
    // The press gets a frame of its own, so that the grab offset is taken at the starting place
    // before the finger moves.
    g.frames(1);
    g.input().pointerMove(g.screen(1.4f, -0.5f));
    g.frames(2);
    // The finger is at x 1.4 and the grab was 0.4 right of the centre, so the centre belongs at
    // 1.0. The grab had no vertical offset, so y equals the finger's -0.5.
    Vec3 held = g.at(c.name).position();
    EXPECT_NEAR(held.x, 1.0f, 1e-3);
    EXPECT_NEAR(held.y, -0.5f, 1e-3);
    EXPECT_FLOAT_EQ(held.z, 0);
    EXPECT_EQ(g.effectOn(c.name), c.sprays);
    g.input().pointerUp(g.screen(1.4f, -0.5f));
    g.frames(1);
    // Compared exactly and only one frame after the release: the tool must be back at once, not on
    // its way.
    EXPECT_EQ(g.at(c.name).position(), (Vec3{c.at.x, c.at.y, 0}));
    EXPECT_FALSE(g.effectOn(c.name));
  }
}

TEST(ToolDrag, TheBottleAddsItsTiltToAnyStartAndAlwaysStandsUprightAgain) {
  for (float start : {0.0f, 30.0f, -120.0f}) {
    SCOPED_TRACE(start);
    ToolGame g;
    SceneObject& bottle = g.at("Shampo");
    bottle.setEulerAngles({0, 0, start});
    g.input().pointerDown(g.screen(-5, 2));
    g.seconds(0.6);
    // An angle may be read back a full turn away from the expected one, so the difference is
    // folded into -180 to 180. From a start of 30 the target is -17.4; a reading of 342.6 differs
    // by 360, which folds to 0.
    float tilt = std::remainder(bottle.eulerAngles().z - (start - 47.4f), 360.0f);
    EXPECT_NEAR(tilt, 0, 0.05);
    g.input().pointerUp(g.screen(-5, 2));
    g.seconds(0.6);
    // Upright means angle 0, not the starting angle: the bottle that began at 30 ends at 0 as
    // well.
    EXPECT_NEAR(std::remainder(bottle.eulerAngles().z, 360.0f), 0, 0.05);
  }
}

TEST(ToolDrag, AQuickReleaseTurnsTheBottleUprightEvenWhileItStillTilts) {
  ToolGame g;
  g.tap(-5, 2);  // the tilt has 0.5 s to go when the turn back starts
  // Waits longer than the tilt's remaining 0.5 s, so a tilt still running against the turn back
  // would leave a wrong angle here.
  g.seconds(0.7);
  EXPECT_NEAR(std::remainder(g.at("Shampo").eulerAngles().z, 360.0f), 0, 0.05);
}

TEST(ToolDrag, TheTowelShowsItsHeldPictureAndPlaysItsSoundWhenLaidDown) {
  ToolGame g;
  auto& picture = g.at("towel").getComponent<SpriteRenderer>();
  g.input().pointerDown(g.screen(-5, -2));
  g.frames(2);
  EXPECT_EQ(picture.sprite.name(), "tools/towel_held");
  g.input().pointerUp(g.screen(-5, -2));
  g.frames(1);
  EXPECT_EQ(picture.sprite.name(), "tools/towel_rest");
  // This is the sound on the towel itself, not the one on its Effect child. It does not loop, so
  // it is checked right after the release frame.
  EXPECT_TRUE(g.at("towel").findComponent<AudioSource>()->isPlaying());
}

TEST(ToolDrag, TheShowerInItsSecondRoleAlsoStopsTheRubbing) {
  ToolGame g;
  // This sound loops and starts with the scene, so it goes on until something stops it.
  auto& rub = g.at("FaceRub").getComponent<AudioSource>();
  EXPECT_TRUE(rub.isPlaying());
  g.tap(0, 2);  // the first role leaves it alone
  EXPECT_TRUE(rub.isPlaying());
  // The second tap lands on the object named Hose, whose tag is Tag8; the first landed on shower,
  // tagged Tag6.
  g.tap(5, 2);
  EXPECT_FALSE(rub.isPlaying());
}

TEST(ToolDrag, WorksWhenAddedWhileTheSceneRuns) {
  ToolGame g;
  SceneObject& late = g.engine.createObject("Late");
  // The tag is set before the Drag is added, and a frame passes before the press. The object has
  // neither a sprite nor an Effect child, so this tag's drag has to work without them.
  late.setTag("Tag7");
  late.setPosition({0, -3, 0});
  late.addComponent<BoxCollider>().setSize({1.5f, 1.5f, 0.2f});
  late.addComponent<Drag>();
  g.frames(1);
  g.input().pointerDown(g.screen(0, -3));
  g.frames(1);
  g.input().pointerMove(g.screen(2, -3));
  g.frames(1);
  EXPECT_NEAR(late.position().x, 2, 1e-3);
  g.input().pointerUp(g.screen(2, -3));
  g.frames(1);
  EXPECT_EQ(late.position(), (Vec3{0, -3, 0}));
}

// ------------------------------------------------------------ matching

struct MatchGame : GameFixture {
  // Lays out five things along y -3 at x -6, -3, 0, 3 and 6, each with its outline straight above
  // at y 2. Thing n carries the tag "Tag" plus n, and its outline is "Item" plus n.
  MatchGame() {
    files["art/match/thing.svg"] = testing_support::squareSvg();
    files["art/match/outline.svg"] = testing_support::squareSvg(200);  // 2 x 2 units
    files["sounds/cheer.wav"] = testing_support::tinyWav();
    std::string things, outlines, cheers;
    for (int n = 0; n < 5; ++n) {
      const std::string x = std::to_string(-6 + 3 * n);
      things += R"({"name": "Thing)" + std::to_string(n) + R"(", "tag": "Tag)" + std::to_string(n) +
                R"(", "position": [)" + x + R"(, -3, 0], "components": [{"type": "SpriteRenderer", "sprite":
                "match/thing"}, {"type": "BoxCollider", "size": [1.4, 1.4, 0.2]}, {"type": "Drag"}]},)";
      outlines += R"({"name": "Item)" + std::to_string(n) + R"(", "position": [)" + x +
                  R"(, 2, 1], "components": [{"type": "SpriteRenderer", "sprite": "match/outline",
                  "color": [1, 1, 1, 0.3]}]},)";
    }
    // Here the comma goes before each entry but the first, since this list closes its own array.
    // The things and outlines end in commas because more objects follow them.
    for (int k = 0; k < 9; ++k) cheers += std::string(k ? "," : "") + R"({"name": "c)" + std::to_string(k) +
                                          R"(", "components": [{"type": "AudioSource", "clip": "cheer"}]})";
    // The last piece of this text uses the delimiter `json` because the name "last_2 (1)" contains
    // a bracket followed by a quote, which would end a plain raw string early.
    EXPECT_TRUE(load(R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      )" + things + outlines + R"(
      {"name": "Sounds", "children": [)" + cheers + R"json(]},
      {"name": "Next", "position": [12, -3.5, 0]},
      {"name": "Amazing", "components": [{"type": "AudioSource", "clip": "cheer"}]},
      {"name": "particle_1", "components": [{"type": "AudioSource", "clip": "cheer"}]},
      {"name": "particles_set_1", "components": [{"type": "ParticleSystem", "playOnAwake": false}]},
      {"name": "last_2 (1)", "components": [{"type": "ParticleSystem", "playOnAwake": false}]},
      {"name": "Hit_03", "components": [{"type": "ParticleSystem", "playOnAwake": false}]}
    ]})json")) << lastError();
    frames(1);
  }
  float outlineAlpha(int n) { return engine.require("Item" + std::to_string(n)).getComponent<SpriteRenderer>().color.a; }
  bool thingThere(int n) { return engine.find("Thing" + std::to_string(n)) != nullptr; }
  // Picks thing n up `grab` off its centre and holds the finger over a
  // point, one frame of drag there.
  void carry(int n, float x, float y, Vec2 grab = {0.5f, -0.25f}) {
    // The grab must stay within 0.7 of the centre on both axes, or the press misses the 1.4 wide
    // collider. The later x and y are the finger's point, so the centre ends up at that point
    // minus the grab.
    input().pointerDown(screen(-6.0f + 3 * n + grab.x, -3 + grab.y));
    frames(1);
    input().pointerMove(screen(x, y));
    frames(1);
  }
  // Lifts the finger where it already is, so the release adds no movement. It is needed even after
  // a thing has been put away, to free the finger for the next press.
  void letGo() {
    input().pointerUp(input().pointerPosition());
    frames(1);
  }
};

TEST(MatchingDrag, AThingCountsOnlyStrictlyInsideItsOwnOutline) {
  struct Case {
    const char* what;
    int thing;
    float x, y;  // where the thing's centre is carried to
    bool counts;
    Vec2 grab = {0.5f, -0.25f};  // where the finger holds it, from its centre
  };
  // Outline n spans x -7+3n .. -5+3n and y 1 .. 3. The thing counts by its
  // centre, wherever the finger holds it; on an edge it is held in line with
  // its centre across that edge, so the centre lies on the edge exactly.
  for (const Case c : {Case{"inside its own", 1, -3, 2, true}, Case{"on its left edge", 1, -4, 2, false, {0, -0.25f}},
                       Case{"on its top edge", 1, -3, 3, false, {0.5f, 0}},
                       Case{"just inside the corner", 1, -3.99f, 2.99f, true},
                       Case{"inside another's", 1, 0, 2, false}, Case{"nowhere near", 1, 0, -1, false},
                       Case{"held by its top, finger over the outline, centre below it", 1, -3.6f, 0.6f, false, {0.6f, 0.6f}},
                       Case{"held by its foot, finger below the outline, centre inside", 1, -2.9f, 1.2f, true, {-0.6f, -0.6f}}}) {
    SCOPED_TRACE(c.what);
    MatchGame g;
    // Adding the grab turns the wanted centre into a finger point. For the thing held by its top,
    // the centre (-3.6, 0.6) puts the finger at (-3, 1.2), inside the outline while the centre is
    // below it.
    g.carry(c.thing, c.x + c.grab.x, c.y + c.grab.y, c.grab);
    g.frames(1);
    // Read after a second held frame, so a match that counted again on each frame would show 2.
    // Every case builds a new game and expects the count to start from zero.
    EXPECT_EQ(GameManager::Instance().Count, c.counts ? 1 : 0);
    EXPECT_EQ(g.thingThere(c.thing), !c.counts);
    EXPECT_FLOAT_EQ(g.outlineAlpha(c.thing), c.counts ? 1.0f : 0.3f);
    // The thing's own number is expected here whether or not it counted.
    EXPECT_EQ(GameManager::Instance().PlayScene, c.thing);
    if (!c.counts) {
      g.letGo();
      EXPECT_EQ(g.engine.require("Thing1").position(), (Vec3{-3, -3, 0}));
    }
  }
}

TEST(MatchingDrag, TheFifthCelebratesOnceAndStaysUntilItCountsSix) {
  MatchGame g;
  for (int n = 0; n < 4; ++n) {
    // The default grab puts the centre half a unit left of the finger and a quarter above it. For
    // n 0 that is (-6.5, 2.25), still inside the outline's -7 to -5 and 1 to 3.
    g.carry(n, -6.0f + 3 * n, 2);
    g.letGo();
  }
  EXPECT_EQ(GameManager::Instance().Count, 4);
  EXPECT_TRUE(g.engine.log().contains("4"));
  // Released on the very frame of the fifth match: it snaps back, uneaten.
  g.carry(4, 6, 2);
  EXPECT_EQ(GameManager::Instance().Count, 5);
  EXPECT_TRUE(g.thingThere(4));
  g.letGo();
  EXPECT_EQ(g.engine.require("Thing4").position(), (Vec3{6, -3, 0}));
  // Gives the Next object time to finish its way from x 12 to 4.17.
  g.seconds(1.1);
  EXPECT_FLOAT_EQ(g.engine.require("Next").position().x, 4.17f);
  // The fifth match must not log the 4 a second time.
  EXPECT_EQ(g.engine.log().count("4"), 1u);
  // Its next drop counts six and puts it away with the usual hit.
  g.carry(4, 6, 2);
  EXPECT_EQ(GameManager::Instance().Count, 6);
  EXPECT_FALSE(g.thingThere(4));
  EXPECT_TRUE(g.engine.log().contains("6"));
  EXPECT_EQ(g.engine.log().count("5"), 0u);  // the fifth celebrated instead of counting
}

}  // namespace
