/*
 * Reads the ad settings into one value and hands them to the network clients, or swaps those
 * clients for ones that never have an ad. readAdSettings reports trouble by exception, and the
 * exception's type tells setUpAdNetworks whether to write an error line. Either way a failure ends
 * with the ads switched off and an empty result.
 */
#include "ads/ad_settings.h"

#include "ads/no_ads.h"
#include "platform/media/build_settings.h"

using platform::BuildSettings;
using platform::SettingsError;

namespace ads {

namespace {

// The E{} passed to enumNames only picks the overload for the enum. Names must match exactly; an
// unknown one throws with the list of accepted names.
template <class E>
E enumSetting(const BuildSettings& section, const char* key) {
  const std::string name = section.text(key);
  for (const auto& [n, value] : enumNames(E{}))
    if (n == name) return static_cast<E>(value);
  std::string known;
  for (const auto& entry : enumNames(E{})) known += (known.empty() ? "" : ", ") + std::string(entry.first);
  throw SettingsError(section.source() + ": '" + key + "' is '" + name + "', not one of " + known);
}

BuildSettings networkSection(const BuildSettings& file, const char* network) {
  try {
    return file.section(network);
  } catch (const SettingsError& e) {
    // Rethrown as the derived type, so that setUpAdNetworks can tell a missing section from a bad
    // value.
    throw NetworkSettingsMissing(e.what());
  }
}

std::string idSetting(const BuildSettings& section, const char* key) {
  std::string id = section.text(key);
  if (id.empty()) throw SettingsError(section.source() + ": '" + key + "' is empty");
  return id;
}

}  // namespace

AdSettings readAdSettings(const BuildSettings& file) {
  AdSettings s;
  // All three sections are fetched before any value is read, so a missing section wins over a
  // malformed setting elsewhere.
  const BuildSettings location = networkSection(file, "location");
  const BuildSettings unit = networkSection(file, "unit");
  const BuildSettings placement = networkSection(file, "placement");
  try {
    s.locationAppId = location.text("appId");
    s.locationAppSignature = location.text("appSignature");
  } catch (const SettingsError& e) {
    throw NetworkSettingsMissing(e.what());
  }
  // An empty value is not a missing one: it throws the plain SettingsError, which gets an error
  // line. The message names the settings and leaves their values out.
  if (s.locationAppId.empty() || s.locationAppSignature.empty())
    throw SettingsError(file.source() + ": location: 'appId' and 'appSignature' must not be empty");
  s.unit.bannerPosition = enumSetting<platform::BannerPosition>(unit, "bannerPosition");
  s.unit.bannerSize = enumSetting<platform::BannerSize>(unit, "bannerSize");
  s.unit.bannerId = idSetting(unit, "bannerId");
  s.unit.interstitialId = idSetting(unit, "interstitialId");
  s.placementGameId = idSetting(placement, "gameId");
  return s;
}

std::optional<AdSettings> setUpAdNetworks(platform::Engine& engine) {
  platform::AdNetworks& networks = platform::AdNetworks::of(engine);
  // The networks read the same file on their first use: a file that is
  // missing or not JSON is reported by them, once, now.
  if (adsSwitchedOff(networks)) return std::nullopt;
  std::optional<BuildSettings> file;
  try {
    file = BuildSettings::load(engine, platform::AdNetworks::kSettings);
  } catch (const SettingsError&) {
    switchAdsOff(networks);
    return std::nullopt;
  }
  try {
    // The whole file is read before the first client is configured, so a setting refused here
    // reaches none of them.
    AdSettings settings = readAdSettings(*file);
    networks.unit().configure(settings.unit);
    networks.placement().initialize(settings.placementGameId, false);
    return settings;
  } catch (const NetworkSettingsMissing&) {
    // This handler has to come before the SettingsError one: that is the base class and would
    // catch this case too, adding an error line.
    switchAdsOff(networks);
    return std::nullopt;
  } catch (const SettingsError& e) {
    engine.log().error(std::string(e.what()) + "; the game shows no ads");
    switchAdsOff(networks);
    return std::nullopt;
  }
}

}  // namespace ads
