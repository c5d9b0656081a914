#pragma once
// The game as it ships: every component, the assets of assets/, the build
// list, and a finger to play it with.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game_registration.h"
#include "platform/engine.h"
#include "platform/physics/camera.h"
#include "platform/physics/input.h"
#include "platform/register_platform.h"

namespace testing_support {

inline platform::EngineConfig shippedAssets() {
  namespace fs = std::filesystem;
  platform::EngineConfig config;
  const fs::path root = SHIPPED_ASSETS;
  config.readAsset = [root](const std::string& path) -> std::optional<std::string> {
    std::ifstream in(root / path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  };
  config.listAssets = [root](const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root / folder))
      if (e.is_regular_file()) out.push_back(fs::relative(e.path(), root).generic_string());
    return out;
  };
  return config;
}

struct ShippedGame {
  platform::Engine engine{shippedAssets()};

  ShippedGame() {
    registerAllComponents(engine.registry());
    platform::installPlatformSystems(engine);
    engine.setBuildList(platform::BuildList::parse(*engine.readAsset("build.json"), "build.json"));
  }
  void seconds(double s, float dt = 1.0f / 60) {
    double end = engine.clock().time + s;
    while (engine.clock().time + 1e-6 < end) engine.frame(dt);
  }
  platform::Input& input() { return *platform::Input::find(engine); }
  // A tap where a child would put a finger, in world units; then a moment
  // for the button to answer.
  void tap(float x, float y, double settle = 0.4) {
    platform::Vec2 at = platform::Camera::requireMain(engine).worldToScreen({x, y, 0});
    input().pointerDown(at);
    engine.frame(1.0f / 60);
    input().pointerUp(at);
    engine.frame(1.0f / 60);
    seconds(settle);
  }
  void tapOn(const std::string& path, double settle = 0.4) {
    platform::Vec3 p = engine.findPath(path)->position();
    tap(p.x, p.y, settle);
  }
  void pressKeyBack() {
    input().backKey();
    engine.frame(1.0f / 60);
  }
  bool shown(const std::string& path) { return engine.findPath(path)->activeInHierarchy(); }
};

}  // namespace testing_support
