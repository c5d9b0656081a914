/*
 * Registers PlenvoGeneric under its own name, with CallTypeName as its one field.
 */
#include "ads/register_ads.h"

#include "ads/plenvo_generic.h"
#include "platform/registry.h"

void registerAdsComponents(platform::ComponentRegistry& r) {
  r.add<PlenvoGeneric>("PlenvoGeneric").field("CallTypeName", &PlenvoGeneric::CallTypeName);
}
