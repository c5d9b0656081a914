/*
 * Declares the call that enters the gift stage's component in a registry.
 */
#pragma once

namespace platform {
class ComponentRegistry;
}

void registerGiftComponents(platform::ComponentRegistry& registry);
