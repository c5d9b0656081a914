#include "platform/register_platform.h"

#include "platform/engine.h"

namespace platform {

void registerMediaComponents(ComponentRegistry& registry) { (void)registry; }

void installMediaSystems(Engine& engine) { (void)engine; }

}  // namespace platform
