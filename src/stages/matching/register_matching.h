/*
 * Declares the matching stage's registration; the forward declaration spares includers the
 * registry's header.
 */
#pragma once

namespace platform {
class ComponentRegistry;
}

void registerMatchingComponents(platform::ComponentRegistry& registry);
