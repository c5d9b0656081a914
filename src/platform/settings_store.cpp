#include "platform/settings_store.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>
#include <vector>

#include "platform/data_folder.h"
#include "platform/json_read.h"
#include "platform/log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Every value is a 32-bit integer; anything else means the file is damaged.
bool readInt32(const nlohmann::json& v, std::int32_t& out) {
  constexpr auto lo = std::numeric_limits<std::int32_t>::min();
  constexpr auto hi = std::numeric_limits<std::int32_t>::max();
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(hi)) return false;
    out = static_cast<std::int32_t>(u);
    return true;
  }
  if (v.is_number_integer()) {
    const auto i = v.get<std::int64_t>();
    if (i < lo || i > hi) return false;
    out = static_cast<std::int32_t>(i);
    return true;
  }
  return false;
}

std::string serialise(const SettingsStore::Values& values) {
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [k, v] : values) doc[k] = v;
  return doc.dump(2) + "\n";
}

}  // namespace

SettingsStore::SettingsStore(fs::path file, Log& log, WaitClock clock)
    : file_(std::move(file)), log_(&log), clock_(std::move(clock)) {
  load();
}

std::int32_t SettingsStore::get(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? 0 : it->second;
}

bool SettingsStore::has(std::string_view key) const { return values_.find(key) != values_.end(); }

void SettingsStore::set(std::string_view key, std::int32_t value) {
  if (file_ && !inMemoryOnly_) {
    store(key, value);
    return;
  }
  values_[std::string(key)] = value;
}

// What the file holds now, read under the lock; nothing when there is no
// file. A file that is no JSON object is set aside whole, and values that are
// no 32-bit integers are dropped (the file as it was set aside), each with
// one error line that says what the store goes on with.
std::optional<SettingsStore::Values> SettingsStore::readStored(bool starting) {
  std::string problem;
  const std::optional<std::string> text = readDataFile(*file_, problem);
  if (!text && problem.empty()) return std::nullopt;
  const std::string name = file_->filename().string();
  const std::string goingOn =
      starting ? "starting with empty settings" : "this game's settings are written in its place";
  auto setAside = [&](const std::string& why) -> std::optional<Values> {
    log_->error("settings file '" + name + "' " + why + "; " + whereKept(setAsideDamaged(*file_)) + ", " + goingOn);
    return std::nullopt;
  };
  if (!text) return setAside(problem);
  nlohmann::json doc;
  try {
    doc = parseJsonDocument(*text);
  } catch (const JsonError&) {
    return setAside("is damaged");
  }
  if (!doc.is_object()) return setAside("is damaged");
  // One bad value costs that value only: a rated game stays rated.
  Values values;
  std::vector<std::string> dropped;
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    std::int32_t value = 0;
    if (readInt32(*it, value))
      values[it.key()] = value;
    else
      dropped.push_back(it.key());
  }
  if (dropped.empty()) return values;
  const std::optional<fs::path> aside = setAsideDamaged(*file_);
  // Written back at once (still under the lock), so the next start finds a whole file.
  if (!writeDataFile(*file_, serialise(values))) log_->error("settings could not be saved to '" + name + "'");
  log_->error("settings file '" + name + "': " + keysInOneLine(dropped) +
              (dropped.size() == 1 ? " is not a whole number of 32 bits and was dropped"
                                   : " are not whole numbers of 32 bits and were dropped") +
              "; the file as it was is " + whereKept(aside) +
              (values.empty() && starting ? ", starting with empty settings" : ", the other settings stay"));
  return values;
}

void SettingsStore::load() {
  std::error_code ec;
  if (!fs::exists(file_->parent_path().empty() ? fs::path(".") : file_->parent_path(), ec)) return;
  DataFolderLock lock(*file_, clock_);
  if (!lock.taken()) return goOnInMemory();
  removeLeftovers(*file_);
  if (auto stored = readStored(true)) values_ = std::move(*stored);
}

// Another game on the same folder (a second window, a second browser tab)
// may have changed other keys since this one last read the file: writing back
// this game's whole copy would undo them. So the write reads what is stored,
// under the lock, and changes only the one key this game changed.
void SettingsStore::store(std::string_view key, std::int32_t value) {
  std::error_code ec;
  if (file_->has_parent_path()) fs::create_directories(file_->parent_path(), ec);
  bool written = true;
  {
    DataFolderLock lock(*file_, clock_);
    if (!lock.taken()) {
      values_[std::string(key)] = value;
      return goOnInMemory();
    }
    std::optional<Values> stored = readStored(false);
    if (stored) {
      auto it = stored->find(key);
      const bool unchanged = it != stored->end() && it->second == value;
      values_ = std::move(*stored);  // what the others wrote is this game's too from now on
      if (unchanged) return;
    }
    // Without a file (never written, or taken away) or with a damaged one,
    // this game's own copy is all there is.
    values_[std::string(key)] = value;
    written = writeDataFile(*file_, serialise(values_));
  }
  if (!written) log_->error("settings could not be saved to '" + file_->filename().string() + "'");
}

void SettingsStore::goOnInMemory() {
  inMemoryOnly_ = true;
  log_->error("settings file '" + file_->filename().string() + "' is held by another game for more than " +
              std::to_string(static_cast<int>(kLockWaitSeconds)) + " s; this game keeps its settings in memory");
}

}  // namespace platform
