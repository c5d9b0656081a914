#pragma once
// The build list: the scene files in order, and the name each is also known by.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct BuildEntry {
  std::string file;  // below the asset root, e.g. "scenes/splash.json"
  std::string name;
};

struct BuildList {
  std::vector<BuildEntry> scenes;

  int size() const { return static_cast<int>(scenes.size()); }
  bool contains(int index) const { return index >= 0 && index < size(); }
  std::optional<int> indexOf(std::string_view name) const;

  // Parses assets/build.json: {"scenes": [{"file": "...", "name": "..."}, ...]}.
  // Throws LoadError with a clear message when it is malformed.
  static BuildList parse(const std::string& text, const std::string& fileName);
};

}  // namespace platform
