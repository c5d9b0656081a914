#include "stages/mixing/table_place.h"

#include "input/drag/drag3.h"
#include "platform/tween/tween.h"
#include "stages/kit/stage_kit.h"

using namespace platform;

namespace mixing {

void hopToPlace(SceneObject& thing, Vec3 place, float power, float seconds) {
  kit::setOutFromTheEdge(thing.engine(), thing);  // on its way in from just past the window's edge
  TweenHandle hop = tween::localJump(thing, place, power, 1, seconds).ease(Ease::Linear);
  if (Drag3* drag = thing.findComponent<Drag3>()) drag->handOut(hop, place);
}

}  // namespace mixing
