#include "stages/creaming/register_creaming.h"

#include "platform/registry.h"

void registerCreamingComponents(platform::ComponentRegistry& r) { (void)r; }
