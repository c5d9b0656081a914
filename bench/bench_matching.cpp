// The matching stage at its busiest: a finger dragging a thing across the
// room, every frame a drag step and its match test, with the hint, the
// tune and the character running. Reports the update time of one frame and
// the allocations per frame once warm.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine.h"
#include "stage_frames.h"
#include "stages/matching/matching_names.h"
#include "support/shipped_game.h"

using namespace platform;

namespace {

void MatchingStageWhileAFingerDrags(benchmark::State& state) {
  testing_support::ShippedGame game;
  if (!game.start("Matching")) {
    state.SkipWithError("the matching scene did not load");
    return;
  }
  game.seconds(2);  // past the opening
  SceneObject* thing = game.engine.findWithTag(std::string(matching::names::kThingTag) + "0");
  if (!thing) {
    state.SkipWithError("no first thing to drag");
    return;
  }
  const Vec3 from = thing->position();
  game.input().pointerDown(game.screen(from.x, from.y));
  game.frames(2);
  int step = 0;
  auto moveFinger = [&] {
    // Back and forth over a unit and a half, never into an outline.
    const float dx = static_cast<float>(step++ % 90) / 60.0f;
    game.input().pointerMove(game.screen(from.x + dx, from.y + 0.3f));
  };
  bench_support::warmUp(game.engine, moveFinger);
  bench_support::timeFrames(state, game.engine, moveFinger);
}
BENCHMARK(MatchingStageWhileAFingerDrags)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
