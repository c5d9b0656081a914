// The creaming stage at its busiest: all 418 cream spots still on the cake,
// 3,000 smears of the spoon's trail already under "AB", and a finger holding
// the spoon and moving it every frame.
//   CreamingUpdateWhileTheSpoonSpreads: one frame of the engine (input, the
//     drag, the trail's ray, the physics steps over the spots), and the
//     allocations per frame once warm.
//   CreamingDrawsTheTrailOffScreen: the same scene drawn off-screen at
//     1280 x 720, 600 frames; Arg 1 lays a new smear over the cake every frame
//     (the cream spreading), Arg 0 lays none (the trail as it stands).
// Run by hand: build/bench/bench_creaming.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>

#include "allocation_counter.h"
#include "app/window/game_window.h"
#include "app/window/scene_drawer.h"
#include "app/window/sdl_context.h"
#include "platform/engine.h"
#include "platform/physics/display.h"
#include "stages/creaming/creaming_names.h"
#include "support/offscreen_window.h"
#include "support/shipped_game.h"

using namespace platform;
namespace names = creaming::names;

namespace {

constexpr int kStamps = 3000;
constexpr int kWidth = 1280, kHeight = 720;

// A small deterministic spread of numbers for where the smears lie.
struct Scatter {
  unsigned state = 2024;
  float next(float lo, float hi) {
    state = state * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
};

// A smear like the trail's: a copy of "DPM" under "AB" at a point of the cake.
void smear(Engine& e, Scatter& where) {
  SceneObject& stamp =
      e.instantiate(e.require(names::kSmear), {where.next(0.3f, 4.4f), where.next(-1.5f, 1.4f), 0}, Quat{});
  stamp.setParent(&e.require(names::kTrail), true);
}

int liveSpots(Engine& e) { return static_cast<int>(e.findAllWithTag(names::kCreamSpotTag).size()); }

struct BusyStage {
  testing_support::ShippedGame game;
  Scatter where;
  int step = 0;
  bool ready = false;

  BusyStage() {
    if (!game.start("Creaming")) return;
    game.seconds(2);  // the plate, the bowl and the spoon have hopped in
    Display::find(game.engine)->setSize(kWidth, kHeight);
    for (int i = 0; i < kStamps; ++i) smear(game.engine, where);
    const Vec3 spoon = game.engine.require(names::kSpoon).position();
    game.input().pointerDown(game.screen(spoon.x, spoon.y - 0.2f));
    game.frames(2);
    for (int i = 0; i < 240; ++i) frame();  // warm: the trail's cells along the path are taken
    ready = liveSpots(game.engine) == names::kCreamSpots && game.engine.require(names::kTrail).childCount() >= kStamps;
  }
  // The finger sweeps the spoon back and forth over the bowl, off the cake.
  void frame() {
    const float dx = 1.2f * std::sin(static_cast<float>(step++) * 0.1f);
    game.input().pointerMove(game.screen(-3.0f + dx, -0.37f));
    game.engine.frame(1.0f / 60);
  }
};

void CreamingUpdateWhileTheSpoonSpreads(benchmark::State& state) {
  BusyStage stage;
  if (!stage.ready) {
    state.SkipWithError("the creaming scene did not reach its busy moment");
    return;
  }
  const long before = bench_support::allocations.load();
  long frames = 0;
  for (auto _ : state) {
    stage.frame();
    ++frames;
  }
  state.counters["allocations/frame"] =
      benchmark::Counter(static_cast<double>(bench_support::allocations.load() - before) / static_cast<double>(frames));
  state.counters["spots"] = liveSpots(stage.game.engine);
  state.counters["stamps"] = static_cast<double>(stage.game.engine.require(names::kTrail).childCount());
}
BENCHMARK(CreamingUpdateWhileTheSpoonSpreads)->Unit(benchmark::kMicrosecond);

void CreamingDrawsTheTrailOffScreen(benchmark::State& state) {
  const bool spreading = state.range(0) != 0;
  std::unique_ptr<app::SdlContext> sdl;
  std::unique_ptr<app::GameWindow> window;
  if (std::string why = testing_support::openOffscreen(sdl, window, kWidth, kHeight); !why.empty()) {
    state.SkipWithError(why.c_str());
    return;
  }
  double drawSeconds = 0;
  int masksDrawn = 0;
  std::size_t stamps = 0;
  for (auto _ : state) {
    BusyStage stage;
    if (!stage.ready) {
      state.SkipWithError("the creaming scene did not reach its busy moment");
      return;
    }
    app::SceneDrawer drawer(window->renderer(), stage.game.engine);
    drawer.draw();  // the pictures are rasterised before the clock starts
    window->present();
    drawSeconds = 0;
    masksDrawn = 0;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 600; ++i) {
      if (spreading) smear(stage.game.engine, stage.where);
      stage.frame();
      auto drawStart = std::chrono::steady_clock::now();
      drawer.draw();
      window->present();
      drawSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - drawStart).count();
      masksDrawn += drawer.stats().masksDrawn;
    }
    SDL_Rect one{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(window->renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);  // waits for the GPU
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    state.counters["fps"] = 600.0 / seconds;
    stamps = stage.game.engine.require(names::kTrail).childCount();
  }
  state.counters["draw ms"] = drawSeconds / 600 * 1000;
  state.counters["masks drawn/frame"] = masksDrawn / 600.0;
  state.counters["stamps"] = static_cast<double>(stamps);
}
BENCHMARK(CreamingDrawsTheTrailOffScreen)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
