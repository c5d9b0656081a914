#pragma once
// The game as it ships: every component registered, the assets and the build
// list read from the assets folder, and the play controls of a child.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game_registration.h"
#include "platform/engine.h"
#include "platform/register_platform.h"
#include "shell/game_manager.h"
#include "shell/party_record.h"
#include "support/play_controls.h"

namespace testing_support {

inline platform::EngineConfig shippedAssets(std::uint32_t seed = 1) {
  namespace fs = std::filesystem;
  platform::EngineConfig config;
  config.seed = seed;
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
    if (!fs::exists(root / folder)) return out;
    for (const auto& e : fs::recursive_directory_iterator(root / folder))
      if (e.is_regular_file()) out.push_back(fs::relative(e.path(), root).generic_string());
    std::sort(out.begin(), out.end());
    return out;
  };
  return config;
}

// The shipped assets with some files in place of theirs (a damaged copy).
inline platform::EngineConfig shippedAssetsReplacing(std::map<std::string, std::string> files) {
  platform::EngineConfig config = shippedAssets();
  config.readAsset = [files = std::move(files), shipped = config.readAsset](const std::string& path) {
    auto it = files.find(path);
    return it == files.end() ? shipped(path) : std::optional<std::string>(it->second);
  };
  return config;
}

// The build list opens with the splash and the home menu; the stages follow in play order.
constexpr int kFirstStage = 2;

// The names of the stages ("Matching", ...) in play order, read from the shipped build list.
inline std::vector<std::string> shippedStages() {
  const platform::EngineConfig assets = shippedAssets();
  const platform::BuildList list = platform::BuildList::parse(*assets.readAsset("build.json"), "build.json");
  std::vector<std::string> names;
  for (int k = kFirstStage; k < list.size(); ++k) names.push_back(list.scenes[k].name);
  return names;
}

struct ShippedGame : PlayControls<ShippedGame> {
  platform::Engine engine;

  explicit ShippedGame(std::uint32_t seed = 1) : ShippedGame(shippedAssets(seed)) {}
  explicit ShippedGame(platform::EngineConfig assets) : engine(std::move(assets)) {
    registerAllComponents(engine.registry());
    platform::installPlatformSystems(engine);
    engine.setBuildList(platform::BuildList::parse(*engine.readAsset("build.json"), "build.json"));
    GameManager& g = GameManager::Instance();
    g.PlayScene = g.Count = g.raycounnt = g.Ballon1 = g.Ballon2 = 0;
    party::PartyRecord::current() = {};  // no party made yet, kept nowhere
  }
  // Loads a scene of the build list by its name ("Matching") and plays its first frame.
  bool start(const std::string& name) {
    const auto index = engine.buildList().indexOf(name);
    if (!index || !engine.loadSceneNow(*index)) return false;
    frames(1);
    return true;
  }
};

}  // namespace testing_support
