// The decoration stage at its busiest: a finger carrying a blown-up balloon
// across the room, every frame a drag step and the test against its place,
// with the hint, the pump's handle, the tune and the feedback objects
// running. Reports the update time of one frame and the allocations per
// frame once warm.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine.h"
#include "stage_frames.h"
#include "stages/decoration/decoration_names.h"
#include "stages/kit/stage_kit.h"
#include "support/shipped_game.h"

using namespace platform;
namespace names = decoration::names;

namespace {

void DecorationStageWhileAFingerCarriesABalloon(benchmark::State& state) {
  testing_support::ShippedGame game;
  if (!game.start("Decoration")) {
    state.SkipWithError("the decoration scene did not load");
    return;
  }
  game.seconds(1);
  const std::string red = kit::numbered(names::kRoundBalloon, 1);
  const Vec3 inRow = game.engine.require(red).position();
  game.tap(inRow.x, inRow.y + 0.7f);
  game.seconds(1.1);
  const Vec3 pump = game.engine.require(names::kPump).position();
  game.tap(pump.x, pump.y);
  game.seconds(0.2);
  const Vec3 knot = game.engine.require(red).position();
  const Vec2 grab{knot.x + 1.0f, knot.y};
  game.input().pointerDown(game.screen(grab.x, grab.y));
  game.frames(2);
  int step = 0;
  auto moveFinger = [&] {
    // Back and forth along the wainscot, below the balloon's place.
    const float dx = static_cast<float>(step++ % 90) / 60.0f;
    game.input().pointerMove(game.screen(grab.x + dx, grab.y + 0.3f));
  };
  bench_support::warmUp(game.engine, moveFinger);
  bench_support::timeFrames(state, game.engine, moveFinger);
  if (!game.engine.find(red)) state.SkipWithError("the balloon was hung: the finger left the room's middle");
}
BENCHMARK(DecorationStageWhileAFingerCarriesABalloon)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
