// The frame clock against the physics step over long runs.

#include <gtest/gtest.h>

#include "platform/engine.h"

using namespace platform;

namespace {

struct StepCounter : EngineSystem {
  long long steps = 0;
  void fixedStep(Engine&) override { ++steps; }
};

TEST(Clock, LongRunsGetOnePhysicsStepPerFiftiethOfASecond) {
  struct Case {
    int fps;
    int frames;
    long long steps;
  };
  // 50 fps is one step a frame, every frame: no frame may go without.
  const Case cases[] = {{50, 3000, 3000}, {60, 3000, 2500}, {30, 3000, 5000}, {100, 3000, 1500}, {120, 6000, 2500}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.fps) + " fps");
    Engine engine;
    auto& counter = engine.addSystem<StepCounter>();
    long long framesWithoutAStep = 0;
    for (int i = 0; i < c.frames; ++i) {
      const long long before = counter.steps;
      engine.frame(1.0 / c.fps);
      if (counter.steps == before) ++framesWithoutAStep;
    }
    EXPECT_EQ(counter.steps, c.steps);
    EXPECT_EQ(engine.clock().fixedStepCount, c.steps);
    if (c.fps <= 50) {
      EXPECT_EQ(framesWithoutAStep, 0);
    }
  }
}

}  // namespace
