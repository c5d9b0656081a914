/*
 * Declares the bath stage's registration call; the registry needs only a forward declaration.
 */
#pragma once

namespace platform {
class ComponentRegistry;
}

void registerBathComponents(platform::ComponentRegistry& registry);
