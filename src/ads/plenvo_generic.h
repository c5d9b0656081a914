#pragma once
// An interstitial trigger: each time its object becomes active it asks the
// three ad networks for one ad, in the order its CallTypeName names; the
// first network with an ad ready shows it and the others are not asked.
// When it is created it asks the location network to cache an ad for each
// location that has none.
//
// Ads are paced: none in the first ten minutes of game time after a launch,
// and ten minutes at least between two. A trigger in those times shows
// nothing and asks no network (the home-menu rule still counts its
// activation). Where the triggers sit is the scenes' choice: only the
// splash's loading bar carries one, so a child's run from Play to the end of
// the gift stage meets none.

#include "platform/component.h"
#include "platform/fields.h"

class PlenvoGeneric : public platform::Component {
 public:
  // Each value names the networks in the order they are tried.
  enum class CallType {
    MainMenu,               // nothing the first time in a run; then location, unit, placement
    UnitLocationPlacement,  // location at "Static", with caching
    UnitPlacementLocation,  // location at "GameLoopEnd", show only
    PlacementUnitLocation,  // location at "GameLoopEnd", show only
    PlacementLocationUnit,  // location at "GameLoopEnd", with caching
    LocationPlacementUnit,  // location at "GameLoopEnd", with caching
    none,
  };

  static constexpr double kQuietSeconds = 600;       // of game time after launch
  static constexpr double kSecondsBetweenAds = 600;  // from one ad shown to the next

  CallType CallTypeName = CallType::none;
  // Whether no home-menu trigger has been activated yet in this run.
  static bool firstTimeOnMainMenu;
  // The game time at which this run last showed an ad; below 0: none yet.
  static double lastAdAt;

  void created() override;
  void enabled() override;
};

const platform::EnumNames& enumNames(PlenvoGeneric::CallType);
