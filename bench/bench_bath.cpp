// The bath at its busiest: the rinse. A finger sweeps the spraying shower to
// and fro over the pup, its drops running, one bubble still waiting, with the
// hint, the tune and the rest of the scene going on. Reports the update time
// of one frame and the allocations per frame once warm.

#include <benchmark/benchmark.h>

#include "platform/animation/particle_system.h"
#include "platform/engine.h"
#include "stage_frames.h"
#include "stages/bath/bath_names.h"
#include "stages/bath/bath_walk.h"

using namespace platform;

namespace {

void BathRinseWhileAFingerSweepsTheShower(benchmark::State& state) {
  testing_support::ShippedGame game;
  if (!game.start("Bath")) {
    state.SkipWithError("the bath scene did not load");
    return;
  }
  bath_walk::shampoo(game);
  bath_walk::rinseFoam(game);
  bath_walk::soap(game);
  bath_walk::holdShowerOverThePup(game);
  int step = 0;
  auto sweep = [&] {
    // Over the left of the pup and back, short of the bubble on its right ear.
    const int k = step++ % 120;
    const float x = -2.0f + 2.3f * static_cast<float>(k < 60 ? k : 120 - k) / 60.0f;
    game.input().pointerMove(game.screen(x, 1.5f));
  };
  bench_support::warmUp(game.engine, sweep, 240);  // the reachable bubbles rinsed, pools and lists at their size
  const SceneObject* bubbles = game.engine.find(bath::names::kBubbles);
  const auto* spray = game.engine.findPath("shower/Spray");
  if (!bubbles || bubbles->childCount() == 0 || !spray || !spray->getComponent<ParticleSystem>().isEmitting()) {
    state.SkipWithError("not rinsing: no bubble left or the shower is not spraying");
    return;
  }
  bench_support::timeFrames(state, game.engine, sweep);
  state.counters["particles"] = static_cast<double>(spray->getComponent<ParticleSystem>().liveCount());
  state.counters["bubbles left"] = static_cast<double>(bubbles->childCount());
}
BENCHMARK(BathRinseWhileAFingerSweepsTheShower)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
