// The ad settings: whatever they hold, the game's reader hands them to the
// three clients or switches the ads off with one line, and the clients then
// say whether they have an ad and show one without stopping the game.

#include "ads/ad_settings.h"
#include "fuzz_support.h"
#include "platform/media/ad_networks.h"
#include "platform/register_platform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::map<std::string, std::string> files{{platform::AdNetworks::kSettings, fuzz_support::text(data, size)}};
  platform::Engine engine(fuzz_support::assets(&files));
  platform::registerPlatformComponents(engine.registry());
  platform::installPlatformSystems(engine);
  (void)ads::setUpAdNetworks(engine);
  auto& networks = platform::AdNetworks::of(engine);
  networks.location().cacheInterstitial("Default");
  for (int i = 0; i < 3; ++i) {
    if (networks.unit().isInterstitialReady()) networks.unit().showInterstitial();
    if (networks.location().hasInterstitial("Default")) networks.location().showInterstitial("Default");
    if (networks.placement().isReady()) networks.placement().show();
    engine.frame(2.0);
  }
  return 0;
}
