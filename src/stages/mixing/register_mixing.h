/*
 * Declares the mixing stage's registration without pulling in the registry's header.
 */
#pragma once

namespace platform {
class ComponentRegistry;
}

void registerMixingComponents(platform::ComponentRegistry& registry);
