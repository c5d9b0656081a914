#pragma once
// The answer a prop gives a finger while the stage is busy with something
// else (a packet pouring, a cake baking, a tool on its way): a burst of an
// effect's particles and its sound at a spot, and a word to the friend. The
// finger then holds nothing, so a palm resting there keeps no play away.

#include <string_view>

#include "platform/math.h"
#include "platform/object.h"

namespace kit {

// `effect` carries a particle system and an audio source; it is moved to `at`
// (keeping its own depth) before it plays. An empty `reaction` tells the friend nothing.
void burstAt(platform::SceneObject& touched, platform::SceneObject& effect, platform::Vec3 at,
             std::string_view reaction);

}  // namespace kit
