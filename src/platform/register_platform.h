#pragma once

namespace platform {
class ComponentRegistry;

// Registers the engine's own components (cameras, sprites, colliders...).
void registerPlatformComponents(ComponentRegistry& registry);
}  // namespace platform
