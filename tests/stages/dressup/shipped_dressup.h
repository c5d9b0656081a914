#pragma once
// The shipped game, loaded from its assets folder and opened at the dress-up
// stage, with helpers to tap its objects where a child sees them.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game_registration.h"
#include "platform/engine.h"
#include "platform/physics/camera.h"
#include "platform/physics/input.h"
#include "platform/register_platform.h"

namespace dressup_testing {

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
    std::sort(out.begin(), out.end());
    return out;
  };
  return config;
}

struct ShippedDressup {
  static constexpr int kScene = 4;
  platform::Engine engine{shippedAssets()};

  ShippedDressup() {
    registerAllComponents(engine.registry());
    platform::installPlatformSystems(engine);
    engine.setBuildList(platform::BuildList::parse(*engine.readAsset("build.json"), "build.json"));
    EXPECT_TRUE(engine.loadSceneNow(kScene)) << engine.log().lines().back().text;
    frames(2);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(1.0f / 60);
  }
  void seconds(double s) {
    const double end = engine.clock().time + s;
    while (engine.clock().time + 1e-6 < end) engine.frame(1.0f / 60);
  }
  platform::SceneObject& named(const char* name) { return engine.require(name); }
  // Press, a frame, release, a frame: where the object stands on the screen.
  void tap(const char* name) { tap(named(name).position()); }
  void tap(platform::Vec3 world) {
    platform::Input& input = *platform::Input::find(engine);
    const platform::Vec2 at = platform::Camera::requireMain(engine).worldToScreen(world);
    input.pointerDown(at);
    frames(1);
    input.pointerUp(at);
    frames(1);
  }
};

}  // namespace dressup_testing
