#include "shell/ads_ids.h"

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
}
