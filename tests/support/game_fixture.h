#pragma once
// An engine with every component of the game registered, assets held in
// memory, and helpers to press the screen where a child would.

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

#include "game_registration.h"
#include "platform/engine.h"
#include "platform/physics/camera.h"
#include "platform/physics/input.h"
#include "platform/register_platform.h"
#include "shell/game_manager.h"
#include "support/memory_assets.h"
#include "support/play_controls.h"

namespace testing_support {

// A valid, very short silent WAV clip.
inline std::string tinyWav(int samples = 2205) {
  auto u32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  std::uint32_t data = static_cast<std::uint32_t>(samples) * 2;
  std::string w = "RIFF" + u32(36 + data) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(22050) + u32(44100) + u16(2) +
                  u16(16) + "data" + u32(data);
  w.append(data, '\0');
  return w;
}

// The smallest picture the sprite library reads: 100 x 100 pixels, one world unit.
inline std::string squareSvg(int px = 100) {
  std::string s = std::to_string(px);
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + s + "\" height=\"" + s + "\" viewBox=\"0 0 " + s + " " +
         s + "\"><rect width=\"" + s + "\" height=\"" + s + "\" fill=\"#ff8800\"/></svg>";
}

struct GameFixture : PlayControls<GameFixture> {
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

  bool load(const std::string& json) { return engine.loadSceneText(json, "test.json"); }
};

}  // namespace testing_support
