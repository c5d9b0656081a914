#include "platform/settings_store.h"

#include <cstdio>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#endif

#include "platform/log.h"

namespace platform {

namespace fs = std::filesystem;

SettingsStore::SettingsStore(fs::path file, Log& log) : file_(std::move(file)), log_(&log) { load(); }

std::int32_t SettingsStore::get(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? 0 : it->second;
}

bool SettingsStore::has(std::string_view key) const { return values_.find(key) != values_.end(); }

void SettingsStore::set(std::string_view key, std::int32_t value) {
  auto it = values_.find(key);
  if (it != values_.end() && it->second == value) return;
  values_[std::string(key)] = value;
  save();
}

void SettingsStore::load() {
  std::error_code ec;
  if (!fs::exists(*file_, ec)) return;
  std::string name = file_->filename().string();
  auto setAside = [&](const std::string& why) {
    fs::path aside = *file_;
    aside += ".damaged";
    std::error_code rec;
    fs::rename(*file_, aside, rec);
    log_->error("settings file '" + name + "' " + why + "; kept aside as '" + aside.filename().string() +
                "', starting with empty settings");
    values_.clear();
  };
  std::ifstream in(*file_, std::ios::binary);
  if (!in) {
    setAside("cannot be read");
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  in.close();
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::parse_error&) {
    setAside("is damaged");
    return;
  }
  if (!doc.is_object()) {
    setAside("is damaged");
    return;
  }
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    if (!it->is_number_integer() || it->get<long long>() < std::numeric_limits<std::int32_t>::min() ||
        it->get<long long>() > std::numeric_limits<std::int32_t>::max()) {
      setAside("is damaged");
      return;
    }
    values_[it.key()] = static_cast<std::int32_t>(it->get<long long>());
  }
}

void SettingsStore::save() {
  if (!file_) return;
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [k, v] : values_) doc[k] = v;
  std::string text = doc.dump(2) + "\n";

  std::error_code ec;
  fs::create_directories(file_->parent_path(), ec);
  fs::path temp = *file_;
  temp += ".new";
  bool written = false;
#if defined(__unix__) || defined(__APPLE__)
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd >= 0) {
    const char* p = text.data();
    std::size_t left = text.size();
    written = true;
    while (left > 0) {
      ssize_t n = ::write(fd, p, left);
      if (n <= 0) {
        written = false;
        break;
      }
      p += n;
      left -= static_cast<std::size_t>(n);
    }
    // On disk before the rename, so the rename never exposes a short file.
    if (written && ::fsync(fd) != 0) written = false;
    ::close(fd);
  }
#else
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    written = static_cast<bool>(out);
  }
#endif
  if (written) {
    fs::rename(temp, *file_, ec);
    written = !ec;
  }
  if (!written) {
    fs::remove(temp, ec);
    if (log_) log_->error("settings could not be saved to '" + file_->filename().string() + "'");
  }
}

}  // namespace platform
