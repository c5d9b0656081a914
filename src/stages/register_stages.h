#pragma once

namespace platform {
class ComponentRegistry;
}

// Registers the components of every stage, folder by folder. CMake writes its
// body from the folders of src/stages/ (each one's register<Stage>Components),
// so adding a stage folder is enough to register it.
void registerStageComponents(platform::ComponentRegistry& registry);
