/*
 * Asks three ad networks in turn for one interstitial each time a trigger is enabled. created()
 * fills the location network's cache, enabled() applies the pacing and picks an order, and
 * tryInOrder() walks that order through attempt() until one network shows an ad. The two statics
 * are shared by all triggers, so the pacing holds across objects and scenes.
 */
#include "ads/plenvo_generic.h"

#include "platform/engine.h"
#include "platform/media/ad_networks.h"

using platform::AdNetworks;

bool PlenvoGeneric::firstTimeOnMainMenu = true;
double PlenvoGeneric::lastAdAt = -1;

// The unnamed parameter only selects this overload by its type.
const platform::EnumNames& enumNames(PlenvoGeneric::CallType) {
  static const platform::EnumNames names{{"MainMenu", 0},
                                         {"UnitLocationPlacement", 1},
                                         {"UnitPlacementLocation", 2},
                                         {"PlacementUnitLocation", 3},
                                         {"PlacementLocationUnit", 4},
                                         {"LocationPlacementUnit", 5},
                                         {"none", 6}};
  return names;
}

namespace {

constexpr const char* kLocations[] = {"MainMenuStart", "Static", "GameLoopEnd", "MainMenuEnd"};

enum class Network { Unit, Location, Placement };

struct Attempt {
  Network network;
  const char* location = nullptr;  // the location network's only
  bool caching = false;            // ask the location network to cache when it has none
};

// One step of an order: true when this network had an ad and showed it.
bool attempt(AdNetworks& ads, const Attempt& a) {
  switch (a.network) {
    case Network::Unit:
      if (!ads.unit().isInterstitialReady()) return false;
      ads.unit().showInterstitial();
      return true;
    case Network::Placement:
      if (!ads.placement().isReady()) return false;
      ads.placement().show();
      return true;
    case Network::Location:
      if (ads.location().hasInterstitial(a.location)) {
        ads.location().showInterstitial(a.location);
        return true;
      }
      // Asking for a cache still counts as no ad, so the next network gets its turn; a cached ad
      // can only serve a later attempt.
      if (a.caching) ads.location().cacheInterstitial(a.location);
      return false;
  }
  return false;
}

// True when one of them showed an ad.
bool tryInOrder(AdNetworks& ads, std::initializer_list<Attempt> order) {
  for (const Attempt& a : order)
    if (attempt(ads, a)) return true;
  return false;
}

}  // namespace

void PlenvoGeneric::created() {
  auto& location = AdNetworks::of(engine()).location();
  for (const char* l : kLocations)
    if (!location.hasInterstitial(l)) location.cacheInterstitial(l);
}

void PlenvoGeneric::enabled() {
  using C = CallType;
  // This test stands before the pacing, so a first activation in the quiet time uses up the
  // exemption too.
  if (CallTypeName == C::MainMenu && firstTimeOnMainMenu) {
    firstTimeOnMainMenu = false;
    return;
  }
  const double now = engine().clock().time;
  if (now < kQuietSeconds) return;
  // The starting value of -1 skips this test until an ad has been shown. After one at 700 s, 1299
  // s is still refused (599 < 600) and 1300 s goes through.
  if (lastAdAt >= 0 && now - lastAdAt < kSecondsBetweenAds) return;
  AdNetworks& ads = AdNetworks::of(engine());
  const Network U = Network::Unit, L = Network::Location, P = Network::Placement;
  bool shown = false;
  switch (CallTypeName) {
    case C::MainMenu: shown = tryInOrder(ads, {{L, "MainMenuEnd", true}, {U}, {P}}); break;
    case C::UnitLocationPlacement: shown = tryInOrder(ads, {{U}, {L, "Static", true}, {P}}); break;
    case C::UnitPlacementLocation: shown = tryInOrder(ads, {{U}, {P}, {L, "GameLoopEnd", false}}); break;
    case C::PlacementUnitLocation: shown = tryInOrder(ads, {{P}, {U}, {L, "GameLoopEnd", false}}); break;
    case C::PlacementLocationUnit: shown = tryInOrder(ads, {{P}, {L, "GameLoopEnd", true}, {U}}); break;
    case C::LocationPlacementUnit: shown = tryInOrder(ads, {{L, "GameLoopEnd", true}, {P}, {U}}); break;
    case C::none: break;
  }
  // An activation that found no ad leaves the time alone, so the next one may ask again at once.
  if (shown) lastAdAt = now;
}
