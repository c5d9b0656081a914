#pragma once

namespace platform {
class ComponentRegistry;
}

// The splash and menu decorations.
void registerFeedbackComponents(platform::ComponentRegistry& registry);
