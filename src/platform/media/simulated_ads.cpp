/*
 * Runs three ad clients on one pattern: a load is begun at the current real time, counts as loaded
 * once its due time has come, and is cleared or begun again when its ad is shown. No callback
 * drives this; each query compares the due time with the clock. Showing an ad while the overlay is
 * visible does nothing, and the loaded ad is kept.
 */
#include "platform/media/simulated_ads.h"

#include "platform/log.h"

namespace platform {

// Unit network: one interstitial at a time; a ready check that finds none
// starts loading one, and showing one starts loading the next.

SimulatedUnitAdNetwork::SimulatedUnitAdNetwork(const Clock& clock, Log& log, AdOverlay& overlay,
                                               std::optional<double> loadSeconds)
    : clock_(clock), log_(log), overlay_(overlay), loadSeconds_(loadSeconds) {}

// Starts no load and leaves one under way alone; the next ready check that finds the slot idle
// uses these settings.
void SimulatedUnitAdNetwork::configure(const UnitAdSettings& settings) { settings_ = settings; }

bool SimulatedUnitAdNetwork::startLoad() {
  if (!loadSeconds_) return false;
  if (!settings_ || settings_->interstitialId.empty()) {
    // Every ready check without an id comes back here, so the flag keeps the error to one line in
    // the log.
    if (!reportedNoId_) log_.error("unit ad network: no interstitial ad unit id, so no interstitial loads");
    reportedNoId_ = true;
    return false;
  }
  // With a real time of 10 and a load time of 2 the ad is due at 12, and checks before that find
  // it loading.
  interstitial_.begin(clock_.realTime, *loadSeconds_);
  ++loadsStarted_;
  return true;
}

bool SimulatedUnitAdNetwork::isInterstitialReady() {
  if (interstitial_.loaded(clock_.realTime)) return true;
  // Starting again while a load is under way would move its due time on at each check, and the ad
  // might never arrive.
  if (interstitial_.idle()) startLoad();
  return false;
}

void SimulatedUnitAdNetwork::showInterstitial() {
  if (!interstitial_.loaded(clock_.realTime) || overlay_.visible()) return;
  overlay_.show(AdNetworkKind::Unit, {}, clock_.realTime);
  // Cleared first because startLoad can decline, and the ad just shown must not stay ready then.
  interstitial_.clear();
  startLoad();
}

// Location network: one cached interstitial per location.

SimulatedLocationAdNetwork::SimulatedLocationAdNetwork(const Clock& clock, AdOverlay& overlay,
                                                       std::optional<double> loadSeconds)
    : clock_(clock), overlay_(overlay), loadSeconds_(loadSeconds) {}

bool SimulatedLocationAdNetwork::hasInterstitial(std::string_view location) {
  auto it = cache_.find(location);
  return it != cache_.end() && it->second.loaded(clock_.realTime);
}

void SimulatedLocationAdNetwork::cacheInterstitial(std::string_view location) {
  if (!loadSeconds_) return;
  auto it = cache_.find(location);
  if (it == cache_.end()) it = cache_.emplace(std::string(location), SimulatedLoad{}).first;
  if (!it->second.idle()) return;  // cached already, or on its way
  it->second.begin(clock_.realTime, *loadSeconds_);
  ++cachesStarted_;
}

void SimulatedLocationAdNetwork::showInterstitial(std::string_view location) {
  auto it = cache_.find(location);
  if (it == cache_.end() || !it->second.loaded(clock_.realTime) || overlay_.visible()) return;
  overlay_.show(AdNetworkKind::Location, it->first, clock_.realTime);
  // No reload follows here: this location stays empty until cacheInterstitial is called for it
  // again.
  it->second.clear();
}

// Placement network: its default placement loads once the network is
// initialised, and again after each show.

SimulatedPlacementAdNetwork::SimulatedPlacementAdNetwork(const Clock& clock, Log& log, AdOverlay& overlay,
                                                         std::optional<double> loadSeconds)
    : clock_(clock), log_(log), overlay_(overlay), loadSeconds_(loadSeconds) {}

void SimulatedPlacementAdNetwork::initialize(const std::string& gameId, bool testMode) {
  if (gameId.empty()) {
    log_.error("placement ad network: no game id, so it stays uninitialised");
    return;
  }
  testMode_ = testMode;
  // A repeated call can change the test mode, but must not restart the load and put off its ad.
  if (initialized_) return;
  initialized_ = true;
  if (loadSeconds_) placement_.begin(clock_.realTime, *loadSeconds_);
}

bool SimulatedPlacementAdNetwork::isReady() { return placement_.loaded(clock_.realTime); }

void SimulatedPlacementAdNetwork::show() {
  if (!placement_.loaded(clock_.realTime) || overlay_.visible()) return;
  overlay_.show(AdNetworkKind::Placement, {}, clock_.realTime);
  // The load time is set here, since a placement can only be loaded after initialize has begun it
  // with one.
  placement_.begin(clock_.realTime, *loadSeconds_);
}

}  // namespace platform
