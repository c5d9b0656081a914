#include "game_registration.h"

#include "feedback/register_feedback.h"
#include "input/register_input.h"
#include "platform/register_platform.h"
#include "platform/registry.h"
#include "shell/register_shell.h"

void registerAllComponents(platform::ComponentRegistry& registry) {
  platform::registerPlatformComponents(registry);
  registerFeedbackComponents(registry);
  registerInputComponents(registry);
  registerShellComponents(registry);
}
