#pragma once
// Persistent 32-bit integers under text keys. A key never written reads 0.
// Every write replaces the file atomically (a temporary file of its own,
// synced, renamed into place, the folder synced), so a crash or a power cut
// at any moment leaves either the old or the new contents. Writers on one
// data folder (two games started at once) take turns through a lock file
// beside the settings; the file always holds the last whole write.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Log;

class SettingsStore {
 public:
  // In memory only (tests).
  SettingsStore() = default;
  // Kept in this file. A broken one (not JSON, not an object) is set aside
  // with one error line and the store starts empty; values that are no
  // 32-bit integers are dropped with one error line, the others kept, and
  // the file as it was is set aside. Each file set aside gets a name of its
  // own ("settings.json.damaged", "settings.json.damaged-2", ...).
  SettingsStore(std::filesystem::path file, Log& log);

  std::int32_t get(std::string_view key) const;
  void set(std::string_view key, std::int32_t value);
  bool has(std::string_view key) const;
  const std::map<std::string, std::int32_t, std::less<>>& values() const { return values_; }
  const std::optional<std::filesystem::path>& file() const { return file_; }

  static constexpr const char* kFileName = "settings.json";

 private:
  void load();
  void save();

  std::optional<std::filesystem::path> file_;
  Log* log_ = nullptr;
  std::map<std::string, std::int32_t, std::less<>> values_;
};

}  // namespace platform
