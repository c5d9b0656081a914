/*
 * Declares the dress-up stage's registration, with the registry forward-declared.
 */
#pragma once

namespace platform {
class ComponentRegistry;
}

void registerDressupComponents(platform::ComponentRegistry& registry);
