#include "stages/mixing/table_place.h"

#include "input/drag/drag3.h"
#include "stages/kit/stage_kit.h"

using namespace platform;

namespace mixing {

TablePlace::TablePlace(SceneObject& thing, Vec3 place) : state_(std::make_shared<State>()) {
  state_->thing = thing;
  state_->place = place;
  Drag3* drag = thing.findComponent<Drag3>();
  if (!drag) return;  // a thing out of reach of the finger only hops
  const std::weak_ptr<State> weak = state_;
  drag->ActionDownEvent.subscribe([weak] {
    if (auto s = weak.lock()) {
      s->taken = true;
      s->hop.kill();
    }
  });
  // Raised after the drag has put the thing back where it was picked up:
  // that is its place already, unless it was caught on its way.
  drag->ActionUpEvent.subscribe([weak] {
    auto s = weak.lock();
    if (!s || !s->thing) return;
    SceneObject& thing = *s->thing;
    if ((thing.localPosition() - s->place).length() > 1e-4f) thing.setLocalPosition(s->place);
  });
}

void TablePlace::hop(float power, float seconds) {
  State& s = *state_;
  if (s.taken || !s.thing) return;
  kit::setOutFromTheEdge(s.thing->engine(), *s.thing);  // on its way in from just past the window's edge
  s.hop = tween::localJump(*s.thing, s.place, power, 1, seconds).ease(Ease::Linear);
}

}  // namespace mixing
