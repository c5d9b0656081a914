#pragma once
// A thing that hops to its place on the table (a packet as the stage opens,
// the spoon once the butter is in). A finger that takes it on the way ends
// the hop, so the thing follows the finger from the first touch, and a
// thing let go where it is not used goes back to its place, never to where
// it was caught in the air. A hop not yet begun when the thing is taken is
// left out.

#include <memory>

#include "platform/math.h"
#include "platform/object.h"
#include "platform/tween/tween.h"

namespace mixing {

class TablePlace {
 public:
  // `place` is in the thing's parent's space; the finger reaches the thing through its Drag3.
  TablePlace(platform::SceneObject& thing, platform::Vec3 place);

  // The hop to the place: `power` high, over `seconds`.
  void hop(float power, float seconds);
  bool isPlaceOf(const platform::SceneObject& thing) const { return state_->thing.get() == &thing; }

 private:
  struct State {
    platform::ObjectRef thing;
    platform::Vec3 place;
    platform::TweenHandle hop;
    bool taken = false;
  };
  std::shared_ptr<State> state_;  // the drag's callbacks hold it weakly
};

}  // namespace mixing
