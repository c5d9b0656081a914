#include "platform/register_platform.h"

#include "platform/engine.h"

namespace platform {

void registerAnimationComponents(ComponentRegistry& registry) { (void)registry; }

void installAnimationSystems(Engine& engine) { (void)engine; }

}  // namespace platform
