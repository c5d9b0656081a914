#pragma once
// Persistent 32-bit integers under text keys. A key never written reads 0.
// The file lives in the data folder that two games may share (see
// data_folder.h): every write replaces it whole, atomically, under the
// folder's lock, and changes only its own key in what the file holds then,
// so two games setting different keys keep both.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data_folder.h"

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
  // own ("settings.json.damaged", "settings.json.damaged-2", ...). Only a
  // regular file of at most kLargestDataFile is read; anything else (a pipe,
  // a link to a device) is damaged. When the folder's lock cannot be taken
  // in time (another game is stuck holding it), one error line, and from
  // then on the settings are kept in memory only.
  SettingsStore(std::filesystem::path file, Log& log, WaitClock clock = WaitClock::machine());

  using Values = std::map<std::string, std::int32_t, std::less<>>;

  std::int32_t get(std::string_view key) const;
  // Also takes in what other games on the same folder have written since.
  void set(std::string_view key, std::int32_t value);
  bool has(std::string_view key) const;
  const Values& values() const { return values_; }
  const std::optional<std::filesystem::path>& file() const { return file_; }

  static constexpr const char* kFileName = "settings.json";

 private:
  void load();
  // One line the first time, and the store keeps to memory from then on.
  void goOnInMemory();
  void store(std::string_view key, std::int32_t value);
  std::optional<Values> readStored(bool starting);

  std::optional<std::filesystem::path> file_;
  Log* log_ = nullptr;
  WaitClock clock_;
  bool inMemoryOnly_ = false;
  Values values_;
};

}  // namespace platform
