#include "platform/register_platform.h"

#include "platform/engine.h"

namespace platform {

void registerSpriteComponents(ComponentRegistry& registry) { (void)registry; }

void installSpriteSystems(Engine& engine) { (void)engine; }

}  // namespace platform
