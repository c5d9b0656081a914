// The dress-up stage at its busiest, on its shipped scene: glasses, a bow and
// a cap in the air at once, the finishing confetti and the party popper's
// burst still falling, and a finger sliding over the screen. Reports the
// update time of one frame and the allocations per frame.
//
// The copies are thrown again (untimed) before they land, so every timed
// frame is a flight frame; the first frames after a throw stay untimed too,
// since the throw's click ends in them and the sound log records each end.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "allocation_counter.h"
#include "platform/animation/particle_system.h"
#include "platform/engine.h"
#include "stages/dressup/dressup_names.h"
#include "stages/dressup/topping_script.h"
#include "support/shipped_game.h"

using namespace platform;
namespace names = dressup::names;

namespace {

constexpr int kSettle = 12;  // untimed frames after a throw: its click is over
constexpr int kTimed = 40;   // timed frames per throw; a hop lands after 60

void throwAll(Engine& engine, ToppingScript& dresser, int round) {
  for (const auto& copy : std::vector<std::shared_ptr<SceneObject>>(engine.require(names::kFlyingCopies).children()))
    engine.destroyNow(*copy);
  dresser.Glasses(1 + round % 6);
  dresser.Bow(1 + (round + 2) % 6);
  dresser.Cap(1 + (round + 4) % 6);
  for (const char* burst : {"particles_set_1", names::kPopperConfetti, names::kPopperStars})
    engine.require(burst).getComponent<ParticleSystem>().play();
}

void DressupStageWithThreeItemsInTheAir(benchmark::State& state) {
  testing_support::ShippedGame game;
  if (!game.start("Dressup")) {
    state.SkipWithError("the dress-up scene did not load");
    return;
  }
  Engine& engine = game.engine;
  game.seconds(0.5);
  ToppingScript& dresser = engine.requireComponent<ToppingScript>();
  throwAll(engine, dresser, 0);
  game.seconds(1.2);  // all three on: "Next" and the popper come out
  dresser.Glasses(2);
  game.seconds(2.2);
  dresser.crea();

  game.input().pointerDown(game.screen(-0.5f, 3));  // on the wall: nothing to press
  game.frames(1);
  long frames = 0;
  long allocations = 0;
  int round = 1;
  for (auto _ : state) {
    if (frames % kTimed == 0) {
      state.PauseTiming();
      throwAll(engine, dresser, round++);
      game.frames(kSettle);
      state.ResumeTiming();
    }
    const float a = static_cast<float>(frames) * 0.05f;
    game.input().pointerMove(game.screen(-0.5f + std::cos(a), 2 + std::sin(a)));
    const long before = bench_support::allocations.load();
    engine.frame(1.0f / 60);
    allocations += bench_support::allocations.load() - before;
    ++frames;
  }
  std::size_t live = 0;
  for (const ParticleSystem* p : engine.findComponents<ParticleSystem>()) live += p->liveCount();
  state.counters["allocations/frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1));
  state.counters["copies in the air"] = static_cast<double>(engine.require(names::kFlyingCopies).childCount());
  state.counters["live particles"] = static_cast<double>(live);
  state.counters["errors"] = static_cast<double>(engine.log().errorCount());
}
BENCHMARK(DressupStageWithThreeItemsInTheAir)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
