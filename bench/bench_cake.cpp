// The busiest moments of the mixing and baking stages on their shipped
// scenes: a pour (its particles falling, its layer growing in the bowl, the
// bowl's sequence waiting) and the stirring (a finger dragging the spoon
// round the bowl, the batter animating), and the oven baking while a finger
// moves over it. Each iteration is one 60 fps frame of the engine's update;
// the allocations those frames make are counted.

#include <benchmark/benchmark.h>

#include <cmath>

#include "allocation_counter.h"
#include "platform/engine.h"
#include "stages/baking/baking_names.h"
#include "stages/mixing/mixing_names.h"
#include "support/shipped_game.h"

using namespace platform;

namespace {

constexpr float kFrame = 1.0f / 60;

struct Stage : testing_support::ShippedGame {
  explicit Stage(const char* scene) { start(scene); }
  void carry(Vec3 from, float x, float y) { drag(from.x, from.y, x, y, 0.8); }
  void pour(const char* packet) { carry(engine.require(packet).position(), -2.2f, 0.8f); }
};

// Frames timed one by one, with the allocations they made.
template <class Step>
void frames(benchmark::State& state, Stage& s, Step step) {
  long made = 0;
  for (auto _ : state) {
    step();
    const long before = bench_support::allocations.load(std::memory_order_relaxed);
    s.engine.frame(kFrame);
    made += bench_support::allocations.load(std::memory_order_relaxed) - before;
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
}

// The flour pours (1 s to 4 s after it went in) while a finger moves over the table.
void BM_MixingPour(benchmark::State& state) {
  Stage s("Mixing");
  s.seconds(4.3);
  s.pour(mixing::names::kBakingPowder);
  s.seconds(5.3);
  s.pour(mixing::names::kFlour);
  s.seconds(1.2);
  s.input().pointerDown(s.screen(6, -3.5f));
  s.engine.frame(kFrame);
  int k = 0;
  frames(state, s, [&] { s.input().pointerMove(s.screen(6 + std::sin(0.1f * static_cast<float>(++k)), -3.5f)); });
}
BENCHMARK(BM_MixingPour)->Iterations(150)->Unit(benchmark::kMicrosecond);

// The spoon held and dragged round the bowl while the batter turns.
void BM_MixingStir(benchmark::State& state) {
  Stage s("Mixing");
  s.seconds(4.3);
  for (const char* packet : {mixing::names::kBakingPowder, mixing::names::kFlour, mixing::names::kSalt,
                             mixing::names::kMilk, mixing::names::kSugar}) {
    s.pour(packet);
    s.seconds(5.3);
  }
  s.pour(mixing::names::kEgg);
  s.seconds(2.5);
  s.pour(mixing::names::kButterPlate);
  s.seconds(3.0);
  const Vec3 spoon = s.engine.require(mixing::names::kSpoon).position();
  s.input().pointerDown(s.screen(spoon.x + 0.1f, spoon.y + 0.3f));
  s.engine.frame(kFrame);
  int k = 0;
  auto round = [&] {
    const float a = 0.15f * static_cast<float>(++k);
    s.input().pointerMove(s.screen(-1.9f + std::cos(a), 0.9f + 0.3f * std::sin(a)));
  };
  // The first stirring frames take the layers and the butter out of the bowl for good.
  for (int i = 0; i < 10; ++i) {
    round();
    s.engine.frame(kFrame);
  }
  frames(state, s, round);
}
BENCHMARK(BM_MixingStir)->Iterations(220)->Unit(benchmark::kMicrosecond);

// The oven baking: the light glowing, the knob ticking back, a finger moving.
void BM_BakingTimer(benchmark::State& state) {
  Stage s("Baking");
  s.seconds(1.3);
  s.input().pointerDown(s.screen(0, 1.2f));
  s.engine.frame(kFrame);
  s.input().pointerUp(s.screen(0, 1.2f));
  s.seconds(1.2);
  s.carry(baking::names::kMouldOnTable, 0.6f, -0.6f);
  s.seconds(2.2);
  const Vec3 knob = s.engine.require(baking::names::kDial).position();
  s.input().pointerDown(s.screen(knob.x, knob.y));
  s.engine.frame(kFrame);
  s.input().pointerUp(s.screen(knob.x, knob.y));
  s.seconds(3.5);
  s.input().pointerDown(s.screen(-6, -3.5f));
  s.engine.frame(kFrame);
  int k = 0;
  frames(state, s, [&] { s.input().pointerMove(s.screen(-6 + std::sin(0.1f * static_cast<float>(++k)), -3.5f)); });
}
BENCHMARK(BM_BakingTimer)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
