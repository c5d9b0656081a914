#pragma once
// What a held tool plays: the particle system and the sound on one object
// (the tool's own effect, or one the stage keeps for it), for the stages'
// drag roles.

#include "platform/object.h"

namespace tool_effects {

void start(platform::SceneObject& effect);
void stop(platform::SceneObject& effect);

}  // namespace tool_effects
