#pragma once
// What the stage benchmarks share: frames of play timed one by one inside the
// benchmark's loop, each after a step of the finger, and the allocations
// those frames make. Include it in one file per program (it brings in the
// allocation counter).

#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "platform/engine.h"

namespace bench_support {

constexpr double kFrameSeconds = 1.0 / 60;

// Plays `frames` frames, each after `step`: the warm-up that brings pools and lists to their size.
template <class Step>
void warmUp(platform::Engine& engine, Step&& step, int frames = 120) {
  for (int i = 0; i < frames; ++i) {
    step();
    engine.frame(kFrameSeconds);
  }
}

// Times one frame per benchmark iteration, each after `step`, and reports
// the allocations per frame.
template <class Step>
void timeFrames(benchmark::State& state, platform::Engine& engine, Step&& step) {
  const long before = allocations.load();
  long frames = 0;
  for (auto _ : state) {
    step();
    engine.frame(kFrameSeconds);
    ++frames;
  }
  state.counters["allocations/frame"] =
      benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(frames ? frames : 1));
}

}  // namespace bench_support
