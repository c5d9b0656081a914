// The scenes the game ships: every one loads, and each holds what its code looks up.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "feedback/zentiko.h"
#include "game_registration.h"
#include "platform/engine.h"
#include "platform/physics/camera.h"
#include "platform/physics/input.h"
#include "platform/register_platform.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

EngineConfig shippedAssets() {
  EngineConfig config;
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

struct Shipped {
  Engine engine{shippedAssets()};
  Shipped() {
    registerAllComponents(engine.registry());
    installPlatformSystems(engine);
    engine.setBuildList(BuildList::parse(*engine.readAsset("build.json"), "build.json"));
  }
};

TEST(ShippedScenes, TheBuildListStartsWithTheSplashAndTheHomeMenu) {
  Shipped s;
  ASSERT_GE(s.engine.buildList().size(), 10);
  EXPECT_EQ(s.engine.buildList().indexOf("Scene1"), 1);
  for (int i = 0; i < s.engine.buildList().size(); ++i) {
    SCOPED_TRACE(s.engine.buildList().scenes[i].file);
    EXPECT_TRUE(s.engine.loadSceneNow(i)) << s.engine.log().lines().back().text;
    EXPECT_NE(s.engine.find("Main Camera"), nullptr);
  }
  EXPECT_EQ(s.engine.log().errorCount(), 0u);
}

TEST(ShippedScenes, EveryPlaySceneHoldsTheFeedbackObjectsAndItsTune) {
  Shipped s;
  std::vector<std::string> names = {"Hit_03", "particle_1", "particles_3", "particles_set_1", "particles_set_2",
                                    "last_2 (1)", "Amazing", "Amazing you did it", "Fantastic", "Great job",
                                    "Nice work", "Very good", "Outstanding", "Splendid", "Sounds", "BGS", "Next"};
  for (int k = 1; k <= 18; ++k) names.push_back(zentiko_namespace::zentiko::clickName(k));
  for (int i = 2; i < s.engine.buildList().size(); ++i) {
    SCOPED_TRACE(s.engine.buildList().scenes[i].file);
    ASSERT_TRUE(s.engine.loadSceneNow(i));
    for (const auto& n : names) EXPECT_NE(s.engine.find(n), nullptr) << n;
    EXPECT_EQ(s.engine.require("Sounds").childCount(), 9u);
  }
}

}  // namespace

namespace {

// A restless child: taps, drags and back presses all over the shipped game
// for minutes of play. Nothing may crash, and nothing may go wrong enough to
// write an error line.
TEST(ShippedScenes, RandomTappingNeverBreaksTheGame) {
  Shipped s;
  ASSERT_TRUE(s.engine.loadSceneNow(0));
  Input& input = *Input::find(s.engine);
  Random dice(20261222);
  std::set<int> visited;
  for (int frame = 0; frame < 60 * 240; ++frame) {
    Camera* camera = Camera::main(s.engine);
    int roll = dice.range(0, 100);
    if (camera && roll < 6) {
      Vec2 at = camera->worldToScreen({dice.range(-8.9f, 8.9f), dice.range(-5.0f, 5.0f), 0});
      input.pointerDown(at);
    } else if (roll < 14) {
      input.pointerUp(input.pointerPosition());
    } else if (camera && roll < 18) {
      input.pointerMove(camera->worldToScreen({dice.range(-8.9f, 8.9f), dice.range(-5.0f, 5.0f), 0}));
    } else if (roll == 18 && dice.range(0, 10) == 0) {
      input.backKey();
    }
    s.engine.frame(1.0f / 60);
    visited.insert(s.engine.sceneIndex());
  }
  for (const auto& line : s.engine.log().lines())
    if (line.text != "cross button + resume") {  // the pause panel's resume is logged at error level
      EXPECT_NE(line.level, LogLevel::Error) << line.text;
    }
  EXPECT_GT(visited.size(), 3u);  // the taps found the play button and the stages' "Next"
}

}  // namespace
