#include "platform/register_platform.h"

#include "platform/engine.h"

namespace platform {

void registerPhysicsComponents(ComponentRegistry& registry) { (void)registry; }

void installPhysicsSystems(Engine& engine) { (void)engine; }

}  // namespace platform
