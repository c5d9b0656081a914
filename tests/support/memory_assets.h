#pragma once
// An engine set-up whose asset files are held in memory by the test.

#include <map>
#include <string>

#include "platform/engine.h"

namespace testing_support {

using AssetFiles = std::map<std::string, std::string>;

inline platform::EngineConfig memoryAssets(const AssetFiles& files, std::uint32_t seed = 1) {
  platform::EngineConfig config;
  config.seed = seed;
  config.readAsset = [&files](const std::string& path) -> std::optional<std::string> {
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
  };
  config.listAssets = [&files](const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& [path, text] : files)
      if (path.rfind(folder + "/", 0) == 0) out.push_back(path);
    return out;
  };
  return config;
}

}  // namespace testing_support
