#pragma once
// What the fuzz targets share: the input as text, and an engine whose asset
// files are the shipped ones with some of them replaced by fuzzed text.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace fuzz_support {

inline std::string text(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// Files in memory first, then the shipped assets.
inline platform::EngineConfig assets(const std::map<std::string, std::string>* replaced) {
  namespace fs = std::filesystem;
  platform::EngineConfig config;
  const fs::path root = SHIPPED_ASSETS;
  config.readAsset = [root, replaced](const std::string& path) -> std::optional<std::string> {
    if (replaced) {
      auto it = replaced->find(path);
      if (it != replaced->end()) return it->second;
    }
    if (path.empty() || path.find("..") != std::string::npos || path[0] == '/') return std::nullopt;
    std::ifstream in(root / path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  };
  config.listAssets = [root](const std::string& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root / folder, ec), end; !ec && it != end; it.increment(ec))
      if (it->is_regular_file()) out.push_back(fs::relative(it->path(), root).generic_string());
    std::sort(out.begin(), out.end());
    return out;
  };
  return config;
}

}  // namespace fuzz_support
