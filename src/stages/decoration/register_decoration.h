/*
 * Declares the decoration stage's registration; the registry type is only forward-declared.
 */
#pragma once

namespace platform {
class ComponentRegistry;
}

void registerDecorationComponents(platform::ComponentRegistry& registry);
