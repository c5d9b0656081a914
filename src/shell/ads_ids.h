#pragma once
// Holds the outbound links for the rest of the run, and hands the ad
// settings to the three ad network clients, when the component is created.
// Both come from the build's settings (settings/links.json, settings/ads.json).

#include <string>

#include "platform/component.h"
#include "platform/media/ad_networks.h"

class AdsIds : public platform::Component {
 public:
  // Empty in the scene: taken from the build's link settings.
  std::string myprivacypolicy;
  std::string moreGamesPlayStore;

  static std::string appId;  // the store page of this game
  static std::string PrivacyPolicy;
  static std::string moreGames;

  // The ad settings as handed on; they stay empty when the settings are bad
  // (and the game shows no ads).
  platform::BannerPosition bannerPosition = platform::BannerPosition::Bottom;
  platform::BannerSize bannerSize = platform::BannerSize::Banner;
  std::string unitBannerId;
  std::string unitInterstitialId;
  std::string locationAppId;
  std::string locationAppSignature;
  std::string placementGameId;

  void created() override;
};
