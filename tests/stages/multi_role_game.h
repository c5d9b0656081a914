#pragma once
// A scene with what the multi-role drag's roles of four stages look up (the
// bowl's layers, the cream bowl's sound, the cones' effects, the balloon
// slots and rows, the presents' places and boxes, the praise), with
// stand-ins for the stage controllers that carry what the roles read.

#include <optional>
#include <string>

#include "input/drag/drag3.h"
#include "platform/media/audio_source.h"
#include "platform/registry.h"
#include "platform/sprites/sprite_renderer.h"
#include "stages/creaming/creaming_drag.h"
#include "stages/creaming/creaming_names.h"
#include "stages/decoration/decoration_drag.h"
#include "stages/decoration/decoration_names.h"
#include "stages/gift/gift_drag.h"
#include "stages/gift/gift_names.h"
#include "stages/kit/stage_kit.h"
#include "stages/mixing/mixing_names.h"
#include "support/game_fixture.h"

namespace multi_role {

using namespace platform;

// Stand-ins for the stage controllers that carry what the roles read.
class Decoration : public decoration::BalloonsPlaced {};
class Gifts : public gift::GiftTurn {};
class Creaming : public creaming::ConeState {
 public:
  std::optional<Vec3> home;  // where the stage says the cone belongs; none: where it was taken
  // Counts the calls to coneLetGo, so a test can tell one release from none or from two.
  int letGo = 0;
  // With home unset, a cone taken at (3, -3, 0) gets that same point back; once home is set, it is
  // returned whatever the point taken.
  Vec3 coneTaken(Vec3 at) override { return home.value_or(at); }
  void coneLetGo() override { ++letGo; }
};

// The text ends in a comma, so another object must follow it in the array. Names and tags go in
// unescaped, so a quote in one would break the JSON.
inline std::string thing(const std::string& name, const std::string& tag, float x, float y) {
  return R"({"name": ")" + name + R"(", "tag": ")" + tag + R"(", "position": [)" + std::to_string(x) + ", " +
         std::to_string(y) + R"(, 0], "components": [{"type": "SpriteRenderer", "sprite": "fx/small"},
         {"type": "BoxCollider", "size": [1.4, 1.4, 0.2]}, {"type": "Drag3"}]},)";
}
// The picture starts disabled, so the slot stays hidden until something enables its renderer.
inline std::string slot(const std::string& name, float x, float y) {
  return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", " + std::to_string(y) +
         R"(, 2], "components": [{"type": "SpriteRenderer", "sprite": "fx/slot", "enabled": false,
         "color": [1, 1, 1, 0.4]}]},)";
}
// The clip loops, so once started it plays on until something stops it. The particle system, when
// asked for, is added after the sound and starts idle.
inline std::string sounding(const std::string& name, bool particles = false, bool playing = false) {
  return R"({"name": ")" + name + R"(", "components": [{"type": "AudioSource", "clip": "tick", "loop": true,
         "playOnAwake": )" +
         (playing ? "true" : "false") + "}" +
         (particles ? R"(, {"type": "ParticleSystem", "playOnAwake": false, "looping": true, "rate": 10})" : "") +
         "]},";
}

struct PartyGame : testing_support::GameFixture {
  PartyGame() {
    // The scene text names these types, so they are registered before it is loaded.
    engine.registry().add<Decoration>("Decoration").field("A", &Decoration::A).field("B", &Decoration::B);
    engine.registry().add<Gifts>("Gifts").field("A", &Gifts::A);
    engine.registry().add<Creaming>("Creaming").field("B", &Creaming::B);
    files["art/fx/small.svg"] = testing_support::squareSvg();
    files["art/fx/slot.svg"] = testing_support::squareSvg(200);  // 2 x 2 units
    files["sounds/tick.wav"] = testing_support::tinyWav(22050);
    std::string s = R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"name": "Controllers", "components": [{"type": "Decoration"}, {"type": "Gifts"}, {"type": "Creaming"}]},)";
    using kit::numbered;
    namespace mix = mixing::names;
    namespace cream = creaming::names;
    namespace deco = decoration::names;
    namespace gifts = gift::names;
    // The nearest two of these centres are 3 apart and each box is 1.4 wide, so a press on a
    // centre meets one thing only.
    s += thing(mix::kSpoon, "Untagged", -2, 0) + thing(cream::kSpoon, "Untagged", 0, -3) +
         thing(cream::kCone, "Untagged", 3, -3) +
         thing(numbered(deco::kRoundBalloon, 1), numbered(deco::kRoundTag, 1), -6, 3) +
         thing(numbered(deco::kHeartBalloon, 2), numbered(deco::kHeartTag, 2), -6, -3) + thing(mix::kEgg, "Tag1", 0, 3);
    s += slot(numbered(deco::kRoundPlace, 1), 5, 3) + slot(numbered(deco::kHeartPlace, 2), 5, 0) +
         slot(numbered(gifts::kPlace, 1), -5, 0);
    // Bare objects at the mixing spoon's own x and y, one unit further from the camera.
    for (const char* layer : {mix::kBakingPowderLayer, mix::kFlourLayer, mix::kSaltLayer, mix::kEggLayer,
                              mix::kMilkLayer, mix::kButterInBowl})
      s += std::string(R"({"name": ")") + layer + R"(", "position": [-2, 0, 1]},)";
    // The animation and the jelly start disabled, so finding either enabled later means something
    // switched it on.
    s += std::string(R"({"name": ")") + mix::kBatter +
         R"(", "components": [{"type": "SpriteRenderer", "sprite": "fx/small"},
           {"type": "AnimationPlayer", "enabled": false, "clips": [{"name": "stir", "duration": 3}]},
           {"type": "JellyEffect", "enabled": false}]},)";
    // Only the spread sound plays from the start; the stirring and both pipings start silent.
    s += sounding(mix::kStirSound) + sounding(cream::kSpreadSound, false, true) +
         sounding(numbered(cream::kPiping, 1), true) + sounding(numbered(cream::kPiping, 2), true);
    for (int n = 1; n <= 4; ++n)
      s += std::string(R"({"name": ")") + numbered(gifts::kBox, n) + R"(", "position": [0, 8, 0]},)";
    for (const char* end : {gifts::kNext, gifts::kReplay, gifts::kRate})
      s += std::string(R"({"name": ")") + end + R"(", "position": [12, 0, 0]},)";
    // Both rows have children called B1 and B2, so a button must be reached through its row.
    for (const char* row : {deco::kRoundRow, deco::kHeartRow})
      s += std::string(R"({"name": ")") + row + R"(", "children": [
             {"name": "B1", "components": [{"type": "PivraButton", "enabled": false}]},
             {"name": "B2", "components": [{"type": "PivraButton", "enabled": false}]}]},)";
    s += R"({"name": "Sounds", "children": [)";
    // The comma goes before each object but the first, so the list closes without a trailing one.
    for (int k = 0; k < 9; ++k)
      s += std::string(k ? "," : "") + R"({"name": "s)" + std::to_string(k) +
           R"(", "components": [{"type": "AudioSource", "clip": "tick"}]})";
    // The json delimiter is needed because the name "last_2 (1)" holds a bracket followed by a
    // quote, which would end a plain raw string.
    s += R"json(]},
      {"name": "Hit_03", "components": [{"type": "ParticleSystem", "playOnAwake": false}]},
      {"name": "Amazing", "components": [{"type": "AudioSource", "clip": "tick"}]},
      {"name": "particle_1", "components": [{"type": "AudioSource", "clip": "tick"}]},
      {"name": "particles_set_1", "components": [{"type": "ParticleSystem", "playOnAwake": false}]},
      {"name": "last_2 (1)", "components": [{"type": "ParticleSystem", "playOnAwake": false}]}
    ]})json";
    EXPECT_TRUE(load(s)) << lastError();
    frames(1);
  }
  SceneObject& at(const std::string& name) { return engine.require(name); }
  bool sounds(const char* name) { return at(name).getComponent<AudioSource>().isPlaying(); }
  // Reads the enabled flag alone; the slot's 0.4 alpha plays no part.
  bool slotShown(const char* name) { return at(name).getComponent<SpriteRenderer>().isEnabled(); }
  // Takes world units, and runs a frame so that the press is handled before any move.
  void press(float x, float y) {
    input().pointerDown(screen(x, y));
    frames(1);
  }
  // The pointer jumps there in one go, then rests for n frames.
  void moveTo(float x, float y, int n = 1) {
    input().pointerMove(screen(x, y));
    frames(n);
  }
  // Releases at the pointer's last position, so letting go adds no movement.
  void letGo() {
    input().pointerUp(input().pointerPosition());
    frames(1);
  }
};

}  // namespace multi_role
