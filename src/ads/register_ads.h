#pragma once

namespace platform {
class ComponentRegistry;
}

// The interstitial triggers.
void registerAdsComponents(platform::ComponentRegistry& registry);
