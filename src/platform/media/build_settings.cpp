/*
 * Reads a JSON object of settings and hands out its values by key, checked for type. load fetches
 * the asset and passes its text to parse; the typed getters and section go through value, which
 * deals with a missing key. Bad input ends in a SettingsError whose message starts with the
 * source, so it tells which file and group to look in.
 */
#include "platform/media/build_settings.h"

#include "platform/engine.h"
#include "platform/json_read.h"

namespace platform {

BuildSettings BuildSettings::parse(const std::string& text, const std::string& fileName) {
  nlohmann::json values;
  try {
    values = parseJsonDocument(text);
  } catch (const JsonError& e) {
    throw SettingsError(fileName + ": " + e.what());
  }
  if (!values.is_object()) throw SettingsError(fileName + ": expected a JSON object of settings");
  return BuildSettings(std::move(values), fileName);
}

BuildSettings BuildSettings::load(const Engine& engine, const std::string& assetPath) {
  auto text = engine.readAsset(assetPath);
  if (!text) throw SettingsError(assetPath + ": the settings file is missing");
  return parse(*text, assetPath);
}

// A key set to null counts as present, though the typed getters then refuse it for its type.
bool BuildSettings::has(std::string_view key) const { return values_.contains(key); }

// kind only words the message for a missing key; checking the type is left to the caller.
const nlohmann::json& BuildSettings::value(std::string_view key, const char* kind) const {
  auto it = values_.find(key);
  if (it == values_.end())
    throw SettingsError(source_ + ": no setting '" + std::string(key) + "' (a " + kind + " is needed)");
  return *it;
}

std::string BuildSettings::text(std::string_view key) const {
  const auto& v = value(key, "text");
  if (!v.is_string()) throw SettingsError(source_ + ": the setting '" + std::string(key) + "' must be a text");
  return v.get<std::string>();
}

double BuildSettings::number(std::string_view key) const {
  const auto& v = value(key, "number");
  // Whole numbers pass too: 3 is returned as 3.0.
  if (!v.is_number()) throw SettingsError(source_ + ": the setting '" + std::string(key) + "' must be a number");
  return v.get<double>();
}

bool BuildSettings::flag(std::string_view key) const {
  const auto& v = value(key, "true or false");
  if (!v.is_boolean()) throw SettingsError(source_ + ": the setting '" + std::string(key) + "' must be true or false");
  return v.get<bool>();
}

BuildSettings BuildSettings::section(std::string_view key) const {
  const auto& v = value(key, "group of settings");
  if (!v.is_object())
    throw SettingsError(source_ + ": the setting '" + std::string(key) + "' must be a group of settings");
  // The source grows with each level, so errors in a group ads of settings/build.json start with
  // "settings/build.json: ads".
  return BuildSettings(v, source_ + ": " + std::string(key));
}

}  // namespace platform
