#include "stages/mixing/mixing_script.h"

#include "platform/engine.h"
#include "platform/tween/tween.h"
#include "stages/kit/list_at.h"
#include "stages/kit/stage_kit.h"
#include "stages/mixing/mixing_names.h"
#include "stages/mixing/table_place.h"

using namespace platform;
namespace names = mixing::names;

void MixingScript::start() { startSequence(openingHop()); }

void MixingScript::next() { loadNextScene(engine()); }

Sequence MixingScript::openingHop() {
  ObjectRef table = engine().require(names::kTable);
  // Counted afresh each time: pour effects that come back to the table join
  // it, and a landing spot is only ever read from the list through its bounds.
  for (std::size_t i = 0; i < table->childCount(); ++i) {
    co_await wait(0.5);
    SceneObject& item = *kit::at(table->children(), static_cast<long long>(i), names::kTable);
    const Vec2 spot = kit::at(Itpst, static_cast<long long>(i), "Itpst");
    mixing::hopToPlace(item, {spot.x, spot.y, 0}, 2, 0.5f);
  }
}
