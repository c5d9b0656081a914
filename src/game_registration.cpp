#include "game_registration.h"

#include "ads/register_ads.h"
#include "feedback/register_feedback.h"
#include "input/button/register_button.h"
#include "input/drag/register_drags.h"
#include "platform/register_platform.h"
#include "platform/registry.h"
#include "shell/register_shell.h"
#include "stages/baking/register_baking.h"
#include "stages/bath/register_bath.h"
#include "stages/creaming/register_creaming.h"
#include "stages/decoration/register_decoration.h"
#include "stages/dressup/register_dressup.h"
#include "stages/gift/register_gift.h"
#include "stages/kit/register_kit.h"
#include "stages/matching/register_matching.h"
#include "stages/mixing/register_mixing.h"

void registerAllComponents(platform::ComponentRegistry& registry) {
  platform::registerPlatformComponents(registry);
  registerFeedbackComponents(registry);
  registerButtonComponents(registry);
  registerDragComponents(registry);
  registerShellComponents(registry);
  registerAdsComponents(registry);
  registerKitComponents(registry);
  registerMatchingComponents(registry);
  registerBathComponents(registry);
  registerDressupComponents(registry);
  registerMixingComponents(registry);
  registerBakingComponents(registry);
  registerCreamingComponents(registry);
  registerDecorationComponents(registry);
  registerGiftComponents(registry);
}
