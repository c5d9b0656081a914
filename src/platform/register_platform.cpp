#include "platform/register_platform.h"

#include "platform/registry.h"

namespace platform {

void registerPlatformComponents(ComponentRegistry& registry) { (void)registry; }

}  // namespace platform
