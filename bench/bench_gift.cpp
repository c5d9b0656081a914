// The gift stage at its busiest: a finger carrying a present towards the
// shelf, every frame a drag step and the test against its place, with the
// hint, the waving friend, the tune and the feedback objects running; and
// the end of the game, confetti falling while the friend cheers. Reports the
// update time of one frame and the allocations per frame once warm.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/animation/particle_system.h"
#include "platform/engine.h"
#include "stage_frames.h"
#include "stages/gift/gift_names.h"
#include "stages/kit/stage_kit.h"
#include "support/shipped_game.h"

using namespace platform;
using testing_support::ShippedGame;
namespace names = gift::names;

namespace {

// Opens box n and waits until its present is free.
void openBox(ShippedGame& game, int n) {
  const Vec3 box = game.engine.require(kit::numbered(names::kBox, n)).position();
  game.tap(box.x, box.y);
  game.seconds(3.8);
}

void GiftStageWhileAFingerCarriesAPresent(benchmark::State& state) {
  ShippedGame game;
  if (!game.start("Gift")) {
    state.SkipWithError("the gift scene did not load");
    return;
  }
  game.seconds(1);
  openBox(game, 1);
  const std::string present = kit::numbered(names::kPresent, 1);
  const Vec3 from = game.engine.require(present).position();
  game.input().pointerDown(game.screen(from.x, from.y));
  game.frames(2);
  int step = 0;
  auto moveFinger = [&] {
    // Back and forth over the table, short of the shelf.
    const float dx = static_cast<float>(step++ % 90) / 45.0f;
    game.input().pointerMove(game.screen(from.x + dx, from.y - 0.3f));
  };
  bench_support::warmUp(game.engine, moveFinger);
  bench_support::timeFrames(state, game.engine, moveFinger);
  if (!game.engine.find(present)) state.SkipWithError("the present was placed: the finger reached the shelf");
}
BENCHMARK(GiftStageWhileAFingerCarriesAPresent)->Unit(benchmark::kMicrosecond);

void GiftStageCelebrating(benchmark::State& state) {
  ShippedGame game;
  if (!game.start("Gift")) {
    state.SkipWithError("the gift scene did not load");
    return;
  }
  game.seconds(1);
  for (int n = 1; n <= 4; ++n) {
    openBox(game, n);
    const Vec3 from = game.engine.require(kit::numbered(names::kPresent, n)).position();
    const Vec3 to = game.engine.require(kit::numbered(names::kPlace, n)).position();
    game.drag(from.x, from.y, to.x, to.y, 0.5);
    game.seconds(1.2);
  }
  // The shower lasts seconds; the benchmark keeps it falling as thick as it gets.
  for (const auto& child : game.engine.require("Celebration").children())
    child->getComponent<ParticleSystem>().looping = true;
  game.seconds(4);
  bench_support::timeFrames(state, game.engine, [] {});
}
BENCHMARK(GiftStageCelebrating)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
