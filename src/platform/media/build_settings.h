#pragma once
// Settings of the build, kept as JSON files under settings/ of the assets
// (the application identifier, the links, the ad networks' timings). Values
// are read by key; a missing key or a value of another kind throws a
// SettingsError that names the file and the key.
//
//   {"applicationId": "org.example.party", "links": {"privacy": "https://..."}}
//   BuildSettings::load(engine, "settings/build.json").text("applicationId")
//   settings.section("links").text("privacy")

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

class Engine;

class SettingsError : public std::runtime_error {
 public:
  explicit SettingsError(const std::string& what) : std::runtime_error(what) {}
};

class BuildSettings {
 public:
  BuildSettings() = default;
  // Throws SettingsError when the text is not a JSON object.
  static BuildSettings parse(const std::string& text, const std::string& fileName);
  // Throws SettingsError when the asset file is missing or malformed.
  static BuildSettings load(const Engine& engine, const std::string& assetPath);

  bool has(std::string_view key) const;
  std::string text(std::string_view key) const;
  double number(std::string_view key) const;
  bool flag(std::string_view key) const;
  // A nested object, named "file: key" in its messages.
  BuildSettings section(std::string_view key) const;
  const std::string& source() const { return source_; }

 private:
  BuildSettings(nlohmann::json values, std::string source) : values_(std::move(values)), source_(std::move(source)) {}
  const nlohmann::json& value(std::string_view key, const char* kind) const;

  nlohmann::json values_ = nlohmann::json::object();
  std::string source_;
};

}  // namespace platform
