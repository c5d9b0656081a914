#include "stages/mixing/mixing_script.h"

#include "platform/engine.h"
#include "platform/tween/tween.h"
#include "stages/kit/list_at.h"
#include "stages/kit/stage_kit.h"
#include "stages/mixing/mixing_names.h"

using namespace platform;
namespace names = mixing::names;

void MixingScript::start() {
  // Ready before the first hop: a packet may be taken on its way, or on
  // the widest screens even before it sets off.
  const SceneObject& table = engine().require(names::kTable);
  for (std::size_t i = 0; i < table.childCount() && i < Itpst.size(); ++i)
    places_.emplace_back(*table.children()[i], Vec3{Itpst[i].x, Itpst[i].y, 0});
  startSequence(openingHop());
}

void MixingScript::next() { loadNextScene(engine()); }

Sequence MixingScript::openingHop() {
  ObjectRef table = engine().require(names::kTable);
  // Counted afresh each time: pour effects that come back to the table join
  // it, and a landing spot is only ever read from the list through its bounds.
  for (std::size_t i = 0; i < table->childCount(); ++i) {
    co_await wait(0.5);
    SceneObject& item = *kit::at(table->children(), static_cast<long long>(i), names::kTable);
    const Vec2 spot = kit::at(Itpst, static_cast<long long>(i), "Itpst");
    if (i < places_.size() && places_[i].isPlaceOf(item)) {
      places_[i].hop(2, 0.5f);
    } else {
      kit::setOutFromTheEdge(engine(), item);
      tween::localJump(item, {spot.x, spot.y, 0}, 2, 1, 0.5f).ease(Ease::Linear);
    }
  }
}
