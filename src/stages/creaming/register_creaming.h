/*
 * Declares the creaming stage's registration; the reference needs only a forward declaration.
 */
#pragma once

namespace platform {
class ComponentRegistry;
}

void registerCreamingComponents(platform::ComponentRegistry& registry);
