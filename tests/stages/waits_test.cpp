// The stages' waits as they ship, each with something to do: while a packet
// pours, the cake bakes or a tool hops in, what the child looks at answers a
// touch and tells the friend, and the stage plays on exactly as it does for
// a child who only watches (the same motion, frame by frame, and the same log).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/media/audio_system.h"
#include "platform/registry.h"
#include "platform/sprites/sprite_renderer.h"
#include "stages/baking/baking_names.h"
#include "stages/bath/bath_names.h"
#include "stages/mixing/mixing_names.h"
#include "stages/shipped_stage.h"
#include "support/motion_track.h"

using namespace platform;

namespace {

// A stage played step by step, frame for frame the same whether the child
// fidgets or not: a fidget presses on one frame and lets go on the next,
// frames that the watching child spends with the finger up.
struct WaitPlay : stage_test::ShippedStage {
  bool fidgets;
  std::vector<std::string> paths;  // what the stage moves, traced every frame
  std::vector<std::string> trace;

  WaitPlay(const char* scene, bool fidgets, std::vector<std::string> traced)
      : ShippedStage(scene), fidgets(fidgets), paths(std::move(traced)) {}
  void record() {
    std::string line;
    for (const std::string& p : paths) {
      const SceneObject* o = engine.findPath(p);
      if (!o) {
        line += p + " gone; ";
        continue;
      }
      const Vec3 at = o->position(), turn = o->localEulerAngles(), size = o->localScale();
      char buf[160];
      std::snprintf(buf, sizeof buf, "%.4f %.4f %.4f / %.3f / %.4f %.4f; ", at.x, at.y, at.z, turn.z, size.x, size.y);
      line += buf;
    }
    trace.push_back(line);
  }
  void step() {
    frames(1);
    record();
  }
  // `secs` of the stage; a fidgeting child taps `spot` every `every` seconds meanwhile.
  void wait(double secs, std::function<Vec2()> spot = {}, double every = 0.4) {
    const int n = static_cast<int>(secs * 60 + 0.5), period = std::max(2, static_cast<int>(every * 60 + 0.5));
    for (int k = 0; k < n; ++k) {
      const bool press = fidgets && spot && k % period == 1, release = fidgets && spot && k % period == 2;
      if (press) {
        const Vec2 p = spot();
        input().pointerDown(screen(p.x, p.y));
      }
      if (release) input().pointerUp(input().pointerPosition());
      step();
    }
  }
  void carry(Vec2 from, Vec2 to, double secs) {
    drag(from.x, from.y, to.x, to.y, secs);
    record();
  }
  std::vector<std::string> logLines() const {
    std::vector<std::string> out;
    for (const auto& l : engine.log().lines()) out.push_back(l.text);
    return out;
  }
  std::size_t oneShots(const char* path, const char* clip) {
    return AudioSystem::of(engine).count(AudioEventKind::OneShot, path, clip);
  }
  // The friend's answers to a word: each has a voice of its own.
  std::size_t heard(const std::string& word) {
    const std::map<std::string, std::string> voices = {
        {"giggle", "dressup_giggle"}, {"watch", "friend_watch"}, {"lick", "friend_lick"}};
    return AudioSystem::of(engine).count(AudioEventKind::OneShot, {}, voices.at(word));
  }
};

// Plays the same stage twice, watching and fidgeting: the stage's own motion
// and log are the same; only the answers differ.
template <class Play>
void expectTheSameStage(Play& watching, Play& fidgeting) {
  ASSERT_EQ(watching.trace.size(), fidgeting.trace.size());
  for (std::size_t f = 0; f < watching.trace.size(); ++f)
    ASSERT_EQ(watching.trace[f], fidgeting.trace[f]) << "frame " << f;
  EXPECT_EQ(watching.logLines(), fidgeting.logLines());
}

const char* const kPackets[] = {mixing::names::kBakingPowder, mixing::names::kFlour, mixing::names::kSalt,
                                mixing::names::kMilk, mixing::names::kSugar};

// Five packets poured, each watched through its pour, or tapped all through
// it: the bowl, then the packet pouring over it, by turns.
void pourFivePackets(WaitPlay& g) {
  namespace names = mixing::names;
  g.wait(4.3);
  bool onBowl = false;
  for (const char* packet : kPackets) {
    const Vec3 at = g.at(packet).position();
    g.carry({at.x, at.y + 0.1f}, {-2.2f, 0.8f}, 0.8);
    const std::string name = packet;
    g.wait(5.3, [&g, &onBowl, name] {
      onBowl = !onBowl;
      if (onBowl) return Vec2{-2.6f, -1.2f};  // the bowl's belly
      const Vec3 p = g.at(name.c_str()).position();
      return Vec2{p.x, p.y};
    });
  }
}

std::vector<std::string> mixingTraced() {
  namespace names = mixing::names;
  std::vector<std::string> paths{names::kBowl};
  for (const char* p : kPackets) paths.push_back(std::string(names::kTable) + "/" + p);
  for (const char* l : {names::kBakingPowderLayer, names::kFlourLayer, names::kSaltLayer, names::kMilkLayer})
    paths.push_back(std::string(names::kBowl) + "/" + l);
  return paths;
}

TEST(Waits, WhileAPacketPoursTheBowlSplashesAndThePourTwinklesAndThePourIsTheSame) {
  WaitPlay watching("Mixing", false, mixingTraced()), fidgeting("Mixing", true, mixingTraced());
  pourFivePackets(watching);
  pourFivePackets(fidgeting);
  expectTheSameStage(watching, fidgeting);

  // 5.3 s a packet, a tap every 0.4 s: 14 taps, half on the bowl, half on
  // the packet over it; the bowl answers once something is in it, and the
  // stream twinkles from the start of the pour to the packet's send-off.
  EXPECT_EQ(watching.plays("bowl/BatterSplash"), 0u);
  EXPECT_GE(fidgeting.plays("bowl/BatterSplash"), 5u * 10);
  EXPECT_GE(fidgeting.plays("bowl/PourSparkle"), 5u * 8);
  // The friend giggles at each splash, over what the stage itself tells it.
  EXPECT_EQ(fidgeting.heard("giggle") - watching.heard("giggle"), fidgeting.plays("bowl/BatterSplash"));
  for (const char* packet : kPackets)
    EXPECT_EQ(fidgeting.oneShots((std::string("GameObject/") + packet + "/Asleep").c_str(), "kit_not_yet"), 0u)
        << packet << ": a pouring packet never says \"not yet\"";
}

// The oven opened, the mould carried in and the door shut: the knob is next.
Vec3 mouldInTheOven(WaitPlay& g) {
  g.wait(1.3);
  g.tap(0, 1.2f);
  g.wait(1.2);
  g.carry({-3.1f, -1.1f}, {0.6f, -0.6f}, 0.8);
  g.wait(2.2);
  return g.at(baking::names::kDial).position();
}

void bake(WaitPlay& g) {
  const Vec3 knob = mouldInTheOven(g);
  g.tap(knob.x, knob.y);
  g.wait(
      8.9,
      [] {
        return Vec2{-0.3f, -0.2f};
      },
      0.4);  // the glass, over the cake, till the bell
  g.wait(0.4);
}

std::vector<std::string> bakingTraced() {
  namespace names = baking::names;
  const std::string oven = names::kOven;
  return {oven, oven + "/" + names::kDoor, oven + "/" + names::kDial + "/" + names::kKnob, oven + "/" + names::kMould,
          names::kHand};
}

TEST(Waits, WhileTheCakeBakesItRisesInTheWindowAndTheLampComesUpForAPeek) {
  WaitPlay watching("Baking", false, bakingTraced()), fidgeting("Baking", true, bakingTraced());
  bake(watching);
  bake(fidgeting);
  expectTheSameStage(watching, fidgeting);
  EXPECT_EQ(AudioSystem::of(watching.engine).count(AudioEventKind::Play, baking::names::kTickSound),
            AudioSystem::of(fidgeting.engine).count(AudioEventKind::Play, baking::names::kTickSound));

  const char* window = "oven/OvenWindow";
  EXPECT_EQ(watching.oneShots(window, "baking_light_click"), 0u);
  EXPECT_GE(fidgeting.oneShots(window, "baking_light_click"), 22u) << "a click at every peek of the bake";
  EXPECT_EQ(fidgeting.heard("watch") - watching.heard("watch"), fidgeting.oneShots(window, "baking_light_click"));
  // Out of the oven, the window takes no more taps: the oven's own press is the child's.
  EXPECT_FALSE(fidgeting.engine.findPath(window)->getComponent<BoxCollider>().isEnabled());
}

TEST(Waits, TheLampComesUpAtAPeekAndDiesDownAfterIt) {
  WaitPlay peek("Baking", true, {});
  const Vec3 knob = mouldInTheOven(peek);
  SpriteRenderer& lamp = peek.engine.findPath("oven/OvenWindow/LampUp")->getComponent<SpriteRenderer>();
  EXPECT_EQ(lamp.color.a, 0) << "clear before the bake";
  peek.tap(-0.3f, -0.2f);
  EXPECT_EQ(lamp.color.a, 0) << "the window takes no tap before the bake: the oven's press is the child's";
  peek.tap(knob.x, knob.y);
  peek.wait(1.0);
  peek.tap(-0.3f, -0.2f);
  const auto track = testing_support::recordFor(peek, 3.0, [&] { return lamp.color.a; });
  // Up in 0.15 s, held for 1.2 s from the tap, down over 0.5 s.
  const auto at = [&](double t) {
    for (const auto& s : track)
      if (s.time >= t) return s.value;
    return track.back().value;
  };
  EXPECT_NEAR(at(0.3), 0.7f, 0.02f);
  EXPECT_NEAR(at(1.1), 0.7f, 0.02f);
  EXPECT_LT(at(1.5), 0.5f);
  EXPECT_EQ(at(2.0), 0);
}

// The batter's dome rises in the tin over the whole bake, from flat to the
// baked cake's full height, softly at both ends; at the end the cake replaces it.
TEST(Waits, TheBatterRisesInItsTinOverTheNineSecondsOfTheBake) {
  WaitPlay g("Baking", false, {});
  namespace names = baking::names;
  const Vec3 knob = mouldInTheOven(g);
  SceneObject& dome = *g.engine.findPath("oven/Mould/Layer/RisingBatter");
  EXPECT_FALSE(dome.activeSelf()) << "nothing rises before the knob is turned";
  g.input().pointerDown(g.screen(knob.x, knob.y));
  for (int frame = 0; frame < 30 && !dome.activeSelf(); ++frame) g.frames(1);  // the knob's press shows first
  g.input().pointerUp(g.screen(knob.x, knob.y));
  ASSERT_TRUE(dome.activeSelf());
  const auto height = testing_support::recordFor(g, 8.9, [&] { return dome.localScale().y; });
  EXPECT_TRUE(testing_support::followsMove(
      height, {.from = 0.2f, .to = 1, .start = 0, .seconds = 9, .curve = testing_support::curve::inOutSine}));
  g.wait(0.3);
  EXPECT_FALSE(dome.activeInHierarchy()) << "baked: the cake's own look";
  EXPECT_EQ(g.at(names::kBatter).getComponent<SpriteRenderer>().sprite.name(), "baking/cake");
}

void handOutShampoo(WaitPlay& g) {
  g.wait(1.0);
  g.tap(7.45f, 2.5f);
  g.wait(
      1.3,
      [] {
        return Vec2{-0.6f, -2.0f};
      },
      0.25);  // the tub, as the bottle hops in
}

TEST(Waits, WhileAToolHopsInTheTubSplashesAndTheToolComesTheSame) {
  namespace names = bath::names;
  const std::vector<std::string> traced{names::kShampoo, names::kShower, names::kSoap, names::kTowel};
  WaitPlay watching("Bath", false, traced), fidgeting("Bath", true, traced);
  handOutShampoo(watching);
  handOutShampoo(fidgeting);
  expectTheSameStage(watching, fidgeting);
  EXPECT_EQ(watching.plays("TubWater/Paddle"), 0u);
  EXPECT_EQ(fidgeting.plays("TubWater/Paddle"), 6u) << "a splash at each of the six taps";
  EXPECT_EQ(fidgeting.heard("giggle") - watching.heard("giggle"), 6u);
}

}  // namespace
