// The bath tools' roles of the tool drag: every tag's rule on press, drag
// and release.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "input/drag/drag.h"
#include "platform/animation/particle_system.h"
#include "platform/media/audio_source.h"
#include "platform/sprites/sprite_renderer.h"
#include "stages/bath/bath_names.h"
#include "support/game_fixture.h"

using namespace platform;
using testing_support::GameFixture;
namespace names = bath::names;

namespace {

// Builds the JSON of one tool. `extra` is spliced into the component list right after Drag, so it
// must start with a comma or be empty. The "Effect" child has to stay the first child, because
// effectOn() looks it up by index, and its particles wait until something starts them.
std::string tool(const char* name, const char* tag, float x, float y, const char* extra = "") {
  return std::string(R"({"name": ")") + name + R"(", "tag": ")" + tag + R"(", "position": [)" + std::to_string(x) +
         ", " + std::to_string(y) + R"(, 0], "components": [{"type": "SpriteRenderer", "sprite": "tools/square"},
           {"type": "BoxCollider", "size": [1.5, 1.5, 0.2]}, {"type": "Drag"})" +
         extra + R"(],
         "children": [{"name": "Effect", "components": [
           {"type": "ParticleSystem", "playOnAwake": false, "looping": true, "duration": 1, "rate": 20},
           {"type": "AudioSource", "clip": "spray", "loop": true}]}]})";
}

// A scene with one tool for each tag, set far enough apart that their 1.5-wide colliders don't
// overlap. The shower's two roles are two separate objects here, "Hose" being the second, so
// either can be tried without playing through the stage.
struct ToolGame : GameFixture {
  ToolGame() {
    // Pictures and sounds must be in the file table before load(), since the scene text refers to
    // them by name.
    for (const char* art : {"square", "towel_held", "towel_rest"})
      files["art/tools/" + std::string(art) + ".svg"] = testing_support::squareSvg();
    for (const char* clip : {"spray", "rub", "cheer"})
      files["sounds/" + std::string(clip) + ".wav"] = testing_support::tinyWav(22050);
    EXPECT_TRUE(load(R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      )" + tool(names::kShampoo, names::kShampooTag, -5, 2) +
                     "," + tool(names::kShower, names::kShowerFoamTag, 0, 2) + "," +
                     tool("Hose", names::kShowerBubblesTag, 5, 2) + "," + tool(names::kSoap, names::kSoapTag, 5, -2) +
                     "," +
                     tool(names::kTowel, names::kTowelTag, -5, -2, R"(, {"type": "AudioSource", "clip": "rub"})") + R"(,
      {"name": "FaceRub", "components": [{"type": "AudioSource", "clip": "rub", "loop": true, "playOnAwake": true}]},
      {"name": "Towels", "components": [{"type": "towelSscript", "Change": ["tools/towel_held", "tools/towel_rest"]}]}
    ]})"))
        << lastError();
    frames(1);
  }
  SceneObject& at(const char* name) { return engine.require(name); }
  // True only when the particles and the sound are both playing.
  bool effectOn(const char* name) {
    SceneObject& e = at(name).child(0);
    return e.getComponent<ParticleSystem>().isPlaying() && e.getComponent<AudioSource>().isPlaying();
  }
};

// The soap and the towel carry an "Effect" child as well, so for them the test shows that the drag
// leaves it still.
TEST(ToolDrag, EachToolPlaysItsEffectWhileHeldAndGoesBackWhereItWasPickedUp) {
  struct Case {
    const char* name;
    Vec2 at;
    bool sprays;
  };
  for (const Case c :
       {Case{names::kShampoo, {-5, 2}, true}, Case{names::kShower, {0, 2}, true}, Case{"Hose", {5, 2}, true},
        Case{names::kSoap, {5, -2}, false}, Case{names::kTowel, {-5, -2}, false}}) {
    SCOPED_TRACE(c.name);
    ToolGame g;
    // Grabbed 0.4 right of its centre, the tool keeps that offset under the finger.
    g.input().pointerDown(g.screen(c.at.x + 0.4f, c.at.y));
    g.frames(1);
    g.input().pointerMove(g.screen(1.4f, -0.5f));
    g.frames(2);
    Vec3 held = g.at(c.name).position();
    // The finger is at 1.4 and the grab was 0.4 right of the centre, so the tool's centre belongs
    // at 1.0.
    EXPECT_NEAR(held.x, 1.0f, 1e-3);
    EXPECT_NEAR(held.y, -0.5f, 1e-3);
    EXPECT_FLOAT_EQ(held.z, 0);
    EXPECT_EQ(g.effectOn(c.name), c.sprays);
    g.input().pointerUp(g.screen(1.4f, -0.5f));
    g.frames(1);
    // The target is the place the tool had at the press, compared exactly; neither the finger's
    // last position nor the grab offset may leave a trace.
    EXPECT_EQ(g.at(c.name).position(), (Vec3{c.at.x, c.at.y, 0}));
    EXPECT_FALSE(g.effectOn(c.name));
  }
}

TEST(ToolDrag, TheBottleAddsItsTiltToAnyStartAndAlwaysStandsUprightAgain) {
  for (float start : {0.0f, 30.0f, -120.0f}) {
    SCOPED_TRACE(start);
    ToolGame g;
    SceneObject& bottle = g.at(names::kShampoo);
    bottle.setEulerAngles({0, 0, start});
    g.input().pointerDown(g.screen(-5, 2));
    // Longer than the half-second tilt, so the angle has settled.
    g.seconds(0.6);
    // std::remainder folds the difference into -180 to 180, so angles a full turn apart count as
    // equal. From -120 the target is -167.4; read back as 192.6, the difference of 360 becomes 0.
    float tilt = std::remainder(bottle.eulerAngles().z - (start - 47.4f), 360.0f);
    EXPECT_NEAR(tilt, 0, 0.05);
    g.input().pointerUp(g.screen(-5, 2));
    g.seconds(0.6);
    // Upright means angle 0, not the start angle: a bottle that began at 30 also ends at 0.
    EXPECT_NEAR(std::remainder(bottle.eulerAngles().z, 360.0f), 0, 0.05);
  }
}

TEST(ToolDrag, AQuickReleaseTurnsTheBottleUprightEvenWhileItStillTilts) {
  ToolGame g;
  g.tap(-5, 2);  // the tilt has 0.5 s to go when the turn back starts
  // Outlasts the rest of the tilt, so a tilt still running beside the turn back would show in the
  // final angle.
  g.seconds(0.7);
  EXPECT_NEAR(std::remainder(g.at(names::kShampoo).eulerAngles().z, 360.0f), 0, 0.05);
}

TEST(ToolDrag, TheTowelShowsItsHeldPictureAndPlaysItsSoundWhenLaidDown) {
  ToolGame g;
  auto& picture = g.at(names::kTowel).getComponent<SpriteRenderer>();
  g.input().pointerDown(g.screen(-5, -2));
  g.frames(2);
  // The pictures come from the "Towels" object's Change list: its first entry while held, its
  // second once laid down.
  EXPECT_EQ(picture.sprite.name(), "tools/towel_held");
  g.input().pointerUp(g.screen(-5, -2));
  g.frames(1);
  EXPECT_EQ(picture.sprite.name(), "tools/towel_rest");
  // This is the towel's own AudioSource, passed in through `extra`, not the one on its "Effect"
  // child.
  EXPECT_TRUE(g.at(names::kTowel).findComponent<AudioSource>()->isPlaying());
}

// The looping rub sound starts with the scene. The tap at x 0 reaches the foam shower and the one
// at x 5 the bubble shower, and only the second may silence it.
TEST(ToolDrag, TheShowerInItsSecondRoleAlsoStopsTheRubbing) {
  ToolGame g;
  auto& rub = g.at(names::kRubSound).getComponent<AudioSource>();
  EXPECT_TRUE(rub.isPlaying());
  g.tap(0, 2);  // the first role leaves it alone
  EXPECT_TRUE(rub.isPlaying());
  g.tap(5, 2);
  EXPECT_FALSE(rub.isPlaying());
}

TEST(ToolDrag, WorksWhenAddedWhileTheSceneRuns) {
  ToolGame g;
  SceneObject& late = g.engine.createObject("Late");
  // The tag is in place before Drag is added, so the component finds its role whenever it first
  // looks.
  late.setTag(names::kSoapTag);
  late.setPosition({0, -3, 0});
  late.addComponent<BoxCollider>().setSize({1.5f, 1.5f, 0.2f});
  late.addComponent<Drag>();
  // One frame passes between adding the components and the press.
  g.frames(1);
  g.input().pointerDown(g.screen(0, -3));
  g.frames(1);
  g.input().pointerMove(g.screen(2, -3));
  g.frames(1);
  // Pressed at its centre, the object has no grab offset and lands right under the finger at x 2.
  EXPECT_NEAR(late.position().x, 2, 1e-3);
  g.input().pointerUp(g.screen(2, -3));
  g.frames(1);
  EXPECT_EQ(late.position(), (Vec3{0, -3, 0}));
}

}  // namespace
