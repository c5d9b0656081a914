#pragma once
// What a held tool plays: the particle system and the sound on one object
// (the first child of the bottle or the shower, a piping cone's "P"+n).

#include "platform/object.h"

namespace tool_effects {

void start(platform::SceneObject& effect);
void stop(platform::SceneObject& effect);

}  // namespace tool_effects
