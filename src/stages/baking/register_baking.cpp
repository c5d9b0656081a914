#include "stages/baking/register_baking.h"

#include "platform/registry.h"

void registerBakingComponents(platform::ComponentRegistry& r) { (void)r; }
