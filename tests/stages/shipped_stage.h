#pragma once
// A stage scene as the game ships it: the real assets and build list, every
// component, and a finger to play it with.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game_registration.h"
#include "input/pivra_button.h"
#include "platform/build_list.h"
#include "platform/engine.h"
#include "platform/media/audio_system.h"
#include "platform/physics/camera.h"
#include "platform/physics/input.h"
#include "platform/register_platform.h"
#include "support/game_fixture.h"

namespace stage_test {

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

struct ShippedStage {
  platform::Engine engine{shippedAssets()};
  int index = -1;

  explicit ShippedStage(const char* sceneName) {
    registerAllComponents(engine.registry());
    platform::installPlatformSystems(engine);
    testing_support::GameFixture::resetGameManager();
    engine.setBuildList(platform::BuildList::parse(*engine.readAsset("build.json"), "build.json"));
    index = engine.buildList().indexOf(sceneName).value_or(-1);
    EXPECT_TRUE(engine.loadSceneNow(index)) << lastError();
  }

  platform::SceneObject& at(const char* name) { return engine.require(name); }
  platform::Input& input() { return *platform::Input::find(engine); }
  platform::Vec2 screen(float x, float y) {
    return platform::Camera::requireMain(engine).worldToScreen({x, y, 0});
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(1.0f / 60);
  }
  void seconds(double s) {
    const double end = engine.clock().time + s;
    while (engine.clock().time + 1e-6 < end) engine.frame(1.0f / 60);
  }
  void tap(float x, float y) {
    input().pointerDown(screen(x, y));
    frames(1);
    input().pointerUp(screen(x, y));
    frames(1);
  }
  // Press, move frame by frame over `secs`, release: a child carrying a thing.
  void drag(float x1, float y1, float x2, float y2, double secs = 0.8) {
    input().pointerDown(screen(x1, y1));
    frames(1);
    const int steps = std::max(1, static_cast<int>(secs * 60 + 0.5));
    for (int i = 1; i <= steps; ++i) {
      const float k = static_cast<float>(i) / static_cast<float>(steps);
      input().pointerMove(screen(x1 + (x2 - x1) * k, y1 + (y2 - y1) * k));
      frames(1);
    }
    input().pointerUp(screen(x2, y2));
    frames(1);
  }
  std::size_t plays(const char* objectPath) {
    return platform::AudioSystem::of(engine).count(platform::AudioEventKind::Play, objectPath);
  }
  std::string lastError() const {
    const auto& lines = engine.log().lines();
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
      if (it->level == platform::LogLevel::Error) return it->text;
    return {};
  }
};

// Every toolkit button of the scene reaches an operation of its target: its
// press and release messages name operations that the target's components
// have, taking a number exactly when the button sends one.
inline void expectButtonsReachTheirTargets(platform::Engine& engine) {
  engine.forEachObject([&](platform::SceneObject& o) {
    for (PivraButton* b : o.componentsOf<PivraButton>()) {
      SCOPED_TRACE(o.path());
      platform::SceneObject* target = b->targetObject.get();
      ASSERT_NE(target, nullptr);
      for (const std::string* message : {&b->ActionDown, &b->ActionUp}) {
        if (message->empty()) continue;
        bool reached = false;
        for (const auto& c : target->components())
          if (const platform::OperationInfo* op = c->type() ? c->type()->operation(*message) : nullptr)
            reached = reached || op->takesInteger == (b->itemNumber != 0);
        EXPECT_TRUE(reached) << *message << " on " << target->path();
      }
    }
  });
}

}  // namespace stage_test
