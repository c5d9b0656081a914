#include "shell/ads_ids.h"

#include "ads/ad_settings.h"
#include "shell/links.h"

std::string AdsIds::appId;
std::string AdsIds::PrivacyPolicy;
std::string AdsIds::moreGames;

void AdsIds::created() {
  if (myprivacypolicy.empty()) myprivacypolicy = links::privacyPolicy(engine());
  if (moreGamesPlayStore.empty()) moreGamesPlayStore = links::moreGames(engine());
  PrivacyPolicy = myprivacypolicy;
  appId = links::storePage(engine());
  moreGames = moreGamesPlayStore;

  // No banner is ever shown (a strip at the screen's edge is tapped by
  // accident by small hands): its settings only reach the client.
  if (auto settings = ads::setUpAdNetworks(engine())) {
    bannerPosition = settings->unit.bannerPosition;
    bannerSize = settings->unit.bannerSize;
    unitBannerId = settings->unit.bannerId;
    unitInterstitialId = settings->unit.interstitialId;
    locationAppId = settings->locationAppId;
    locationAppSignature = settings->locationAppSignature;
    placementGameId = settings->placementGameId;
  }
}
