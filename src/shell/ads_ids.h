#pragma once
// Holds the outbound links for the rest of the run, filled when the
// component is created. The ad-network settings join it with the ad work.

#include <string>

#include "platform/component.h"

class AdsIds : public platform::Component {
 public:
  // Empty in the scene: taken from the build's link settings.
  std::string myprivacypolicy;
  std::string moreGamesPlayStore;

  static std::string appId;  // the store page of this game
  static std::string PrivacyPolicy;
  static std::string moreGames;

  void created() override;
};
