// The matching things' role of the tool drag: a thing counts only strictly
// inside its own outline, and the fifth celebrates.

#include <gtest/gtest.h>

#include <string>

#include "input/drag/drag.h"
#include "platform/sprites/sprite_renderer.h"
#include "shell/game_manager.h"
#include "stages/matching/matching_names.h"
#include "support/game_fixture.h"

using namespace platform;
using testing_support::GameFixture;
namespace names = matching::names;

namespace {

struct MatchGame : GameFixture {
  MatchGame() {
    files["art/match/thing.svg"] = testing_support::squareSvg();
    files["art/match/outline.svg"] = testing_support::squareSvg(200);  // 2 x 2 units
    files["sounds/cheer.wav"] = testing_support::tinyWav();
    std::string things, outlines, cheers;
    for (int n = 0; n < 5; ++n) {
      const std::string x = std::to_string(-6 + 3 * n);
      const std::string tag = names::kThingTag + std::to_string(n), outline = names::kPicture + std::to_string(n);
      things += R"({"name": "Thing)" + std::to_string(n) + R"(", "tag": ")" + tag + R"(", "position": [)" + x +
                R"(, -3, 0], "components": [{"type": "SpriteRenderer", "sprite":
                "match/thing"}, {"type": "BoxCollider", "size": [1.4, 1.4, 0.2]}, {"type": "Drag"}]},)";
      outlines += R"({"name": ")" + outline + R"(", "position": [)" + x +
                  R"(, 2, 1], "components": [{"type": "SpriteRenderer", "sprite": "match/outline",
                  "color": [1, 1, 1, 0.3]}]},)";
    }
    for (int k = 0; k < 9; ++k)
      cheers += std::string(k ? "," : "") + R"({"name": "c)" + std::to_string(k) +
                R"(", "components": [{"type": "AudioSource", "clip": "cheer"}]})";
    EXPECT_TRUE(load(R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      )" + things + outlines +
                     R"(
      {"name": "Sounds", "children": [)" +
                     cheers + R"json(]},
      {"name": "Next", "position": [12, -3.5, 0]},
      {"name": "Amazing", "components": [{"type": "AudioSource", "clip": "cheer"}]},
      {"name": "particle_1", "components": [{"type": "AudioSource", "clip": "cheer"}]},
      {"name": "particles_set_1", "components": [{"type": "ParticleSystem", "playOnAwake": false}]},
      {"name": "last_2 (1)", "components": [{"type": "ParticleSystem", "playOnAwake": false}]},
      {"name": "Hit_03", "components": [{"type": "ParticleSystem", "playOnAwake": false}]}
    ]})json"))
        << lastError();
    frames(1);
  }
  float outlineAlpha(int n) {
    return engine.require(names::kPicture + std::to_string(n)).getComponent<SpriteRenderer>().color.a;
  }
  bool thingThere(int n) { return engine.find("Thing" + std::to_string(n)) != nullptr; }
  // Picks thing n up `grab` off its centre and holds the finger over a
  // point, one frame of drag there.
  void carry(int n, float x, float y, Vec2 grab = {0.5f, -0.25f}) {
    input().pointerDown(screen(-6.0f + 3 * n + grab.x, -3 + grab.y));
    frames(1);
    input().pointerMove(screen(x, y));
    frames(1);
  }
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
  for (const Case c :
       {Case{"inside its own", 1, -3, 2, true}, Case{"on its left edge", 1, -4, 2, false, {0, -0.25f}},
        Case{"on its top edge", 1, -3, 3, false, {0.5f, 0}}, Case{"just inside the corner", 1, -3.99f, 2.99f, true},
        Case{"inside another's", 1, 0, 2, false}, Case{"nowhere near", 1, 0, -1, false},
        Case{"held by its top, finger over the outline, centre below it", 1, -3.6f, 0.6f, false, {0.6f, 0.6f}},
        Case{"held by its foot, finger below the outline, centre inside", 1, -2.9f, 1.2f, true, {-0.6f, -0.6f}}}) {
    SCOPED_TRACE(c.what);
    MatchGame g;
    g.carry(c.thing, c.x + c.grab.x, c.y + c.grab.y, c.grab);
    g.frames(1);
    EXPECT_EQ(GameManager::Instance().Count, c.counts ? 1 : 0);
    EXPECT_EQ(g.thingThere(c.thing), !c.counts);
    EXPECT_FLOAT_EQ(g.outlineAlpha(c.thing), c.counts ? 1.0f : 0.3f);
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
  g.seconds(1.1);
  EXPECT_FLOAT_EQ(g.engine.require(names::kNext).position().x, 4.17f);
  EXPECT_EQ(g.engine.log().count("4"), 1u);
  // Its next drop counts six and puts it away with the usual hit.
  g.carry(4, 6, 2);
  EXPECT_EQ(GameManager::Instance().Count, 6);
  EXPECT_FALSE(g.thingThere(4));
  EXPECT_TRUE(g.engine.log().contains("6"));
  EXPECT_EQ(g.engine.log().count("5"), 0u);  // the fifth celebrated instead of counting
}

}  // namespace
