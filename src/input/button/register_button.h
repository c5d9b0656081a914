#pragma once

namespace platform {
class ComponentRegistry;
}

// The toolkit button.
void registerButtonComponents(platform::ComponentRegistry& registry);
