#pragma once

namespace platform {
class ComponentRegistry;
}

// The toolkit button and the drag components.
void registerInputComponents(platform::ComponentRegistry& registry);
