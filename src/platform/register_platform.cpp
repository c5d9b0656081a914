#include "platform/register_platform.h"

namespace platform {

void registerPlatformComponents(ComponentRegistry& registry) {
  registerPhysicsComponents(registry);
  registerSpriteComponents(registry);
  registerMediaComponents(registry);
  registerAnimationComponents(registry);
  registerMotionComponents(registry);
}

void installPlatformSystems(Engine& engine) {
  // Assets first: the scene loader checks asset names against them.
  installSpriteSystems(engine);
  installMediaSystems(engine);
  installPhysicsSystems(engine);
  installMotionSystems(engine);
  installAnimationSystems(engine);
}

}  // namespace platform
