#pragma once
// An interstitial trigger: each time its object becomes active it asks the
// three ad networks for one ad, in the order its CallTypeName names; the
// first network with an ad ready shows it and the others are not asked.
// When it is created it asks the location network to cache an ad for each
// location that has none.
//
// The first minutes after each launch are free of ads: a trigger in that
// time shows nothing and asks no network (the home-menu rule still counts
// its activation).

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

  static constexpr double kQuietSeconds = 180;  // of game time after launch

  CallType CallTypeName = CallType::none;
  // Whether no home-menu trigger has been activated yet in this run.
  static bool firstTimeOnMainMenu;

  void created() override;
  void enabled() override;
};

const platform::EnumNames& enumNames(PlenvoGeneric::CallType);
