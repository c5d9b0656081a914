#pragma once
// Stand-ins for the three ad networks on a machine without them. Each load
// takes the seconds its settings give, in real time, and always succeeds; a
// shown ad is the test interstitial of the AdOverlay. A client made without
// a load time (its settings were missing) never has an ad.

#include <map>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/media/ad_networks.h"

namespace platform {

// One ad being fetched or held.
class SimulatedLoad {
 public:
  bool loaded(double now) const { return due_ && now + 1e-9 >= *due_; }
  bool loading(double now) const { return due_ && !loaded(now); }
  bool idle() const { return !due_; }
  void begin(double now, double seconds) { due_ = now + seconds; }
  void clear() { due_.reset(); }

 private:
  std::optional<double> due_;
};

class SimulatedUnitAdNetwork : public UnitAdNetwork {
 public:
  SimulatedUnitAdNetwork(const Clock& clock, Log& log, AdOverlay& overlay, std::optional<double> loadSeconds);
  void configure(const UnitAdSettings& settings) override;
  bool isInterstitialReady() override;
  void showInterstitial() override;

  const std::optional<UnitAdSettings>& settings() const { return settings_; }
  int loadsStarted() const { return loadsStarted_; }

 private:
  bool startLoad();

  const Clock& clock_;
  Log& log_;
  AdOverlay& overlay_;
  std::optional<double> loadSeconds_;
  std::optional<UnitAdSettings> settings_;
  SimulatedLoad interstitial_;
  int loadsStarted_ = 0;
  bool reportedNoId_ = false;
};

class SimulatedLocationAdNetwork : public LocationAdNetwork {
 public:
  // appId and signature come from the network's own settings; without them nothing caches.
  SimulatedLocationAdNetwork(const Clock& clock, AdOverlay& overlay, std::optional<double> loadSeconds);
  bool hasInterstitial(std::string_view location) override;
  void cacheInterstitial(std::string_view location) override;
  void showInterstitial(std::string_view location) override;

  int cachesStarted() const { return cachesStarted_; }

 private:
  const Clock& clock_;
  AdOverlay& overlay_;
  std::optional<double> loadSeconds_;
  std::map<std::string, SimulatedLoad, std::less<>> cache_;
  int cachesStarted_ = 0;
};

class SimulatedPlacementAdNetwork : public PlacementAdNetwork {
 public:
  SimulatedPlacementAdNetwork(const Clock& clock, Log& log, AdOverlay& overlay, std::optional<double> loadSeconds);
  void initialize(const std::string& gameId, bool testMode) override;
  bool isReady() override;
  void show() override;

  bool initialized() const { return initialized_; }
  bool testMode() const { return testMode_; }

 private:
  const Clock& clock_;
  Log& log_;
  AdOverlay& overlay_;
  std::optional<double> loadSeconds_;
  SimulatedLoad placement_;
  bool initialized_ = false;
  bool testMode_ = false;
};

}  // namespace platform
