#pragma once
// What a test does as a child would: frames of play, taps, drags and holds at
// world points through the main camera, and what the log says. Shared by the
// in-memory fixtures and the shipped game.

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/physics/camera.h"
#include "platform/physics/input.h"

namespace testing_support {

template <class Self>
struct PlayControls {
  platform::Engine& e() { return static_cast<Self*>(this)->engine; }
  const platform::Engine& e() const { return static_cast<const Self*>(this)->engine; }

  void frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) e().frame(dt);
  }
  void seconds(double s, float dt = 1.0f / 60) {
    double end = e().clock().time + s;
    while (e().clock().time + 1e-6 < end) e().frame(dt);
  }
  platform::Input& input() { return *platform::Input::find(e()); }
  platform::Vec2 screen(float x, float y) { return platform::Camera::requireMain(e()).worldToScreen({x, y, 0}); }
  // Press, hold for a frame, release: as a child taps.
  void tap(float x, float y) {
    input().pointerDown(screen(x, y));
    frames(1);
    input().pointerUp(screen(x, y));
    frames(1);
  }
  // Press, move in a straight line frame by frame over `secs`, one frame at
  // the end, release: as the runner's `drag` does.
  void drag(float x1, float y1, float x2, float y2, double secs = 0.5) {
    input().pointerDown(screen(x1, y1));
    frames(1);
    const int steps = std::max(1, static_cast<int>(secs * 60 + 0.5));
    for (int i = 1; i <= steps; ++i) {
      const float k = static_cast<float>(i) / static_cast<float>(steps);
      input().pointerMove(screen(x1 + (x2 - x1) * k, y1 + (y2 - y1) * k));
      frames(1);
    }
    frames(1);
    input().pointerUp(screen(x2, y2));
    frames(1);
  }
  // Press, stay `secs`, release.
  void hold(float x, float y, double secs) {
    input().pointerDown(screen(x, y));
    seconds(secs);
    input().pointerUp(screen(x, y));
    frames(1);
  }
  void pressKeyBack() {
    input().backKey();
    frames(1);
  }

  std::string lastError() const {
    const auto& lines = e().log().lines();
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
      if (it->level == platform::LogLevel::Error) return it->text;
    return {};
  }
  std::vector<std::string> infoLines() const {
    std::vector<std::string> out;
    for (const auto& l : e().log().lines())
      if (l.level == platform::LogLevel::Info) out.push_back(l.text);
    return out;
  }
};

}  // namespace testing_support
