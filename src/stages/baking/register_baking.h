/*
 * Declares the baking stage's registration call; the registry needs only a forward declaration.
 */
#pragma once

namespace platform {
class ComponentRegistry;
}

void registerBakingComponents(platform::ComponentRegistry& registry);
