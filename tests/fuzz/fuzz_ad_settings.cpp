// The ad networks' settings: whatever they hold, the three clients exist,
// say whether they have an ad, and show one without stopping the game.

#include "fuzz_support.h"
#include "platform/media/ad_networks.h"
#include "platform/register_platform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::map<std::string, std::string> files{{platform::AdNetworks::kSettings, fuzz_support::text(data, size)}};
  platform::Engine engine(fuzz_support::assets(&files));
  platform::registerPlatformComponents(engine.registry());
  platform::installPlatformSystems(engine);
  auto& ads = platform::AdNetworks::of(engine);
  ads.unit().configure({});
  ads.location().cacheInterstitial("Default");
  ads.placement().initialize("1", true);
  for (int i = 0; i < 3; ++i) {
    if (ads.unit().isInterstitialReady()) ads.unit().showInterstitial();
    if (ads.location().hasInterstitial("Default")) ads.location().showInterstitial("Default");
    if (ads.placement().isReady()) ads.placement().show();
    engine.frame(2.0);
  }
  return 0;
}
