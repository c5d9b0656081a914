/*
 * Hands out one client for each kind of ad network and drives the overlay they share. Nothing is
 * read or built until a client is first asked for; then ensureClients reads the settings once and
 * fills the slots still empty with simulated clients. Settings errors are logged rather than
 * thrown, so a caller gets a client even when that network will have no ads. Each frame, the
 * overlay is moved on to the engine's real time.
 */
#include "platform/media/ad_networks.h"

#include "platform/media/build_settings.h"
#include "platform/media/simulated_ads.h"

namespace platform {

// The argument only selects the overload; its value is not used.
const EnumNames& enumNames(BannerPosition) {
  static const EnumNames names{{"Bottom", 0},     {"Top", 1},         {"TopLeft", 2}, {"TopRight", 3},
                               {"BottomLeft", 4}, {"BottomRight", 5}, {"Center", 6}};
  return names;
}

const EnumNames& enumNames(BannerSize) {
  static const EnumNames names{
      {"Banner", 0}, {"SmartBanner", 1}, {"MediumRectangle", 2}, {"IABBanner", 3}, {"Leaderboard", 4}};
  return names;
}

AdNetworks::AdNetworks(Engine& engine) : engine_(engine), overlay_(engine.log()) {}

// The simulated clients are given overlay_, which is declared before them and so is destroyed
// after them.
AdNetworks::~AdNetworks() = default;

AdNetworks& AdNetworks::of(Engine& engine) {
  if (auto* a = engine.system<AdNetworks>()) return *a;
  throw LookupError("the engine has no ad networks");
}

namespace {
// A network's load time, or nothing (with the reason in the log) when its settings are missing.
std::optional<double> loadSeconds(const BuildSettings& all, const char* network, Log& log,
                                  std::initializer_list<const char*> required = {}) {
  try {
    BuildSettings s = all.section(network);
    // The text is dropped; reading it here lets a missing key end in the catch below instead of
    // surfacing later.
    for (const char* key : required) s.text(key);
    double seconds = s.number("loadSeconds");
    // Written as a negation so that NaN is refused along with negative numbers.
    if (!(seconds >= 0)) throw SettingsError(s.source() + ": 'loadSeconds' must be 0 or more");
    return seconds;
  } catch (const SettingsError& e) {
    log.error(std::string(e.what()) + "; the " + network + " ad network will have no ads");
    // An empty result differs from 0, which is a valid load time.
    return std::nullopt;
  }
}
}  // namespace

void AdNetworks::ensureClients() {
  if (settingsRead_) return;
  // Set before the reading, so a failed load is not tried, and logged, again at each use.
  settingsRead_ = true;
  Log& log = engine_.log();
  std::optional<BuildSettings> all;
  try {
    all = BuildSettings::load(engine_, kSettings);
  } catch (const SettingsError& e) {
    log.error(std::string(e.what()) + "; no ad network will have ads");
  }
  // The overlay section is optional, and an error in it leaves the networks alone. If only the
  // second value fails, the close delay read before it stays in force.
  if (all && all->has("overlay")) {
    try {
      BuildSettings o = all->section("overlay");
      overlay_.setCloseDelay(o.number("closeButtonAfterSeconds"));
      overlay_.setAutoDismissSeconds(o.number("headlessDismissSeconds"));
    } catch (const SettingsError& e) {
      log.error(e.what());
    }
  }
  auto seconds = [&](const char* network, std::initializer_list<const char*> required = {}) {
    return all ? loadSeconds(*all, network, log, required) : std::nullopt;
  };
  const Clock& clock = engine_.clock();
  // A client put in beforehand is kept, and its section of the settings is then not even read, so
  // it causes no error line.
  if (!unit_) unit_ = std::make_unique<SimulatedUnitAdNetwork>(clock, log, overlay_, seconds("unit"));
  if (!location_)
    location_ =
        std::make_unique<SimulatedLocationAdNetwork>(clock, overlay_, seconds("location", {"appId", "appSignature"}));
  if (!placement_)
    placement_ = std::make_unique<SimulatedPlacementAdNetwork>(clock, log, overlay_, seconds("placement"));
}

UnitAdNetwork& AdNetworks::unit() {
  ensureClients();
  return *unit_;
}

LocationAdNetwork& AdNetworks::location() {
  ensureClients();
  return *location_;
}

PlacementAdNetwork& AdNetworks::placement() {
  ensureClients();
  return *placement_;
}

// Replacing a client destroys the earlier one, so references obtained from unit(), location() or
// placement() must not be held across these calls.
void AdNetworks::setUnit(std::unique_ptr<UnitAdNetwork> client) { unit_ = std::move(client); }
void AdNetworks::setLocation(std::unique_ptr<LocationAdNetwork> client) { location_ = std::move(client); }
void AdNetworks::setPlacement(std::unique_ptr<PlacementAdNetwork> client) { placement_ = std::move(client); }

// The overlay's clock moves before pointer dispatch, so a tap meets the
// close button as it is this frame.
void AdNetworks::beginFrame(Engine& engine) { overlay_.update(engine.clock().realTime); }

void AdNetworks::advance(Engine& engine) { overlay_.update(engine.clock().realTime); }

}  // namespace platform
