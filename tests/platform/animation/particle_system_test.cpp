/*
 * Checks when a particle system emits, how its particles move, age and fade, and what it hands to
 * the renderer. A test gives JSON fields to loadFx(), runs exact steps and reads liveCount() or
 * single particles. The timing matters for the counts: a particle from a burst at 0 has age 0
 * after the first step, so after 17 steps it is 16/32 s old. Emission and life end separately, and
 * a system counts as playing while particles still live. The last test checks that bad fields are
 * refused at load.
 */
#include "platform/animation/particle_system.h"

#include <gtest/gtest.h>

#include "platform/sprites/render_list.h"
#include "support/probe.h"

using namespace platform;
using testing_support::TestGame;

namespace {

// A binary fraction, so emission and ages add up exactly.
constexpr float kStep = 1.0f / 32;

// A game with one object "Fx" carrying a particle system set up by `fields`.
struct ParticleGame : TestGame {
  ParticleSystem* fx = nullptr;

  // Position and rotation (in degrees) belong to the object, the fields to the component. When the
  // scene is refused it returns false with fx unchanged, and lastError() says why.
  bool loadFx(Json fields, Vec3 at = {}, Vec3 rotation = {}) {
    fields["type"] = "ParticleSystem";
    Json spec = {{"name", "Fx"}, {"position", {at.x, at.y, at.z}}, {"rotation", {rotation.x, rotation.y, rotation.z}}};
    spec["components"] = Json::array({fields});
    Json scene = {{"objects", Json::array({spec})}};
    if (!load(scene.dump())) return false;
    fx = &engine.require("Fx").getComponent<ParticleSystem>();
    return true;
  }
  void steps(int n) { frames(n, kStep); }
};

// One still particle that lives long enough to watch.
Json oneParticle() {
  return {{"rate", 0}, {"bursts", {{{"time", 0}, {"count", 1}}}}, {"lifetime", 10}, {"speed", 0}, {"duration", 5}};
}

TEST(ParticleSystem, BurstsFireWhenEmissionTimeReachesThem) {
  ParticleGame g;
  ASSERT_TRUE(g.loadFx(
      {{"rate", 0},
       {"lifetime", 10},
       {"duration", 2},
       {"bursts", {{{"time", 0}, {"count", 5}}, {{"time", 0.5}, {"count", 10}}, {{"time", 2}, {"count", 1}}}}}))
      << g.lastError();
  // A step covers its start but not its end: the first one, from 0 to 1/32 s, fires the burst at
  // 0.
  g.steps(1);
  EXPECT_EQ(g.fx->liveCount(), 5u);
  g.steps(15);  // emission time is now exactly 0.5: that burst belongs to the next step
  EXPECT_EQ(g.fx->liveCount(), 5u);
  g.steps(1);
  EXPECT_EQ(g.fx->liveCount(), 15u);
  // A one-shot system fires a burst set at its very end, then stops emitting.
  g.steps(60);
  // 77 steps are about 2.4 s, past the last burst: 5 + 10 + 1. With a lifetime of 10 s none has
  // died, so the system still plays though emission is over.
  EXPECT_EQ(g.fx->liveCount(), 16u);
  EXPECT_FALSE(g.fx->isEmitting());
  EXPECT_TRUE(g.fx->isPlaying());
}

TEST(ParticleSystem, LoopingRepeatsBurstsAndOneLongFrameFiresEveryBurstItPassed) {
  ParticleGame g;
  ASSERT_TRUE(g.loadFx({{"rate", 0},
                        {"lifetime", 10},
                        {"duration", 0.5},
                        {"looping", true},
                        {"bursts", {{{"time", 0}, {"count", 3}}, {{"time", 0.25}, {"count", 1}}}}}))
      << g.lastError();
  g.engine.frame(1.1f);  // loops at 0, 0.5 and 1.0, the 0.25 burst of the first two
  // In order: 3 at 0, 1 at 0.25, 3 at 0.5, 1 at 0.75 and 3 at 1.0, 11 in all; the next would come
  // at 1.25.
  EXPECT_EQ(g.fx->liveCount(), 3u + 1 + 3 + 1 + 3);
  EXPECT_NEAR(g.fx->emissionTime(), 0.1f, 1e-4);
}

TEST(ParticleSystem, RateEmitsEvenlyOverASecondWhateverTheFrameLength) {
  for (float dt : {kStep, 1.0f}) {
    SCOPED_TRACE(dt);
    ParticleGame g;
    ASSERT_TRUE(g.loadFx({{"rate", 30}, {"lifetime", 10}, {"duration", 5}})) << g.lastError();
    // With the short step each frame is due 30/32 of a particle, so the fraction has to carry over
    // between frames; rounding it in each frame would give 0 or 32 instead of 30.
    g.frames(static_cast<int>(1.0f / dt), dt);
    EXPECT_EQ(g.fx->liveCount(), 30u);
  }
}

TEST(ParticleSystem, ParticlesDieAtTheEndOfTheirLifetime) {
  ParticleGame g;
  Json set = oneParticle();
  set["lifetime"] = 0.5;
  set["duration"] = 0.1;
  ASSERT_TRUE(g.loadFx(set)) << g.lastError();
  g.steps(16);  // born in the first step, so 15/32 s old
  EXPECT_EQ(g.fx->liveCount(), 1u);
  EXPECT_TRUE(g.fx->isPlaying());
  // The age is now 16/32 s, equal to the lifetime, and that already counts as dead.
  g.steps(1);
  EXPECT_EQ(g.fx->liveCount(), 0u);
  EXPECT_FALSE(g.fx->isPlaying());
}

TEST(ParticleSystem, MovesAlongItsDirectionTurnedWithTheObjectAndFallsWithGravity) {
  ParticleGame g;
  Json set = oneParticle();
  set["speed"] = 2;
  set["direction"] = 0;  // along +x, but the object is turned a quarter to the left
  // Gravity keeps pointing down in the world: turned with the object it would push along +x, and x
  // would not stay 1.
  set["gravity"] = {0, -10};
  ASSERT_TRUE(g.loadFx(set, {1, 2, 0}, {0, 0, 90})) << g.lastError();
  g.steps(1 + 16);  // born, then half a second
  ASSERT_EQ(g.fx->liveCount(), 1u);
  Vec3 p = g.fx->worldPosition(g.fx->particles()[0]);
  float t = 0.5f;
  EXPECT_NEAR(p.x, 1, 1e-4);
  // 2 + 1 - 1.25 = 1.75. Moving by the old speed in each of the 16 steps would miss this by about
  // 0.08, so the tolerance asks for the exact curve.
  EXPECT_NEAR(p.y, 2 + 2 * t - 5 * t * t, 1e-4);
}

TEST(ParticleSystem, ColourAndSizeAtMidLife) {
  ParticleGame g;
  Json set = oneParticle();
  set["lifetime"] = 1;
  set["startSize"] = 1;
  set["endSize"] = 3;
  set["startColor"] = {1, 1, 1, 1};
  set["endColor"] = {0, 0.5, 0, 0};
  ASSERT_TRUE(g.loadFx(set)) << g.lastError();
  // The particle has lived 16/32 s of its 1 s, so everything is halfway: size (1 + 3) / 2 = 2,
  // green (1 + 0.5) / 2 = 0.75.
  g.steps(1 + 16);
  ASSERT_EQ(g.fx->liveCount(), 1u);
  const Particle& p = g.fx->particles()[0];
  EXPECT_FLOAT_EQ(p.life(), 0.5f);
  EXPECT_FLOAT_EQ(g.fx->sizeOf(p), 2);
  Color c = g.fx->colorOf(p);
  EXPECT_FLOAT_EQ(c.r, 0.5f);
  EXPECT_FLOAT_EQ(c.g, 0.75f);
  EXPECT_FLOAT_EQ(c.a, 0.5f);
}

TEST(ParticleSystem, StopLetsLiveParticlesFinishAndPlayRestartsEmission) {
  ParticleGame g;
  // One particle for each step, each living 16 steps.
  ASSERT_TRUE(g.loadFx({{"rate", 32}, {"lifetime", 0.5}, {"duration", 1}, {"looping", true}})) << g.lastError();
  g.steps(8);
  std::size_t live = g.fx->liveCount();
  EXPECT_EQ(live, 8u);
  g.fx->stop();
  g.steps(1);
  EXPECT_FALSE(g.fx->isEmitting());
  EXPECT_EQ(g.fx->liveCount(), live);  // none new, none dead yet
  EXPECT_TRUE(g.fx->isPlaying());
  // The youngest, from step 8, is now 17/32 s old, so all are gone.
  g.steps(16);
  EXPECT_EQ(g.fx->liveCount(), 0u);
  EXPECT_FALSE(g.fx->isPlaying());

  g.fx->play();
  g.steps(4);
  EXPECT_EQ(g.fx->liveCount(), 4u);
  // clear() removes the particles but leaves emission running, the reverse of stop().
  g.fx->clear();
  EXPECT_EQ(g.fx->liveCount(), 0u);
  EXPECT_TRUE(g.fx->isEmitting());
}

TEST(ParticleSystem, PoolHoldsAtMostMaxParticles) {
  ParticleGame g;
  ASSERT_TRUE(
      g.loadFx({{"rate", 0}, {"lifetime", 10}, {"maxParticles", 10}, {"bursts", {{{"time", 0}, {"count", 50}}}}}))
      << g.lastError();
  g.steps(3);
  // The burst of 50 fills the pool and the other 40 find no room; with a lifetime of 10 s no place
  // is freed meanwhile.
  EXPECT_EQ(g.fx->liveCount(), 10u);
}

TEST(ParticleSystem, SameSeedSameParticlesOtherSeedOthers) {
  Json set = {{"rate", 20},
              {"lifetime", {0.5, 2}},
              {"speed", {1, 5}},
              {"spread", 360},
              {"emitterShape", "Circle"},
              {"emitterSize", {1, 1}},
              {"startSize", {0.1, 0.4}}};
  auto run = [&](std::uint32_t seed) {
    ParticleGame g;
    // Seeded before the scene loads, so that a draw made during loading repeats as well.
    g.engine.random().seed(seed);
    // EXPECT, because ASSERT returns without a value and this lambda has to return one.
    EXPECT_TRUE(g.loadFx(set)) << g.lastError();
    g.steps(20);
    std::vector<float> out;
    for (const Particle& p : g.fx->particles()) {
      out.push_back(p.position.x);
      out.push_back(p.position.y);
      out.push_back(p.startSize);
    }
    return out;
  };
  std::vector<float> first = run(7);
  // Two empty runs would be equal too and prove nothing.
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, run(7));
  EXPECT_NE(first, run(8));
}

TEST(ParticleSystem, DeactivatedObjectShowsNothingAndStartsAfreshWhenBack) {
  ParticleGame g;
  ASSERT_TRUE(g.loadFx({{"rate", 0}, {"lifetime", 10}, {"bursts", {{{"time", 0}, {"count", 4}}}}})) << g.lastError();
  g.steps(2);
  ASSERT_EQ(g.fx->liveCount(), 4u);
  g.engine.require("Fx").setActive(false);
  EXPECT_EQ(g.fx->liveCount(), 0u);
  g.engine.findPath("Fx")->setActive(true);  // plays on awake again
  g.steps(1);
  // The old particles do not return although their 10 s were not up; these 4 come from the burst
  // at 0 firing anew.
  EXPECT_EQ(g.fx->liveCount(), 4u);
}

TEST(ParticleSystem, LiveParticlesAreRenderItemsAtTheSystemsSortingOrder) {
  ParticleGame g;
  Json set = oneParticle();
  set["bursts"] = {{{"time", 0}, {"count", 3}}};
  set["startSize"] = 0.5;
  set["sortingOrder"] = 7;
  set["simulationSpace"] = "Local";
  ASSERT_TRUE(g.loadFx(set, {3, -1, 0})) << g.lastError();
  g.steps(1);
  int particles = 0;
  for (const RenderItem& item : RenderSystem::of(g.engine).build().items) {
    if (item.kind != RenderKind::Particle) continue;
    ++particles;
    EXPECT_EQ(item.sortingOrder, 7);
    EXPECT_EQ(item.source, g.fx);
    // The item's matrix maps a unit square into the world, so (0.5, 0.5) is its centre, and the
    // distance between its left and right edges is the particle's size.
    Vec3 centre = item.world.point({0.5f, 0.5f, 0});
    EXPECT_NEAR(centre.x, 3, 1e-5);
    EXPECT_NEAR(centre.y, -1, 1e-5);
    EXPECT_NEAR((item.world.point({1, 0.5f, 0}) - item.world.point({0, 0.5f, 0})).length(), 0.5f, 1e-5);
  }
  EXPECT_EQ(particles, 3);
}

TEST(ParticleSystem, SceneLoaderRefusesBadSetUps) {
  struct Case {
    const char* field;
    Json value;
    const char* says;
  };
  // Some values sit just outside a limit, such as 10001 against 10000 or 101 against 100, and so
  // pin it down more closely than the huge ones.
  const Case cases[] = {
      {"lifetime", -1, "lifetime must be above 0"},
      {"lifetime", 0, "lifetime must be above 0"},
      {"lifetime", {2, 1}, "min 2 is above max 1"},
      {"maxParticles", 0, "maxParticles must be 1 to"},
      {"maxParticles", 100000, "maxParticles must be 1 to"},
      {"emitterShape", "Star", "unknown value 'Star'"},
      {"simulationSpace", "Galaxy", "unknown value 'Galaxy'"},
      {"duration", 0, "duration must be above 0"},
      {"rate", -5, "rate must be 0 to 10000 a second"},
      {"startSize", -0.1, "startSize must be 0 to 100"},
      {"speed", {3, 1}, "min 3 is above max 1"},
      {"bursts", {{{"time", 0}, {"count", -2}}}, "count must be 0 to 10000"},
      {"bursts", {{{"time", -1}, {"count", 2}}}, "time must be 0 to 3600 seconds"},
      // Floats a scene file may well hold, absurd for an emitter: an hour of
      // emission, ten thousand a second, a hundred world units are the bounds.
      {"rate", 1e30, "rate must be 0 to 10000 a second, found 1e+30"},
      {"rate", 10001, "rate must be 0 to 10000 a second"},
      {"duration", 1e30, "duration must be above 0 and at most 3600 seconds"},
      {"duration", 2147483648.0, "duration must be above 0 and at most 3600 seconds"},
      {"lifetime", {1, 3.4e38}, "lifetime must be above 0 and at most 3600 seconds"},
      {"startSize", 1e30, "startSize must be 0 to 100"},
      {"endSize", {0, 101}, "endSize must be 0 to 100"},
      {"bursts", {{{"time", 0}, {"count", 2147483647}}}, "count must be 0 to 10000"},
      {"bursts", {{{"time", 3.4e38}, {"count", 2}}}, "time must be 0 to 3600 seconds"},
      {"bursts", {{{"when", 0}}}, "unknown field 'when'"},
      {"sprite", "fx/nothing", "fx/nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.value.dump());
    ParticleGame g;
    // One field at a time, the rest left at their defaults, so the error has to name this field.
    EXPECT_FALSE(g.loadFx({{c.field, c.value}}));
    std::string error = g.lastError();
    EXPECT_NE(error.find("test.json"), std::string::npos) << error;
    EXPECT_NE(error.find(std::string("ParticleSystem.") + c.field), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    // A refused scene must leave no object behind.
    EXPECT_EQ(g.engine.find("Fx"), nullptr);
  }
}

}  // namespace
