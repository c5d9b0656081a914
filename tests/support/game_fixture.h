#pragma once
// An engine with every component of the game registered, assets held in
// memory, and helpers to press the screen where a child would.

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

#include "game_registration.h"
#include "platform/engine.h"
#include "support/memory_assets.h"
#include "platform/physics/camera.h"
#include "platform/physics/input.h"
#include "platform/register_platform.h"
#include "shell/game_manager.h"

namespace testing_support {

// A valid, very short silent WAV clip.
inline std::string tinyWav(int samples = 2205) {
  auto u32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  std::uint32_t data = static_cast<std::uint32_t>(samples) * 2;
  std::string w = "RIFF" + u32(36 + data) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(22050) + u32(44100) +
                  u16(2) + u16(16) + "data" + u32(data);
  w.append(data, '\0');
  return w;
}

// The smallest picture the sprite library reads: 100 x 100 pixels, one world unit.
inline std::string squareSvg(int px = 100) {
  std::string s = std::to_string(px);
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + s + "\" height=\"" + s + "\" viewBox=\"0 0 " + s +
         " " + s + "\"><rect width=\"" + s + "\" height=\"" + s + "\" fill=\"#ff8800\"/></svg>";
}

struct GameFixture {
  AssetFiles files;
  platform::Engine engine;

  GameFixture() : engine(memoryAssets(files)) {
    registerAllComponents(engine.registry());
    platform::installPlatformSystems(engine);
    resetGameManager();
  }

  // The shared record lives for the whole run; each test starts it afresh.
  static void resetGameManager() {
    GameManager& g = GameManager::Instance();
    g.PlayScene = g.Count = g.raycounnt = g.Ballon1 = g.Ballon2 = 0;
  }

  void frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) engine.frame(dt);
  }
  void seconds(double s, float dt = 1.0f / 60) {
    double end = engine.clock().time + s;
    while (engine.clock().time + 1e-6 < end) engine.frame(dt);
  }
  bool load(const std::string& json) { return engine.loadSceneText(json, "test.json"); }

  platform::Input& input() { return *platform::Input::find(engine); }
  platform::Vec2 screen(float x, float y) { return platform::Camera::requireMain(engine).worldToScreen({x, y, 0}); }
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
    const auto& lines = engine.log().lines();
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
      if (it->level == platform::LogLevel::Error) return it->text;
    return {};
  }
  std::vector<std::string> infoLines() const {
    std::vector<std::string> out;
    for (const auto& l : engine.log().lines())
      if (l.level == platform::LogLevel::Info) out.push_back(l.text);
    return out;
  }
};

}  // namespace testing_support
