#pragma once

namespace platform {
class ComponentRegistry;
}

// Registers every component class: the engine's and the game's, folder by folder.
void registerAllComponents(platform::ComponentRegistry& registry);
