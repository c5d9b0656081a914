#pragma once

namespace platform {
class ComponentRegistry;
}

// The drag components. Their roles are added by the stages.
void registerDragComponents(platform::ComponentRegistry& registry);
