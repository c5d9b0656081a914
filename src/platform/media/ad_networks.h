#pragma once
// The three interstitial ad networks the game asks for ads, each behind the
// operations the ad scheduling relies on, and the AdNetworks system that
// holds one client of each kind plus the overlay an ad is shown in.
//
//   unit network       interstitials and a banner, addressed by ad-unit ids
//   location network   interstitials cached per named location
//   placement network  one ready check and one show for its default placement
//
// This machine has none of the real networks: the system starts with
// simulated clients (simulated_ads.h) whose load times are settings in
// settings/ads.json. Tests and front ends may put other clients in.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine.h"
#include "platform/fields.h"
#include "platform/media/ad_overlay.h"

namespace platform {

enum class BannerPosition { Bottom, Top, TopLeft, TopRight, BottomLeft, BottomRight, Center };
const EnumNames& enumNames(BannerPosition);
enum class BannerSize { Banner, SmartBanner, MediumRectangle, IABBanner, Leaderboard };
const EnumNames& enumNames(BannerSize);

struct UnitAdSettings {
  BannerPosition bannerPosition = BannerPosition::Bottom;
  BannerSize bannerSize = BannerSize::Banner;
  std::string bannerId;
  std::string interstitialId;
};

class UnitAdNetwork {
 public:
  virtual ~UnitAdNetwork() = default;
  // The banner and interstitial ad units; nothing loads before this.
  virtual void configure(const UnitAdSettings& settings) = 0;
  // True when an interstitial is loaded; when it answers false it has already
  // started loading a new one (unless one is loading).
  virtual bool isInterstitialReady() = 0;
  // Shows the loaded interstitial, then at once starts loading the next.
  virtual void showInterstitial() = 0;
};

class LocationAdNetwork {
 public:
  virtual ~LocationAdNetwork() = default;
  // True when an interstitial is cached for the location.
  virtual bool hasInterstitial(std::string_view location) = 0;
  // Starts caching one for the location; returns at once.
  virtual void cacheInterstitial(std::string_view location) = 0;
  // Shows the one cached for the location (nothing when none is).
  virtual void showInterstitial(std::string_view location) = 0;
};

class PlacementAdNetwork {
 public:
  virtual ~PlacementAdNetwork() = default;
  virtual void initialize(const std::string& gameId, bool testMode) = 0;
  // True when its default placement can be shown.
  virtual bool isReady() = 0;
  // Shows its default placement.
  virtual void show() = 0;
};

class AdNetworks : public EngineSystem {
 public:
  static constexpr const char* kSettings = "settings/ads.json";

  explicit AdNetworks(Engine& engine);
  ~AdNetworks() override;

  // Throws LookupError when the engine has no ad networks.
  static AdNetworks& of(Engine& engine);

  // The first use reads settings/ads.json and makes the simulated clients
  // (a network whose settings are missing gets an error line and never has an ad).
  UnitAdNetwork& unit();
  LocationAdNetwork& location();
  PlacementAdNetwork& placement();
  void setUnit(std::unique_ptr<UnitAdNetwork> client);
  void setLocation(std::unique_ptr<LocationAdNetwork> client);
  void setPlacement(std::unique_ptr<PlacementAdNetwork> client);

  AdOverlay& overlay() { return overlay_; }

  void beginFrame(Engine&) override;
  void advance(Engine&) override;

 private:
  void ensureClients();

  Engine& engine_;
  AdOverlay overlay_;
  bool settingsRead_ = false;
  std::unique_ptr<UnitAdNetwork> unit_;
  std::unique_ptr<LocationAdNetwork> location_;
  std::unique_ptr<PlacementAdNetwork> placement_;
};

}  // namespace platform
