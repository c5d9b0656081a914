#pragma once
// The frame clock. Game time runs at the time scale; real time does not.

namespace platform {

struct Clock {
  static constexpr double kFixedStep = 0.02;

  double time = 0;          // game seconds since the start
  float deltaTime = 0;      // game seconds of this frame
  double realTime = 0;      // real seconds since the start
  float realDeltaTime = 0;  // real seconds of this frame
  float timeScale = 1;
  long long frameCount = 0;
  double fixedTime = 0;     // game time of the last physics step
  double fixedBacklog = 0;  // game time not yet covered by physics steps

  void advance(float realDelta) {
    realDeltaTime = realDelta;
    realTime += realDelta;
    deltaTime = realDelta * timeScale;
    time += deltaTime;
    fixedBacklog += deltaTime;
    ++frameCount;
  }

  // True while a physics step is due; each call consumes one.
  bool takeFixedStep() {
    // A little tolerance: frames of 0.02f (a float just under 0.02) still give one step each.
    if (fixedBacklog + 1e-6 < kFixedStep) return false;
    fixedBacklog -= kFixedStep;
    fixedTime += kFixedStep;
    return true;
  }
};

}  // namespace platform
