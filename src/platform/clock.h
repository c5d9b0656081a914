#pragma once
// The frame clock. Game time runs at the time scale; real time does not.
// Frame times are doubles from the front end to here, so a frame rate that
// divides the physics step (50 fps: frames of exactly 0.02 s) gives exactly
// one step a frame however long the game runs.

namespace platform {

struct Clock {
  static constexpr double kFixedStep = 0.02;

  double time = 0;           // game seconds since the start
  double deltaTime = 0;      // game seconds of this frame
  double realTime = 0;       // real seconds since the start
  double realDeltaTime = 0;  // real seconds of this frame
  float timeScale = 1;
  long long frameCount = 0;
  double fixedTime = 0;          // game time of the last physics step
  double fixedBacklog = 0;       // game time not yet covered by physics steps
  long long fixedStepCount = 0;  // physics steps taken since the start

  void advance(double realDelta) {
    realDeltaTime = realDelta;
    realTime += realDelta;
    deltaTime = realDelta * static_cast<double>(timeScale);
    time += deltaTime;
    fixedBacklog += deltaTime;
    ++frameCount;
  }

  // True while a physics step is due; each call consumes one.
  bool takeFixedStep() {
    // The tolerance only absorbs the rounding of sums of frame times that are
    // not exact in binary (1/60 s): it is far below any frame time.
    if (fixedBacklog + 1e-9 < kFixedStep) return false;
    fixedBacklog -= kFixedStep;
    fixedTime += kFixedStep;
    ++fixedStepCount;
    return true;
  }
};

}  // namespace platform
