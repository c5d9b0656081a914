#include "platform/register_platform.h"

#include "platform/engine.h"

namespace platform {

void registerMotionComponents(ComponentRegistry& registry) { (void)registry; }

void installMotionSystems(Engine& engine) { (void)engine; }

}  // namespace platform
