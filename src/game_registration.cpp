/*
 * Passes one component registry to the platform's registrar and then to those of the game's
 * folders, so a new folder of components needs its own registrar and a call added here.
 */
#include "game_registration.h"

#include "ads/register_ads.h"
#include "feedback/register_feedback.h"
#include "input/button/register_button.h"
#include "input/drag/register_drags.h"
#include "platform/register_platform.h"
#include "platform/registry.h"
#include "shell/register_shell.h"
#include "stages/kit/register_kit.h"
#include "stages/register_stages.h"

void registerAllComponents(platform::ComponentRegistry& registry) {
  platform::registerPlatformComponents(registry);
  registerFeedbackComponents(registry);
  registerButtonComponents(registry);
  registerDragComponents(registry);
  registerShellComponents(registry);
  registerAdsComponents(registry);
  registerKitComponents(registry);
  registerStageComponents(registry);
}
