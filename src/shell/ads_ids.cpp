#include "shell/ads_ids.h"

#include "ads/ad_settings.h"
#include "platform/engine.h"
#include "platform/media/build_settings.h"
#include "shell/links.h"

std::string AdsIds::appId;
std::string AdsIds::PrivacyPolicy;
std::string AdsIds::moreGames;

void AdsIds::created() {
  // A links file that cannot be read leaves the links empty (each says so
  // when pressed); the ad networks are set up all the same.
  try {
    if (myprivacypolicy.empty()) myprivacypolicy = links::privacyPolicy(engine());
    if (moreGamesPlayStore.empty()) moreGamesPlayStore = links::moreGames(engine());
    appId = links::storePage(engine());
  } catch (const platform::SettingsError& e) {
    engine().log().error(platform::Engine::describe(*this, "created") + ": " + e.what());
  }
  PrivacyPolicy = myprivacypolicy;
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
