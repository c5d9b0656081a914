#pragma once

namespace platform {
class ComponentRegistry;
}

// Scene flow, the home menu and its dialogs, the link holders.
void registerShellComponents(platform::ComponentRegistry& registry);
