// The mixing stage as it ships: the scene holds everything its code looks up,
// and a finger alone pours the seven packets in turn, stirs the batter and
// goes on to the oven.

#include <gtest/gtest.h>

#include <cmath>

#include "input/drag/drag3.h"
#include "platform/animation/animation_player.h"
#include "platform/animation/particle_system.h"
#include "platform/media/audio_source.h"
#include "platform/media/audio_system.h"
#include "platform/physics/collider.h"
#include "platform/sprites/sprite_effects.h"
#include "platform/sprites/sprite_renderer.h"
#include "stages/kit/stage_hint.h"
#include "stages/mixing/mixing_col.h"
#include "stages/mixing/mixing_names.h"
#include "stages/mixing/mixing_script.h"
#include "stages/mixing/stop_ani.h"
#include "stages/shipped_stage.h"

using namespace platform;
namespace names = mixing::names;

namespace {

// Loads the shipped "Mixing" scene and checks it twice over: once at rest, for the objects,
// components and starting states that the stage depends on, and then in play, by a simulated
// finger. The packet table drives both the scene check and the full playthrough, so its order
// matters. MixingPlay steps the engine frame by frame and samples how many packets can be taken.
// Results are read from outside the stage: the log gains a packet's tag when it reaches the bowl,
// and scales, positions and audio events show the rest.
struct Packet {
  const char* name;
  const char* tag;
  bool pours;
};
// Entry i must be child i of the table. The order is the turn order, not that of the tag numbers:
// Milk with Tag5 comes before Sugar with Tag4. The last field parts the packets that carry a pour
// effect in child 0 from the egg and the butter plate, which leave the scene once used.
const Packet kPackets[] = {{"BakingPowder", "Tag0", true},
                           {"Flour", "Tag1", true},
                           {"Salt", "Tag3", true},
                           {"Milk", "Tag5", true},
                           {"Sugar", "Tag4", true},
                           {"Egg", "Tag6", false},
                           {names::kButterPlate, names::kButterTag, false}};
// Expected at zero scale in the fresh scene and at {1, 1, 0} once every packet is in. The butter
// is not among them: it is checked through its own object in the bowl.
const char* const kLayers[] = {"BakingL", "FlourL", "SaltL", "MilkL", "EggL"};

// Looks through the events of each clip, so it does not matter which clip sends the message. A
// player without clips or events gives false.
bool hasEvent(const AnimationPlayer& player, const char* message) {
  for (const AnimationClip& clip : player.clips())
    for (const AnimationEvent& e : clip.events)
      if (e.message == message) return true;
  return false;
}

TEST(MixingShipped, TheSceneHoldsWhatTheStageLooksUp) {
  stage_test::ShippedStage g("Mixing");
  SceneObject& table = g.at(names::kTable);
  const auto& script = g.engine.requireComponent<MixingScript>();
  // One landing spot for each child. With fewer spots the opening would stop early and log an
  // error.
  EXPECT_EQ(script.Itpst.size(), table.childCount());
  for (std::size_t i = 0; i < std::size(kPackets); ++i) {
    const Packet& p = kPackets[i];
    SCOPED_TRACE(p.name);
    SceneObject& o = table.child(i);
    EXPECT_EQ(o.name(), p.name) << "the packets hop in their order";
    EXPECT_EQ(o.tag(), p.tag);
    EXPECT_NE(o.findComponent<ShineEffect>(), nullptr);
    EXPECT_NE(o.findComponent<Drag3>(), nullptr);
    // Just child 0 starts with its collider and shine on; the other six wait for their turn.
    const bool first = i == 0;
    EXPECT_EQ(o.getComponent<BoxCollider>().isEnabled(), first);
    EXPECT_EQ(o.getComponent<ShineEffect>().isEnabled(), first);
    if (p.pours) {
      EXPECT_NE(o.child(0).findComponent<ParticleSystem>(), nullptr);
      EXPECT_NE(o.child(0).findComponent<AudioSource>(), nullptr);
    }
  }
  // The clip sends StopEgg and StopAni has the method of that name, so the egg needs both. Its
  // player starts disabled, or the event could come before the egg is used.
  EXPECT_TRUE(hasEvent(g.at(names::kEgg).getComponent<AnimationPlayer>(), "StopEgg"));
  EXPECT_NE(g.at(names::kEgg).findComponent<StopAni>(), nullptr);
  EXPECT_FALSE(g.at(names::kEgg).getComponent<AnimationPlayer>().isEnabled());
  EXPECT_NE(g.at(names::kButterPlate).child(0).findComponent<SpriteRenderer>(), nullptr);

  SceneObject& bowl = g.at(names::kBowl);
  const auto& col = bowl.getComponent<MixingCol>();
  EXPECT_TRUE(col.powder && col.MilkOpen && col.SugarOpen);
  // Compares addresses, so the script's reference must lead to this very object and not to another
  // of the same name.
  EXPECT_EQ(col.Butteeeerss.get(), g.engine.findPath("bowl/Butters"));
  EXPECT_FALSE(col.Butteeeerss->activeSelf());
  EXPECT_TRUE(bowl.getComponent<BoxCollider>().isTrigger());
  for (const char* layer : kLayers) {
    SCOPED_TRACE(layer);
    EXPECT_EQ(g.at(layer).localScale(), Vec3());
    EXPECT_NE(g.at(layer).findComponent<SpriteRenderer>(), nullptr);
  }
  SceneObject& mix = g.at(names::kBatter);
  EXPECT_TRUE(hasEvent(mix.getComponent<AnimationPlayer>(), "StopMixing"));
  EXPECT_FALSE(mix.getComponent<AnimationPlayer>().isEnabled());
  EXPECT_FALSE(mix.getComponent<JellyEffect>().isEnabled());
  EXPECT_NE(mix.findComponent<StopAni>(), nullptr);
  EXPECT_NE(g.at(names::kSpoon).findComponent<Drag3>(), nullptr);
  // The absolute value lets the spoon wait on either side. It must be beyond 11.6 here, and the
  // playthrough later expects it within 8.4.
  EXPECT_GT(std::fabs(g.at(names::kSpoon).position().x), 11.1f + 0.5f) << "out of reach until the butter is in";
  for (const char* sound : {"break", "MS"}) EXPECT_NE(g.at(sound).findComponent<AudioSource>(), nullptr) << sound;
  EXPECT_TRUE(g.at(names::kStirSound).getComponent<AudioSource>().loop);
  stage_test::expectButtonsReachTheirTargets(g.engine);
}

// mostLive is raised in watch() alone, so frames that the base class steps by itself, as in a
// drag, are not sampled.
struct MixingPlay : stage_test::ShippedStage {
  MixingPlay() : ShippedStage("Mixing") {}
  int mostLive = 0;  // the most packets that could be taken at once, over the whole play
  void watch(double secs) {
    const double end = engine.clock().time + secs;
    // Runs whole frames until the clock reaches the end. The 1e-6 keeps rounding in the clock from
    // adding one frame too many, and a negative time runs no frame at all.
    while (engine.clock().time + 1e-6 < end) {
      frames(1);
      int live = 0;
      // Each frame looks the packets up afresh, because used ones can leave the scene; a missing
      // packet or collider simply does not count.
      for (const Packet& p : kPackets)
        if (SceneObject* o = engine.find(p.name))
          if (auto* box = o->findComponent<BoxCollider>(); box && box->isLive()) ++live;
      mostLive = std::max(mostLive, live);
    }
  }
  // Reads the position at the moment of the call, so it grabs the packet wherever it is now,
  // slightly above its centre, and brings it to (-2.2, 0.8) over the bowl.
  void carry(const char* name) {
    const Vec3 at = this->at(name).position();
    drag(at.x, at.y + 0.1f, -2.2f, 0.8f, 0.8);
  }
  Vec3 worldOf(const char* name) { return at(name).position(); }
};

// The first packet is taken while it hops onto the table: a quick swipe
// pours it, and one held past the end of its hop and dropped aside lands on
// its place on the table, not in the air where it was caught.
TEST(MixingShipped, APacketTakenOnItsHopIsTheFingersAndGoesBackToItsPlaceWhenDroppedAside) {
  {
    // The inner scope ends this game before the second one is created below.
    MixingPlay g;
    // Loading may already have used some time, so the wait is what is left until 0.75 s. The first
    // packet lands at about 1 s, so it is still in the air.
    g.watch(0.75 - g.engine.clock().time);  // half way through its hop
    const Vec3 caught = g.worldOf(names::kBakingPowder);
    EXPECT_GT(caught.y, 0) << "in the air";
    g.drag(caught.x - 0.2f, caught.y + 0.2f, -2.2f, 0.8f, 0.2);
    ASSERT_TRUE(g.engine.log().contains(names::kBakingPowderTag)) << "swiped straight into the bowl";
    // Long enough for the pour to finish and the turn to pass on, which is why the flour's
    // collider is expected to be live afterwards.
    g.watch(5.3);
    EXPECT_EQ(g.at(names::kBakingPowderLayer).localScale(), (Vec3{1, 1, 0}));
    EXPECT_TRUE(g.at(names::kFlour).getComponent<BoxCollider>().isLive());
  }
  MixingPlay g;
  SceneObject& powder = g.at(names::kBakingPowder);
  g.watch(0.75 - g.engine.clock().time);
  const Vec3 caught = powder.position();
  // Grabbed off centre, by 0.3 to the right and 0.2 down. The packet must stay at its caught
  // position, which shows that the grab offset is kept and the centre does not jump to the finger.
  g.input().pointerDown(g.screen(caught.x + 0.3f, caught.y - 0.2f));
  g.frames(1);
  // Four waits of 0.15 s take the clock from 0.75 s to about 1.35 s, past the landing at 1 s. A
  // hop that still ran would have moved the packet by then.
  for (int k = 0; k < 4; ++k) {  // held still past the end of its hop
    g.input().pointerMove(g.screen(caught.x + 0.3f, caught.y - 0.2f));
    g.watch(0.15);
    EXPECT_LT(distance(powder.position(), caught), 0.01f) << "the finger holds it, not its hop";
  }
  g.input().pointerMove(g.screen(4.5f, 2.6f));  // above the table, well clear of the bowl
  g.frames(3);
  g.input().pointerUp(g.screen(4.5f, 2.6f));
  g.frames(1);
  // The spots are in the table's local space, so the comparison uses localPosition, while the
  // caught point above is a world position.
  const Vec2 place = g.engine.requireComponent<MixingScript>().Itpst[0];
  EXPECT_LT(distance(powder.localPosition(), {place.x, place.y, 0}), 1e-4f) << "back on the table";
  g.watch(1.0);
  EXPECT_LT(distance(powder.localPosition(), {place.x, place.y, 0}), 1e-4f) << "and it stays there";
  EXPECT_FALSE(g.engine.log().contains(names::kBakingPowderTag));
  // Dropping the packet aside does not use up its turn: it can be taken again and now reaches the
  // bowl.
  g.carry(names::kBakingPowder);
  EXPECT_TRUE(g.engine.log().contains(names::kBakingPowderTag));
  for (const auto& line : g.engine.log().lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

TEST(MixingShipped, OneFingerPoursStirsAndGoesOnToTheOven) {
  MixingPlay g;
  // The seventh packet lands at about 1 + 6 * 0.5 = 4 s, so all are at rest after this wait.
  g.watch(4.3);
  // Every packet has hopped onto the table; the salt cannot be taken before its turn.
  const auto& spots = g.engine.requireComponent<MixingScript>().Itpst;
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const Vec3 p = g.at(names::kTable).child(i).localPosition();
    EXPECT_LT(distance(p, {spots[i].x, spots[i].y, 0}), 1e-4f) << i;
  }
  const Vec3 saltAt = g.worldOf(names::kSalt);
  // A packet that reaches the bowl logs its tag, so an unchanged line count shows that the salt
  // did not get there.
  const std::size_t before = g.engine.log().lines().size();
  g.drag(saltAt.x, saltAt.y, -2.2f, 0.8f);
  EXPECT_EQ(g.worldOf(names::kSalt), saltAt);
  EXPECT_EQ(g.engine.log().lines().size(), before) << "nothing reached the bowl";
  EXPECT_EQ(AudioSystem::of(g.engine).count(AudioEventKind::OneShot, "GameObject/Salt/Asleep", "kit_not_yet"), 1u)
      << "it shook its head, softly";

  for (const Packet& p : kPackets) {
    SCOPED_TRACE(p.name);
    // The count before the carry is also the index of the first line the carry adds. The ASSERT
    // must come before that line is read, since it may not exist.
    const std::size_t lines = g.engine.log().lines().size();
    g.carry(p.name);
    ASSERT_GT(g.engine.log().lines().size(), lines);
    EXPECT_EQ(g.engine.log().lines()[lines].text, p.tag);
    if (p.pours) {
      // Sampled in the middle of the pour, while particles still come out. The 3 s that follow
      // take the packet off to the left and let the next one have its turn.
      g.watch(2.5);
      EXPECT_EQ(g.plays((std::string("GameObject/") + p.name + "/Pour").c_str()), 1u) << "its pour is heard";
      EXPECT_TRUE(g.at(p.name).child(0).getComponent<ParticleSystem>().isEmitting()) << "and seen";
      g.watch(3.0);
      EXPECT_LT(g.worldOf(p.name).x, -11.1f) << "off the table, out of sight";
    } else {
      // These two are destroyed rather than moved away, so the lookup must come back empty.
      g.watch(3.0);
      EXPECT_EQ(g.engine.find(p.name), nullptr);
    }
  }
  EXPECT_EQ(g.plays(names::kCrackSound), 1u);
  for (const char* layer : kLayers) EXPECT_EQ(g.at(layer).localScale(), (Vec3{1, 1, 0})) << layer;
  EXPECT_TRUE(g.at(names::kButterInBowl).activeInHierarchy());
  // Equality proves two things: no sampled frame had two live packets, and the sampling did see a
  // live one.
  EXPECT_EQ(g.mostLive, 1) << "one packet at a time";

  // The spoon has come beside the bowl. Stirring by finger: half of it, a
  // rest, then the rest of it.
  const Vec3 spoon = g.worldOf(names::kSpoon);
  EXPECT_LT(std::fabs(spoon.x), 8.4f);
  // Presses near the spoon's centre, then circles (-1.9, 0.9) with radii 1 and 0.3, one move a
  // frame at 60 frames a second. At 0.15 radians a frame a turn takes about 42 frames. It presses
  // at the spoon's resting place, so the spoon must be back there before a second call.
  auto stir = [&](double secs) {
    g.input().pointerDown(g.screen(spoon.x + 0.1f, spoon.y + 0.3f));
    g.frames(1);
    const int steps = static_cast<int>(secs * 60);
    for (int k = 0; k < steps; ++k) {
      const float a = static_cast<float>(k) * 0.15f;
      g.input().pointerMove(g.screen(-1.9f + std::cos(a), 0.9f + 0.3f * std::sin(a)));
      g.frames(1);
    }
    g.input().pointerUp(g.screen(-1.9f, 0.9f));
    g.frames(1);
  };
  // Two seconds do not finish the batter: the layers go flat and the butter disappears, but the
  // spoon is still there and snaps back. The second stretch can finish it because the stirring
  // adds up across the rest.
  stir(2.0);
  EXPECT_EQ(g.at(names::kBakingPowderLayer).localScale(), Vec3());
  EXPECT_EQ(g.engine.find(names::kButterInBowl), nullptr);
  EXPECT_FALSE(g.at(names::kStirSound).getComponent<AudioSource>().isPlaying());
  EXPECT_EQ(g.worldOf(names::kSpoon), spoon) << "back beside the bowl";
  g.watch(1.0);
  stir(2.2);
  EXPECT_EQ(g.engine.find(names::kSpoon), nullptr);
  EXPECT_GE(g.plays(names::kStirSound), 2u);
  g.watch(1.2);
  EXPECT_NEAR(g.worldOf(names::kBowl).x, 0, 1e-4);
  const Vec3 next = g.worldOf(names::kNext);
  EXPECT_NEAR(next.x, -3.9f, 1e-4);
  EXPECT_GE(next.y, -3.2f);

  // Adding up all nine sounds makes the check hold whichever of them each success played: 5 + 1 +
  // 1 + 1 = 8.
  std::size_t cheers = 0;
  for (int k = 1; k <= 9; ++k) cheers += g.plays(("Feedback/Sounds/cheer_" + std::to_string(k)).c_str());
  EXPECT_EQ(cheers, 8u) << "five pours, the egg, the butter and the batter";
  g.tap(next.x, next.y);
  g.seconds(0.4);
  EXPECT_EQ(g.engine.sceneIndex(), g.index + 1);
  for (const auto& line : g.engine.log().lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

}  // namespace

// The first packet lands a second into the stage, and can be taken from
// then: the hint carries it to the bowl at once, while the others still hop in.
TEST(MixingShipped, TheHintShowsTheFirstPacketAsSoonAsItHasLanded) {
  MixingPlay g;
  // Polled once a frame in the loop below. The cap of 8 s turns a hint that does not show into a
  // failed time check instead of an endless loop.
  const auto& hint = g.engine.requireComponent<kit::StageHint>();
  while (!hint.showing() && g.engine.clock().time < 8) g.frames(1);
  EXPECT_LT(g.engine.clock().time, 1.1) << "shown when the packet has landed";
  EXPECT_GT(g.engine.clock().time, 0.99) << "not in mid-hop";
  EXPECT_EQ(hint.target(), &g.at(names::kBakingPowder));
}
