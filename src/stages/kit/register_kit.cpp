#include "stages/kit/register_kit.h"

#include "platform/registry.h"
#include "stages/kit/stage_hint.h"
#include "stages/kit/stage_state.h"

void registerKitComponents(platform::ComponentRegistry& r) {
  r.add<kit::StageHint>("StageHint")
      .field("hand", &kit::StageHint::hand)
      .field("idleSeconds", &kit::StageHint::idleSeconds);
  r.add<towelSscript>("towelSscript").field("Change", &towelSscript::Change);
}
