// The drag of four stages: the stirring spoon, the cream spoon, the piping
// cone, the balloons, the presents and the plain snap-back drag.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "input/button/pivra_button.h"
#include "input/drag/drag3.h"
#include "platform/animation/animation_player.h"
#include "platform/animation/particle_system.h"
#include "platform/media/audio_source.h"
#include "platform/media/audio_system.h"
#include "platform/registry.h"
#include "platform/sprites/sprite_effects.h"
#include "platform/sprites/sprite_renderer.h"
#include "shell/game_manager.h"
#include "stages/creaming/creaming_drag.h"
#include "stages/decoration/decoration_drag.h"
#include "stages/gift/gift_drag.h"
#include "support/game_fixture.h"

using namespace platform;
using testing_support::GameFixture;

namespace {

// Stand-ins for the stage controllers that carry what the drag reads.
class Decoration : public decoration::BalloonsPlaced {};
// Adds nothing of its own: the inherited A is the field that the scene type exposes and the test
// reads.
class Gifts : public gift::GiftTurn {};
// Answers the two calls the drag makes about the cone: where it should return to, and that it was
// released. The inherited B holds the number of the chosen cone.
class Creaming : public creaming::ConeState {
 public:
  std::optional<Vec3> home;  // where the stage says the cone belongs; none: where it was taken
  int letGo = 0;
  Vec3 coneTaken(Vec3 at) override { return home.value_or(at); }
  void coneLetGo() override { ++letGo; }
};

// Returns one JSON object with a trailing comma, so results can be joined but something must
// follow the last. Each thing gets the same components, so only its name, its tag and the stage's
// state can tell the roles apart. The collider reaches 0.7 from the centre, so a press half a unit
// off still hits.
std::string thing(const std::string& name, const std::string& tag, float x, float y) {
  return R"({"name": ")" + name + R"(", "tag": ")" + tag + R"(", "position": [)" + std::to_string(x) + ", " +
         std::to_string(y) + R"(, 0], "components": [{"type": "SpriteRenderer", "sprite": "fx/small"},
         {"type": "BoxCollider", "size": [1.4, 1.4, 0.2]}, {"type": "Drag3"}]},)";
}
// Lies at z 2, farther from the camera at z -10 than the things at z 0. The sprite starts disabled
// and at alpha 0.4, so a test can tell an untouched slot from a shown one and from a filled one at
// alpha 1.
std::string slot(const std::string& name, float x, float y) {
  return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", " + std::to_string(y) +
         R"(, 2], "components": [{"type": "SpriteRenderer", "sprite": "fx/slot", "enabled": false,
         "color": [1, 1, 1, 0.4]}]},)";
}
// The clip loops, so isPlaying() stays true until something stops the source; a short clip that
// ended by itself would prove nothing.
std::string sounding(const std::string& name, bool particles = false, bool playing = false) {
  return R"({"name": ")" + name + R"(", "components": [{"type": "AudioSource", "clip": "tick", "loop": true,
         "playOnAwake": )" + (playing ? "true" : "false") + "}" +
         (particles ? R"(, {"type": "ParticleSystem", "playOnAwake": false, "looping": true, "rate": 10})" : "") +
         "]},";
}

struct PartyGame : GameFixture {
  PartyGame() {
    engine.registry().add<Decoration>("Decoration").field("A", &Decoration::A).field("B", &Decoration::B);
    engine.registry().add<Gifts>("Gifts").field("A", &Gifts::A);
    engine.registry().add<Creaming>("Creaming").field("B", &Creaming::B);
    files["art/fx/small.svg"] = testing_support::squareSvg();
    files["art/fx/slot.svg"] = testing_support::squareSvg(200);  // 2 x 2 units
    files["sounds/tick.wav"] = testing_support::tinyWav(22050);
    std::string s = R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"name": "Controllers", "components": [{"type": "Decoration"}, {"type": "Gifts"}, {"type": "Creaming"}]},)";
    s += thing("spoon", "Untagged", -2, 0) + thing("Spoon1", "Untagged", 0, -3) +
         thing("face-1-piping", "Untagged", 3, -3) + thing("Ballon1", "T1", -6, 3) + thing("BallonA2", "A2", -6, -3) +
         thing("Egg", "Tag1", 0, 3);
    s += slot("b1", 5, 3) + slot("C2", 5, 0) + slot("Item1", -5, 0);
    for (const char* layer : {"BakingL", "FlourL", "SaltL", "EggL", "MilkL", "Butters"})
      s += std::string(R"({"name": ")") + layer + R"(", "position": [-2, 0, 1]},)";
    s += R"({"name": "Mix", "components": [{"type": "SpriteRenderer", "sprite": "fx/small"},
           {"type": "AnimationPlayer", "enabled": false, "clips": [{"name": "stir", "duration": 3}]},
           {"type": "JellyEffect", "enabled": false}]},)";
    s += sounding("MS") + sounding("shave-cream_M1OjT9Nd", false, true) + sounding("P1", true) + sounding("P2", true);
    // The box fronts wait at y 8, so one that has come down to its place is easy to tell apart.
    for (int n = 1; n <= 4; ++n)
      s += R"({"name": "Front)" + std::to_string(n) + R"(", "position": [0, 8, 0]},)";
    for (const char* end : {"Next", "Reply", "Rate"}) s += std::string(R"({"name": ")") + end + R"(", "position": [12, 0, 0]},)";
    // Both rows have children with the same names, so the tests reach a button through its row and
    // not by its own name.
    for (const char* row : {"ScroolBallons", "ScroolBallons1"})
      s += std::string(R"({"name": ")") + row + R"(", "children": [
             {"name": "B1", "components": [{"type": "PivraButton", "enabled": false}]},
             {"name": "B2", "components": [{"type": "PivraButton", "enabled": false}]}]},)";
    s += R"({"name": "Sounds", "children": [)";
    // Here the comma goes before each child but the first, since this list is closed right after
    // the loop.
    for (int k = 0; k < 9; ++k) s += std::string(k ? "," : "") + R"({"name": "s)" + std::to_string(k) +
                                     R"(", "components": [{"type": "AudioSource", "clip": "tick"}]})";
    // The raw string needs its own delimiter: the name "last_2 (1)" contains a bracket followed by
    // a quote, which would end a plain raw string.
    s += R"json(]},
      {"name": "Hit_03", "components": [{"type": "ParticleSystem", "playOnAwake": false}]},
      {"name": "Amazing", "components": [{"type": "AudioSource", "clip": "tick"}]},
      {"name": "particle_1", "components": [{"type": "AudioSource", "clip": "tick"}]},
      {"name": "particles_set_1", "components": [{"type": "ParticleSystem", "playOnAwake": false}]},
      {"name": "last_2 (1)", "components": [{"type": "ParticleSystem", "playOnAwake": false}]}
    ]})json";
    // An EXPECT, because ASSERT returns from the function and cannot be used in a constructor.
    // After a failed load the test therefore still goes on.
    EXPECT_TRUE(load(s)) << lastError();
    frames(1);
  }
  SceneObject& at(const std::string& name) { return engine.require(name); }
  bool sounds(const char* name) { return at(name).getComponent<AudioSource>().isPlaying(); }
  bool slotShown(const char* name) { return at(name).getComponent<SpriteRenderer>().isEnabled(); }
  void press(float x, float y) {
    input().pointerDown(screen(x, y));
    frames(1);
  }
  // With n above 1 the further frames run with the finger at rest on the new point.
  void moveTo(float x, float y, int n = 1) {
    input().pointerMove(screen(x, y));
    frames(n);
  }
  // Releases at the pointer's last position, so letting go adds no movement of its own.
  void letGo() {
    input().pointerUp(input().pointerPosition());
    frames(1);
  }
};

TEST(MultiRoleDrag, ThePlainDragFollowsAtItsGrabPointAndSnapsBack) {
  PartyGame g;
  g.press(0.5f, 3);  // the egg, half a unit right of its centre
  // The grab was 0.5 right of the centre, so a finger at -1.5 puts the centre at -2. In y the grab
  // was centred, and the egg follows to 1 exactly.
  g.moveTo(-1.5f, 1, 3);
  EXPECT_NEAR(g.at("Egg").position().x, -2, 1e-3);
  EXPECT_NEAR(g.at("Egg").position().y, 1, 1e-3);
  g.letGo();
  EXPECT_EQ(g.at("Egg").position(), (Vec3{0, 3, 0}));
  EXPECT_EQ(g.engine.log().errorCount(), 0u);
}

TEST(MultiRoleDrag, TheSpoonStaysInItsBoxAndStirsEveryHeldFrameUntilLetGo) {
  PartyGame g;
  auto& mix = g.at("Mix");
  g.press(-2, 0);
  struct Case {
    Vec2 finger, spoon;
  };
  // The box runs from -3.2 to -1.28 in x and from -0.33 to 0.2 in y, and each axis is clamped by
  // itself: a finger at (-9, 4) gives (-3.2, 0.2), while (-2.1, 0.1) lies inside and is kept. The
  // spoon was pressed at its centre, so no grab offset enters the numbers.
  for (const Case c : {Case{{0, 0}, {-1.28f, 0}}, Case{{-9, 4}, {-3.2f, 0.2f}}, Case{{-2.5f, -3}, {-2.5f, -0.33f}},
                       Case{{-2.1f, 0.1f}, {-2.1f, 0.1f}}}) {
    g.moveTo(c.finger.x, c.finger.y);
    EXPECT_NEAR(g.at("spoon").position().x, c.spoon.x, 1e-4);
    EXPECT_NEAR(g.at("spoon").position().y, c.spoon.y, 1e-4);
    EXPECT_TRUE(mix.getComponent<AnimationPlayer>().isEnabled());
    EXPECT_TRUE(mix.getComponent<JellyEffect>().isEnabled());
    EXPECT_TRUE(g.sounds("MS"));
  }
  EXPECT_EQ(g.at("FlourL").localScale(), (Vec3{0, 0, 0}));
  EXPECT_EQ(g.engine.find("Butters"), nullptr);
  // Held still, it goes on stirring; a new layer is flattened at once.
  g.at("MilkL").setLocalScale({1, 1, 1});
  g.frames(30);
  EXPECT_EQ(g.at("MilkL").localScale(), (Vec3{0, 0, 0}));
  EXPECT_TRUE(g.sounds("MS"));
  g.letGo();
  EXPECT_EQ(g.at("spoon").position(), (Vec3{-2, 0, 0}));
  EXPECT_FALSE(mix.getComponent<AnimationPlayer>().isEnabled());
  EXPECT_FALSE(mix.getComponent<JellyEffect>().isEnabled());
  EXPECT_FALSE(g.sounds("MS"));
  EXPECT_EQ(g.engine.log().errorCount(), 0u);  // the butter, gone, is skipped
}

TEST(MultiRoleDrag, TheCreamSpoonFallsSilentAndTheConePipesWithTheChosenCone) {
  PartyGame g;
  g.press(0, -3);
  g.moveTo(1, -2);
  // This source already plays on awake, so the line shows only that it sounds during the drag. The
  // change to look for is the silence after the release.
  EXPECT_TRUE(g.sounds("shave-cream_M1OjT9Nd"));
  g.letGo();
  EXPECT_FALSE(g.sounds("shave-cream_M1OjT9Nd"));

  // No cone chosen yet: the cone moves and pipes nothing, and nothing is looked up.
  g.press(3, -3);
  g.moveTo(2, -2);
  g.letGo();
  EXPECT_EQ(g.engine.log().errorCount(), 0u);

  // With cone 2 chosen, the press alone must start the sound and particles of P2 and leave P1
  // quiet.
  g.at("Controllers").getComponent<Creaming>().B = 2;
  g.press(3, -3);
  EXPECT_TRUE(g.sounds("P2"));
  EXPECT_TRUE(g.at("P2").getComponent<ParticleSystem>().isPlaying());
  EXPECT_FALSE(g.sounds("P1"));
  g.letGo();
  EXPECT_FALSE(g.sounds("P2"));
  // Asks about emission, since particles that are already out may live on after the system is told
  // to stop.
  EXPECT_FALSE(g.at("P2").getComponent<ParticleSystem>().isEmitting());

  // Another cone chosen while this one is held: let go, the effect it pipes with stops.
  auto& stage = g.at("Controllers").getComponent<Creaming>();
  g.press(3, -3);
  // The number changes in mid-hold. A release that looked the effect up by the new number would
  // stop P1 and leave P2 running.
  stage.B = 1;
  g.letGo();
  EXPECT_FALSE(g.sounds("P2"));
  EXPECT_FALSE(g.at("P2").getComponent<ParticleSystem>().isEmitting());
  EXPECT_FALSE(g.sounds("P1"));

  // Let go, the cone goes where the stage says it belongs, and the stage hears of it.
  stage.home = Vec3{4, -1, 0};
  // Earlier releases in this test were counted too, so only the increase is compared.
  const int before = stage.letGo;
  // Pressed off centre and released at (2, -2), the cone must still land exactly on the stage's
  // position: neither the grab offset nor the path may leak into it.
  g.press(3.3f, -3.2f);
  g.moveTo(2, -2);
  g.letGo();
  EXPECT_EQ(g.at("face-1-piping").position(), (Vec3{4, -1, 0}));
  EXPECT_EQ(stage.letGo, before + 1);
}

TEST(MultiRoleDrag, ABalloonOnTheEdgeOfItsSlotSnapsBackAndTurnsUpright) {
  PartyGame g;
  // Set before the press, because the press shows the slot that belongs to the chosen number: 1
  // goes with b1 here, and Ballon2 = 2 goes with C2 in the next test.
  GameManager::Instance().Ballon1 = 1;
  g.press(-6, 3);
  EXPECT_TRUE(g.slotShown("b1"));
  // Just over a second, enough for the held balloon to finish its turn to 90 degrees.
  g.seconds(1.1);
  EXPECT_NEAR(g.at("Ballon1").eulerAngles().z, 90, 0.05);
  // Move the slot so that its left edge lies exactly under the balloon, then hold still there.
  g.at("b1").setPosition({12, 3, 2});
  g.moveTo(4, 3);
  const float x = g.at("Ballon1").position().x;
  SceneObject& b1 = g.at("b1");
  // The slot is 2 units wide, so a centre at x + 1 puts its left edge near x, but rounding can
  // miss by a hair. The loop moves the centre to the neighbouring float, up when the edge is too
  // low and down when it is too high, for at most 16 tries.
  float slotX = x + 1;
  for (int i = 0; i < 16 && b1.getComponent<SpriteRenderer>().worldBounds().min.x != x; ++i) {
    slotX = std::nextafter(slotX, b1.getComponent<SpriteRenderer>().worldBounds().min.x < x ? 100.0f : -100.0f);
    b1.setPosition({slotX, 3, 2});
  }
  // An ASSERT, because without an exact hit the rest would no longer test the edge itself.
  ASSERT_EQ(b1.getComponent<SpriteRenderer>().worldBounds().min.x, x);
  g.frames(2);
  // Touching the edge does not count as inside: after two frames the balloon has not been placed.
  EXPECT_TRUE(g.engine.find("Ballon1"));
  g.letGo();
  EXPECT_EQ(g.at("Ballon1").position(), (Vec3{-6, 3, 0}));
  EXPECT_FALSE(g.slotShown("b1"));
  g.seconds(1.1);
  // The angle may come back just under 360. The remainder turns 359.98 into -0.02, which is within
  // the tolerance.
  EXPECT_NEAR(std::remainder(g.at("Ballon1").eulerAngles().z, 360.0f), 0, 0.05);
  EXPECT_EQ(g.at("Controllers").getComponent<Decoration>().A, 0);
}

TEST(MultiRoleDrag, ABalloonInsideItsSlotIsPlacedAndWakesItsRowOnlyWhileTheRowHasRoom) {
  struct Case {
    const char* balloon;
    Vec2 from, slot;
    int placedBefore;
    bool placed;
  };
  // A counts the first row and B the second. With 3 placed there is room for a fourth; with 4
  // placed the count still goes up to 5, but the balloon stays in hand and the row's button stays
  // off.
  for (const Case c : {Case{"Ballon1", {-6, 3}, {5, 3}, 0, true}, Case{"Ballon1", {-6, 3}, {5, 3}, 4, false},
                       Case{"BallonA2", {-6, -3}, {5, 0}, 3, true}}) {
    SCOPED_TRACE(std::string(c.balloon) + " after " + std::to_string(c.placedBefore));
    PartyGame g;
    GameManager::Instance().Ballon1 = 1;
    GameManager::Instance().Ballon2 = 2;
    const bool firstRow = std::string(c.balloon) == "Ballon1";
    auto& deco = g.at("Controllers").getComponent<Decoration>();
    (firstRow ? deco.A : deco.B) = c.placedBefore;
    g.press(c.from.x, c.from.y);
    g.moveTo(c.slot.x, c.slot.y);
    EXPECT_EQ(firstRow ? deco.A : deco.B, c.placedBefore + 1);  // counted whenever it reaches its slot
    EXPECT_EQ(g.engine.find(c.balloon) == nullptr, c.placed);
    const char* row = firstRow ? "ScroolBallons" : "ScroolBallons1";
    // The buttons are loaded disabled, so an enabled second child shows that the row was woken.
    EXPECT_EQ(g.at(row).child(1).getComponent<PivraButton>().isEnabled(), c.placed);
    if (c.placed) {
      EXPECT_FLOAT_EQ(g.at(firstRow ? "b1" : "C2").getComponent<SpriteRenderer>().color.a, 1);
    }
    // In the placed cases the held balloon is already gone, so this release happens with nothing
    // in hand.
    g.letGo();
  }
}

TEST(MultiRoleDrag, FourPresentsEmptyTheirBoxesOneByOneAndBringTheEndButtons) {
  PartyGame g;
  auto& gifts = g.at("Controllers").getComponent<Gifts>();
  // One slot object serves all four rounds. It is renamed to match the present's number before
  // each press, and the reference stays good because the object itself remains.
  SceneObject& place = g.at("Item1");
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    // Each new present comes out of box n; the stage hands it a drag.
    GameManager::Instance().Count = n;
    SceneObject& present = g.engine.createObject("Gift" + std::to_string(n));
    present.setTag("I" + std::to_string(n));
    present.setPosition({6, -3, 0});
    present.addComponent<BoxCollider>().setSize({1.4f, 1.4f, 0.2f});
    present.addComponent<Drag3>();
    place.setName("Item" + std::to_string(n));
    // Lets the new present and the renamed slot go through a frame before the finger comes down.
    g.frames(1);
    g.press(6, -3);
    EXPECT_TRUE(g.slotShown(("Item" + std::to_string(n)).c_str()));
    g.moveTo(-5, 0);
    g.frames(1);
    // The turn moves on by one with each placed present, so it stands at 5 after the fourth.
    EXPECT_EQ(gifts.A, n + 1);
    EXPECT_EQ(g.engine.find("Front" + std::to_string(n)), nullptr);
    g.letGo();
    // The next front comes down after each of the first three presents; after the fourth there is
    // none left to wait for.
    if (n < 4) {
      g.seconds(1.1);
      EXPECT_NEAR(g.at("Front" + std::to_string(n + 1)).position().y, -0.97f, 1e-4);
    }
  }
  // Sampled before the buttons' delay is over, so they must still be at x 12. The further 1.25 s
  // make 2.1 s in all, enough for the delay and the move.
  g.seconds(0.85);
  EXPECT_FLOAT_EQ(g.at("Reply").position().x, 12);  // the end buttons wait a second
  g.seconds(1.25);
  for (const char* end : {"Next", "Reply", "Rate"}) EXPECT_FLOAT_EQ(g.at(end).position().x, -3.55f) << end;
  int praised = 0;
  // Counts the starts of this one sound over the whole test: the praise comes once for all four
  // presents, not once for each.
  for (const auto& e : AudioSystem::of(g.engine).events()) praised += e.object == "Amazing" && e.kind == AudioEventKind::Play;
  EXPECT_EQ(praised, 1);
  EXPECT_EQ(g.engine.log().errorCount(), 0u);
}

}  // namespace
