/*
 * Declares the call that enters the kit's shared components in a registry.
 */
#pragma once

namespace platform {
class ComponentRegistry;
}

void registerKitComponents(platform::ComponentRegistry& registry);
