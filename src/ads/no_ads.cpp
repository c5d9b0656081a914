/*
 * Swaps all three ad clients for empty ones, and reads the unit client's type to tell whether that
 * was done.
 */
#include "ads/no_ads.h"

namespace ads {

void switchAdsOff(platform::AdNetworks& networks) {
  networks.setUnit(std::make_unique<NoUnitAds>());
  networks.setLocation(std::make_unique<NoLocationAds>());
  networks.setPlacement(std::make_unique<NoPlacementAds>());
}

bool adsSwitchedOff(platform::AdNetworks& networks) { return dynamic_cast<NoUnitAds*>(&networks.unit()) != nullptr; }

}  // namespace ads
