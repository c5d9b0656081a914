#pragma once
// The ad settings of the build (settings/ads.json) and their hand-over to the
// three network clients:
//
//   "unit":      {"bannerPosition": "Top", "bannerSize": "SmartBanner",
//                 "bannerId": "...", "interstitialId": "...", ...}
//   "location":  {"appId": "...", "appSignature": "...", ...}
//   "placement": {"gameId": "...", ...}
//
// The location network reads its id and signature from its own section at
// run time (and names a missing one itself when it is made); they are read
// here too so that AdsIds holds them. A setting that is missing or malformed
// is one error line, and the game shows no ads for the rest of the run.

#include <optional>
#include <string>

#include "platform/media/ad_networks.h"
#include "platform/media/build_settings.h"

namespace ads {

struct AdSettings {
  platform::UnitAdSettings unit;
  std::string locationAppId;
  std::string locationAppSignature;  // never written to the log
  std::string placementGameId;
};

// A network's section is missing, or the location network's id or signature:
// the networks report that themselves when they are made, so the game adds
// no line of its own.
class NetworkSettingsMissing : public platform::SettingsError {
 public:
  using platform::SettingsError::SettingsError;
};

// Throws platform::SettingsError naming the file and the setting.
AdSettings readAdSettings(const platform::BuildSettings& file);

// Reads the settings and hands them to the clients: the banner and the
// interstitial unit to the unit network, the game id to the placement network
// (test mode off). Nothing when the ads are already off for this run; on a
// bad setting, one error line and the clients are swapped for ones that
// never have an ad.
std::optional<AdSettings> setUpAdNetworks(platform::Engine& engine);

}  // namespace ads
