// Both tween libraries advancing many running tweens by one frame.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/engine.h"
#include "platform/tween/table_tween.h"
#include "platform/tween/table_tween_system.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_system.h"

using namespace platform;

// Counts heap allocations, to show the steady frame makes none.
namespace {
// Atomic because any thread may allocate. It is initialised at compile time, so allocations made
// before main are counted properly too.
std::atomic<long long> gAllocations{0};
}
// Kept out of line: once inlined, the compiler sees free() meet a pointer
// from operator new and warns of a mismatch that is not there.
__attribute__((noinline)) void* operator new(std::size_t size) {
  // A request for zero bytes asks malloc for one, since malloc(0) may return null and that would
  // be taken here for a failure.
  ++gAllocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Memory comes from malloc above, so both forms of delete must hand it to free. The default array
// forms call these and are covered as well.
__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kTweens = 10000;
constexpr float kFrame = 1.0f / 60;

// Endless tweens of every transform kind, spread over the objects.
void startTweens(Engine& engine) {
  for (int i = 0; i < kTweens; ++i) {
    SceneObject& o = engine.createObject("o" + std::to_string(i));
    // Runs from 0 to 0.99 and repeats every 100 objects: i = 250 gives 0.5.
    float f = static_cast<float>(i % 100) / 100;
    // Two thousand tweens of each kind. All loop without end, so the load stays the same however
    // many frames are run.
    switch (i % 5) {
      case 0: tween::move(o, {f, 1, 0}, 1).ease(Ease::InOutBack).loops(kEndlessLoops, LoopType::Yoyo); break;
      case 1: tween::rotate(o, {0, 0, 90 * f}, 1).loops(kEndlessLoops); break;
      // Durations spread from 0.52 to 1.47 seconds, so these tweens do not all turn round in the
      // same frame.
      case 2: tween::scale(o, {2, 2, 1}, 0.5f + f).loops(kEndlessLoops, LoopType::Yoyo); break;
      case 3: tween::jump(o, {1, 0, 0}, 1, 2, 1).ease(Ease::Linear).loops(kEndlessLoops); break;
      case 4: tween::punchScale(o, {0.3f, 0.3f, 0}, 1, 4, 0.5f).loops(kEndlessLoops, LoopType::Incremental); break;
    }
  }
}

void startTableTweens(Engine& engine) {
  using table_tween::Args;
  using table_tween::Loop;
  for (int i = 0; i < kTweens; ++i) {
    SceneObject& o = engine.createObject("o" + std::to_string(i));
    float f = static_cast<float>(i % 100) / 100;
    switch (i % 4) {
      case 0: table_tween::moveTo(o, Args::of("x", f, "y", 2.0f, "time", 1.0f, "loopType", Loop::pingPong)); break;
      case 1: table_tween::rotateBy(o, Args::of("z", 1.0f, "speed", 700.0f, "loopType", Loop::loop)); break;
      case 2: table_tween::scaleTo(o, Args::of("x", 0.8f, "y", 0.8f, "time", 0.5f, "loopType", Loop::pingPong)); break;
      case 3:
        table_tween::moveTo(o, Args::of("path", std::vector<Vec3>{{0, 0, 0}, {1, 2, 0}, {3, 1, 0}, {4, 0, 0}}, "time",
                                        2.0f, "loopType", Loop::loop));
        break;
    }
  }
}

// A template because the two systems need share no base class, only advance(engine) and running().
template <class System>
void advanceFrames(benchmark::State& state, Engine& engine, System& system) {
  // Two frames first: every tween has started and taken its first step.
  for (int i = 0; i < 2; ++i) {
    engine.clock().advance(kFrame);
    system.advance(engine);
  }
  long long before = gAllocations.load();
  for (auto _ : state) {
    // The system is handed no time step, so the clock has to move first. Calling it directly
    // leaves the rest of the engine's frame out of the timing.
    engine.clock().advance(kFrame);
    system.advance(engine);
  }
  state.counters["running"] = static_cast<double>(system.running());
  state.counters["allocs/frame"] =
      static_cast<double>(gAllocations.load() - before) / static_cast<double>(state.iterations());
  // Makes the library report tweens advanced per second beside the time per frame.
  state.SetItemsProcessed(state.iterations() * kTweens);
}

void BM_Advance10000Tweens(benchmark::State& state) {
  Engine engine;
  // Added before startTweens, whose calls name an object and no system.
  auto& system = engine.addSystem<TweenSystem>();
  startTweens(engine);
  advanceFrames(state, engine, system);
}
BENCHMARK(BM_Advance10000Tweens);

void BM_Advance10000TableTweens(benchmark::State& state) {
  Engine engine;
  auto& system = engine.addSystem<TableTweenSystem>();
  startTableTweens(engine);
  advanceFrames(state, engine, system);
}
BENCHMARK(BM_Advance10000TableTweens);

}  // namespace

BENCHMARK_MAIN();
