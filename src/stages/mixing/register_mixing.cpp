#include "stages/mixing/register_mixing.h"

#include "platform/registry.h"

void registerMixingComponents(platform::ComponentRegistry& r) { (void)r; }
