#pragma once
// A thing hopping to its place on the table (a packet as the stage opens,
// the spoon once the butter is in), handed out to the finger's drag: taken
// on the way it follows the finger from the first touch, and let go where it
// is not used it goes back to its place, never to where it was caught.

#include "platform/math.h"
#include "platform/object.h"

namespace mixing {

// The hop from just past the window's edge to `place` (in the thing's
// parent's space): `power` high, over `seconds`.
void hopToPlace(platform::SceneObject& thing, platform::Vec3 place, float power, float seconds);

}  // namespace mixing
