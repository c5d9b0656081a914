// The frame loop, lookups and timed sequences at scale.

#include <benchmark/benchmark.h>

#include "platform/engine.h"

using namespace platform;

namespace {

class Spinner : public Component {
 public:
  void update() override { angle += 1.0f; }
  float angle = 0;
};

class Waiter : public Component {
 public:
  Sequence pause() {
    co_await wait(0.01);
    ++done;
  }
  // A step of a stage's script: a sequence that runs three others in turn,
  // each of which waits a frame, as the stages' scripts nest their steps.
  Sequence step() {
    co_await nextFrame();
    ++done;
  }
  Sequence script() {
    co_await step();
    co_await step();
    co_await step();
  }
  int done = 0;
};

// 5,000 objects in 50 groups of 100; every fifth one spins.
void buildScene(Engine& engine) {
  for (int g = 0; g < 50; ++g) {
    SceneObject& group = engine.createObject("group" + std::to_string(g));
    for (int i = 0; i < 99; ++i) {
      SceneObject& o = engine.createObject("item" + std::to_string(g * 100 + i), &group);
      if ((g * 100 + i) % 5 == 0) o.addComponent<Spinner>();
    }
  }
}

void BM_FrameOf5000Objects(benchmark::State& state) {
  Engine engine;
  buildScene(engine);
  engine.frame(1.0f / 60);
  for (auto _ : state) engine.frame(1.0f / 60);
  state.counters["updated"] = static_cast<double>(engine.findComponents<Spinner>().size());
}
BENCHMARK(BM_FrameOf5000Objects);

void BM_FindByNameNearTheEnd(benchmark::State& state) {
  Engine engine;
  buildScene(engine);
  for (auto _ : state) benchmark::DoNotOptimize(engine.find("item4995"));
}
BENCHMARK(BM_FindByNameNearTheEnd);

void BM_FindByNameMiss(benchmark::State& state) {
  Engine engine;
  buildScene(engine);
  for (auto _ : state) benchmark::DoNotOptimize(engine.find("nothing"));
}
BENCHMARK(BM_FindByNameMiss);

// A tag near the end of the scene, and the main camera (looked for twice a drawn frame).
void BM_FindWithTagNearTheEnd(benchmark::State& state) {
  Engine engine;
  buildScene(engine);
  engine.find("item4990")->setTag("Tool");
  for (auto _ : state) benchmark::DoNotOptimize(engine.findWithTag("Tool"));
}
BENCHMARK(BM_FindWithTagNearTheEnd);

// Five of one name: the first active one in hierarchy order is chosen among them.
void BM_FindByNameAmongFive(benchmark::State& state) {
  Engine engine;
  buildScene(engine);
  for (int g = 10; g < 50; g += 10) engine.createObject("item4995", engine.find("group" + std::to_string(g)));
  engine.find("group10")->setActive(false);
  for (auto _ : state) benchmark::DoNotOptimize(engine.find("item4995"));
}
BENCHMARK(BM_FindByNameAmongFive);

void BM_StartAndFinish1000Sequences(benchmark::State& state) {
  Engine engine;
  SceneObject& holder = engine.createObject("holder");
  Waiter& w = holder.addComponent<Waiter>();
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) w.startSequence(w.pause());
    engine.frame(0.02f);  // every wait is over
  }
  state.counters["finished"] = w.done;
}
BENCHMARK(BM_StartAndFinish1000Sequences);

// 1,000 sequences each awaiting three nested ones, over the four frames they take.
void BM_NestedSequencesHandOver(benchmark::State& state) {
  Engine engine;
  SceneObject& holder = engine.createObject("holder");
  Waiter& w = holder.addComponent<Waiter>();
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) w.startSequence(w.script());
    for (int f = 0; f < 4; ++f) engine.frame(0.02f);
  }
  state.counters["steps"] = w.done;
}
BENCHMARK(BM_NestedSequencesHandOver);

}  // namespace

BENCHMARK_MAIN();
