#pragma once
// Clients that never have an ad: what the game runs with once its ad
// settings were found missing or malformed.

#include "platform/media/ad_networks.h"

namespace ads {

class NoUnitAds : public platform::UnitAdNetwork {
 public:
  void configure(const platform::UnitAdSettings&) override {}
  bool isInterstitialReady() override { return false; }
  void showInterstitial() override {}
};

class NoLocationAds : public platform::LocationAdNetwork {
 public:
  bool hasInterstitial(std::string_view) override { return false; }
  void cacheInterstitial(std::string_view) override {}
  void showInterstitial(std::string_view) override {}
};

class NoPlacementAds : public platform::PlacementAdNetwork {
 public:
  void initialize(const std::string&, bool) override {}
  bool isReady() override { return false; }
  void show() override {}
};

// Puts the three in place of the engine's clients, for the rest of its run.
void switchAdsOff(platform::AdNetworks& networks);
bool adsSwitchedOff(platform::AdNetworks& networks);

}  // namespace ads
