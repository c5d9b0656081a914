#include "game_registration.h"

#include "feedback/register_feedback.h"
#include "platform/register_platform.h"
#include "platform/registry.h"

void registerAllComponents(platform::ComponentRegistry& registry) {
  platform::registerPlatformComponents(registry);
  registerFeedbackComponents(registry);
}
